// The pause screen by game phase, its Resume and Exit, the sound switch, and the level card's
// tap area across a pause.
#include <gtest/gtest.h>

#include "game/board/tablero.hpp"
#include "game/rules/marcador.hpp"
#include "game/ui/boton.hpp"
#include "game/ui/pausa.hpp"
#include "game/ui/tarjeta.hpp"
#include "tests/unit/juego_de_prueba.hpp"

namespace zelmor {
namespace {

// Puts a headless game into a given phase and checks what pausing, resuming and exiting do to its
// flags, layers and timers. `nivelEnJuego` and `mostrarTarjeta` set the state by hand instead of
// playing up to it, then the tests step the clock and act through `pausa()` or real touches.
// `tics` counts the firings of the level clock, so a held clock shows as a count that stands
// still. Timers fire only as frames run, so each check holds for the time last reached with
// `hasta` or `avanzar`.
struct Pausas : ::testing::Test, prueba::JuegoDePrueba {
    Pausas() : JuegoDePrueba({.arrancar = false}) {}
    int tics = 0;
    Pausa& pausa() { return *juego.objpausa; }
    TarjetaNivel& tarjeta() { return *juego.tarjeta; }
    // A level in play as far as the pause cares: a board and a running level clock.
    void nivelEnJuego(int nivel) {
        juego.gmenu->visible = false;
        juego.partida.nivel = nivel;
        juego.tablero1 = std::make_unique<Tablero>(juego, nivel);
        juego.gtablero->insert(*juego.tablero1->capa);
        juego.gmarcadores->visible = true;
        juego.gstatusbar->visible = true;
        juego.fasejuego = kJugando;
        juego.estajugando = true;
        // The handle goes into `relojes`, where the tests look up whether this clock is held,
        // running or gone.
        juego.relojes.tmrreloj = motor.timers().every(1000, [this] { tics++; });
    }
    // The card as the run shows it: unfolded, with its tap enabled 500 ms later.
    void mostrarTarjeta(int nivel) {
        juego.gmenu->visible = false;  // a run is on: the menu's Play is not under the card
        juego.partida.nivel = nivel;
        juego.fasejuego = kTarjeta;
        tarjeta().mostrartarjeta(nivel, 40);
        // Unlike the level clock, this handle is not kept: the test that pauses at 300 ms counts
        // on the call still coming at 500.
        motor.timers().after(500, [this] { tarjeta().Activabotrectangulo(); });
    }
};

TEST_F(Pausas, NothingHappensWhileALevelEndsOrAfterTheClockRanOut) {
    nivelEnJuego(2);
    // Both phases share one level, because a refused pause must leave everything as the next round
    // needs it.
    for (int fase : {kNivelTerminado, kTiempoAgotado}) {
        juego.fasejuego = fase;
        pausa().hacerpausa();
        EXPECT_FALSE(juego.juegodetenido) << fase;
        EXPECT_FALSE(juego.gpausa->visible) << fase;
        EXPECT_TRUE(juego.gmarcadores->visible) << fase;
        EXPECT_FALSE(motor.timers().paused(juego.relojes.tmrreloj)) << fase;
    }
}

TEST_F(Pausas, APausedLevelKeepsWhatWasLeftOfItsClockTick) {
    nivelEnJuego(2);
    // Due at 3000, so it is still pending at 1400 and the pause has a second timer to hold besides
    // the repeating one.
    juego.relojes.tmrinicio = motor.timers().after(3000, [] {});
    hasta(1400);  // one tick, and 600 ms to the next
    ASSERT_EQ(tics, 1);
    pausa().hacerpausa();
    EXPECT_TRUE(juego.juegodetenido);
    EXPECT_TRUE(juego.estaenpausa);
    EXPECT_TRUE(juego.gpausa->visible);
    for (eng::Node* capa : {juego.gmarcadores, juego.gstatusbar, juego.gbrillos, juego.tablero1->capa})
        EXPECT_FALSE(capa->visible) << capa->name;
    EXPECT_TRUE(motor.timers().paused(juego.relojes.tmrinicio));

    // Ten seconds would bring ten more ticks if the clock ran on behind the pause.
    avanzar(10000);
    EXPECT_EQ(tics, 1);
    pausa().resume();
    EXPECT_FALSE(juego.juegodetenido);
    EXPECT_FALSE(juego.estaenpausa);
    EXPECT_FALSE(juego.gpausa->visible);
    for (eng::Node* capa : {juego.gmarcadores, juego.gstatusbar, juego.gbrillos, juego.tablero1->capa})
        EXPECT_TRUE(capa->visible) << capa->name;
    // The tick still owes 600 ms: 567 falls short of it, and 67 more makes 634, just past. A clock
    // started afresh by resume would need 1000 and fail the last check.
    avanzar(567);
    EXPECT_EQ(tics, 1);
    avanzar(67);
    EXPECT_EQ(tics, 2);
}

// Resume may start only what the pause itself stopped. The first pause finds the clock already
// held and the second finds the game already paused; neither may lead resume to set it running.
TEST_F(Pausas, ResumeLeavesAloneATimerThatWasHeldBeforeThePause) {
    nivelEnJuego(3);
    hasta(500);
    motor.timers().pause(juego.relojes.tmrreloj);  // a completed board holds its clock
    pausa().hacerpausa();
    pausa().hacerpausa();  // the app suspended while already paused
    pausa().resume();
    EXPECT_TRUE(motor.timers().paused(juego.relojes.tmrreloj));
}

TEST_F(Pausas, APauseOverTheLevelCardHidesItAndResumeBringsItBackTappable) {
    mostrarTarjeta(2);
    hasta(600);
    ASSERT_TRUE(tarjeta().activa());
    pausa().hacerpausa();
    EXPECT_TRUE(juego.juegodetenido);
    // Over the card only `juegodetenido` is raised; `estaenpausa` is for a pause over a level in
    // play.
    EXPECT_FALSE(juego.estaenpausa);
    EXPECT_FALSE(tarjeta().capa->visible);
    EXPECT_FALSE(tarjeta().activa());
    pausa().resume();
    EXPECT_TRUE(tarjeta().capa->visible);
    EXPECT_TRUE(tarjeta().activa());
    EXPECT_FALSE(juego.juegodetenido);
}

TEST_F(Pausas, ACardThatComesUpDuringThePauseWaitsForResume) {
    mostrarTarjeta(2);
    hasta(300);
    EXPECT_FALSE(tarjeta().activa());
    pausa().hacerpausa();
    hasta(1000);  // the card's own enabling has come and gone
    EXPECT_FALSE(tarjeta().activa());
    // Nothing enables the card again after this, so resume has to honour the call that came at 500
    // ms, while the game was stopped.
    pausa().resume();
    EXPECT_TRUE(tarjeta().activa());
}

TEST_F(Pausas, TheCardTakesNoTapInItsFirstHalfSecondThenStartsTheLevel) {
    mostrarTarjeta(2);
    hasta(300);
    tap(juego._W / 2, 235);
    EXPECT_EQ(juego.fasejuego, kTarjeta);
    EXPECT_TRUE(tarjeta().capa->visible);
    hasta(600);
    // Away from the centre on purpose, to show that the tap area covers the card and not just its
    // middle.
    tap(juego._W / 2 + 130, 235 + 100);  // near a corner of the card
    EXPECT_FALSE(tarjeta().capa->visible);
    EXPECT_FALSE(tarjeta().activa());
    EXPECT_TRUE(sono("sea.mp3"));
    EXPECT_EQ(juego.fasejuego, kJugando);
    ASSERT_TRUE(juego.tablero1);
    EXPECT_EQ(juego.tablero1->nivel, 2);
}

TEST_F(Pausas, TheCardUnfoldsFromItsCentreAndChimesTwice) {
    mostrarTarjeta(7);
    Marcador& m = *juego.marcador;
    EXPECT_EQ(m.nl2->text, "7");
    EXPECT_EQ(m.nt2->text, "40");
    eng::Node& capa = *tarjeta().capa;
    // No frame has run yet, so these are the starting values that `mostrartarjeta` sets at once.
    EXPECT_FLOAT_EQ(capa.xScale, 0.1f);
    EXPECT_FLOAT_EQ(capa.alpha, 0);
    EXPECT_FLOAT_EQ(m.nl2->alpha, 0);
    hasta(300);
    EXPECT_NEAR(m.nl2->alpha, 1, 0.001);  // the level popped in at 200 ms
    // The time comes in after the level: still hidden at 300 ms, fully shown by 600.
    EXPECT_NEAR(m.nt2->alpha, 0, 0.001);
    hasta(600);
    EXPECT_NEAR(capa.xScale, 1, 0.001);
    EXPECT_NEAR(capa.x, 0, 0.001);
    EXPECT_NEAR(m.nt2->alpha, 1, 0.001);
    int cristales = 0;
    // The broken glass sound shares the "cristal" prefix, so it is left out by name;
    // `sonidosCristal` would count it as a chime.
    for (auto& f : audio.played) cristales += f.rfind("cristal", 0) == 0 && f != "cristalroto.mp3";
    EXPECT_EQ(cristales, 2);
}

TEST_F(Pausas, ExitCountsTheLevelAmongTheRecentOnesOnlyFromTheHorseshoeLevel) {
    for (int nivel : {3, 6}) {
        nivelEnJuego(nivel);
        // Taken once the level is set up, so any difference found later comes from the pause and
        // the exit alone.
        const int antes = juego.ultimolevel;
        const std::string guardado = archivo();
        pausa().hacerpausa();
        pausa().exit();
        EXPECT_FALSE(juego.tablero1);
        EXPECT_FALSE(juego.estajugando);
        EXPECT_FALSE(juego.estaenpausa);
        EXPECT_FALSE(juego.juegodetenido);
        EXPECT_FALSE(juego.gpausa->visible);
        // Gone, not merely held: the clock must not outlive the board it was timing.
        EXPECT_FALSE(motor.timers().exists(juego.relojes.tmrreloj));
        // The limit is read from the game, and the horseshoe level itself counts as recent. Below
        // it neither the number in memory nor the saved file may change.
        if (nivel < juego._nivelherradura) {
            EXPECT_EQ(juego.ultimolevel, antes);
            EXPECT_EQ(archivo(), guardado);
        } else {
            EXPECT_EQ(juego.ultimolevel, nivel);
            EXPECT_NE(archivo(), guardado);
        }
    }
}

TEST_F(Pausas, TheSoundButtonSwitchesAsTheFingerLands) {
    EXPECT_FLOAT_EQ(audio.volume, 1);  // launch leaves the platform's volume alone
    eng::Node& icono = *pausa().botonsonido->icono;
    // `frame` is used as an index from 0 into the frame names, and `at` throws if it is out of
    // range.
    EXPECT_EQ(icono.frames.at(size_t(icono.frame)), "sound_on.png");
    nivelEnJuego(2);
    pausa().hacerpausa();
    motor.touch(eng::Phase::Began, juego._W / 2, 155);
    EXPECT_EQ(juego.sonidoactivo, -1);
    EXPECT_FLOAT_EQ(audio.volume, 0);
    EXPECT_EQ(icono.frames.at(size_t(icono.frame)), "sound_off.png");
    motor.touch(eng::Phase::Ended, juego._W / 2, 155);
    EXPECT_EQ(juego.sonidoactivo, -1);  // the lift does not switch it back
    // A whole tap is one switch: its Began turns the sound on and its Ended does nothing.
    tap(juego._W / 2, 155);
    EXPECT_EQ(juego.sonidoactivo, 1);
    EXPECT_FLOAT_EQ(audio.volume, 1);  // the volume the player had, not some other one
    EXPECT_EQ(icono.frames.at(size_t(icono.frame)), "sound_on.png");
    EXPECT_TRUE(juego.gpausa->visible);
    // Changed without the game being told. Off and on again must give back 0.3, so the volume has
    // to be read when the sound is switched off, not remembered from launch.
    audio.volume = 0.3f;  // turned down by the player's own mixer
    tap(juego._W / 2, 155);
    tap(juego._W / 2, 155);
    EXPECT_FLOAT_EQ(audio.volume, 0.3f);
}

TEST_F(Pausas, ResumeAndExitAnswerTheirButtons) {
    nivelEnJuego(2);
    pausa().hacerpausa();
    tap(juego._W / 2, 230);
    EXPECT_FALSE(juego.juegodetenido);
    EXPECT_FALSE(juego.gpausa->visible);
    // Pausing again from the state Resume left also shows that a resumed level can be paused once
    // more.
    pausa().hacerpausa();
    tap(juego._W / 2, 300);
    EXPECT_FALSE(juego.estajugando);
    EXPECT_FALSE(juego.tablero1);
}

}  // namespace
}  // namespace zelmor
