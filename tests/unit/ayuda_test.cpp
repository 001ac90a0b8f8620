// The help overlays on the whole game: when each opens, that it halts the level while it is
// open, the lesson's lock, loop and sounds, and how they meet the pause.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "game/board/tablero.hpp"
#include "game/rules/marcador.hpp"
#include "game/ui/ayuda.hpp"
#include "game/ui/pausa.hpp"
#include "juego_de_prueba.hpp"

namespace zelmor {
namespace {

constexpr float kCierre5X = 275, kCierre5Y = 143;  // the rule card's close button on 320 x 480
constexpr float kCierre3X = 265, kCierre3Y = 50;   // the lesson's

struct Ayudas : ::testing::Test, prueba::JuegoDePrueba {
    Ayudas() : prueba::JuegoDePrueba({.datos = "jugadorseleccionado=1|nombre1=Ana|bestlevel1=1|version=115|"}) {}
    const Ayuda& ayuda() { return *juego.ayuda; }
    std::string reloj() { return juego.marcador->tiempo->text; }
    // Level 1 played to its end, the card tapped: level 2 starts with no rule card.
    void alNivel2() {
        juego.play();
        avanzar(500);
        tap(kCierre5X, kCierre5Y);  // nothing there yet: the card comes at 2 s
        while (juego.tablero1 && !juego.tablero1->estaCompletado) {
            if (ayuda().abierta()) {
                tap(kCierre5X, kCierre5Y);
                avanzar(300);
                continue;
            }
            unCuadro();
            const Tablero& t = *juego.tablero1;
            if (t.aceptaToques()) {
                const int paso = pasoHaciaSinPintar(t.laberinto, getPosenTabla(t.laberinto, t.colcaballo, t.filacaballo));
                const Cord c = getCordenTabla(t.laberinto, paso);
                const eng::Vec2 centro = t.centroCelda(c.col, c.fila);
                tap(centro.x, centro.y);
            }
        }
        avanzar(4500);
        tap(160, 235);
        ASSERT_EQ(juego.partida.nivel, 2);
    }
};

TEST_F(Ayudas, TheRuleCardComesTwoSecondsInOncePerRunAndHaltsTheClock) {
    juego.play();
    avanzar(1900);
    EXPECT_FALSE(ayuda().abierta());
    audio.take();
    avanzar(200);
    ASSERT_TRUE(ayuda().abierta());
    EXPECT_TRUE(juego.juegodetenido);
    EXPECT_TRUE(ayuda().gayuda5->visible);
    EXPECT_FALSE(ayuda().gayuda3->visible);
    EXPECT_TRUE(sono("horse.mp3"));
    // the board takes no taps through the backdrop, and the clock stands still
    const Tablero& t = *juego.tablero1;
    const int col = t.colcaballo, fila = t.filacaballo;
    tap(t.xinicio + 1.5f * t.tamanocuadro, t.yinicio + 2.5f * t.tamanocuadro);
    EXPECT_EQ(t.colcaballo, col);
    EXPECT_EQ(t.filacaballo, fila);
    avanzar(10000);
    EXPECT_EQ(reloj(), "45");
    tap(kCierre5X, kCierre5Y);
    avanzar(300);
    EXPECT_FALSE(ayuda().abierta());
    EXPECT_FALSE(juego.juegodetenido);
    avanzar(1000);
    EXPECT_EQ(reloj(), "44");
    EXPECT_EQ(ayuda().mostradas5, 1);
}

TEST(AyudaRegla, ComesFiveSecondsInForAPlayerBeyondLevelOneAndNotAfterAJump) {
    prueba::JuegoDePrueba j({.datos = "jugadorseleccionado=1|nombre1=Ana|bestlevel1=4|version=115|"});
    j->play();
    j.avanzar(4900);
    EXPECT_FALSE(j->ayuda->abierta());
    j.avanzar(200);
    EXPECT_TRUE(j->ayuda->abierta());

    prueba::JuegoDePrueba k;
    k->play();
    k.avanzar(1000);
    const Tablero& t = *k->tablero1;
    k.tap(t.xinicio + 1.5f * t.tamanocuadro, t.yinicio + 2.5f * t.tamanocuadro);  // the first jump
    ASSERT_TRUE(k->yasemovio);
    k.avanzar(5000);
    EXPECT_FALSE(k->ayuda->abierta());
}

TEST_F(Ayudas, TheLessonOpensAt32SecondsLeftLocksItsCloseLoopsAndSoundsOnlyWhileOpen) {
    alNivel2();
    while (!ayuda().abierta() && juego.fasejuego == kJugando) unCuadro();
    ASSERT_TRUE(ayuda().abierta());
    EXPECT_EQ(reloj(), "32");
    EXPECT_TRUE(juego.ayuda3mostrada);
    EXPECT_TRUE(ayuda().gayuda3->visible);
    EXPECT_FALSE(ayuda().gayuda5->visible);
    const int64_t abierta = motor.now();
    // the close button is transparent and takes no tap for eight seconds
    avanzar(2000);
    EXPECT_EQ(ayuda().objayuda.closewindow3->alpha, 0);
    tap(kCierre3X, kCierre3Y);
    avanzar(300);
    ASSERT_TRUE(ayuda().abierta());
    // each loop starts from the same pictures, and its hand's taps sound
    audio.take();
    hasta(abierta + Ayuda::kBucle + 100);
    const int cuadro = ayuda().objayuda.animacion3->frame;
    const int l1 = ayuda().objayuda.el1->frame;
    EXPECT_TRUE(sono("mov.mp3"));
    hasta(abierta + 2 * Ayuda::kBucle + 100);
    EXPECT_EQ(ayuda().objayuda.animacion3->frame, cuadro);
    EXPECT_EQ(ayuda().objayuda.el1->frame, l1);
    EXPECT_EQ(reloj(), "32");
    // from eight seconds on it closes, and the lesson's taps still pending make no sound
    tap(kCierre3X, kCierre3Y);
    avanzar(300);
    EXPECT_FALSE(ayuda().abierta());
    EXPECT_FALSE(juego.juegodetenido);
    audio.take();
    avanzar(20000);
    EXPECT_FALSE(sono("mov.mp3"));
    EXPECT_NE(reloj(), "32");
}

TEST_F(Ayudas, AResumeWhileTheCardIsOpenLeavesTheLevelHalted) {
    juego.play();
    avanzar(5000);  // the card since 2 s; the clock's timer was made at 3 s
    ASSERT_TRUE(ayuda().abierta());
    juego.hacerpausa();
    juego.objpausa->resume();  // as the keyboard's Resume does, with the overlay still up
    EXPECT_TRUE(juego.juegodetenido);
    avanzar(5000);
    EXPECT_EQ(reloj(), "45");
    tap(kCierre5X, kCierre5Y);
    avanzar(300);
    EXPECT_FALSE(juego.juegodetenido);
    avanzar(1000);
    EXPECT_EQ(reloj(), "44");
}

TEST_F(Ayudas, ClosingTheCardWhilePausedLeavesTheLevelHaltedUntilResume) {
    juego.play();
    avanzar(5000);
    ASSERT_TRUE(ayuda().abierta());
    tap(kCierre5X, kCierre5Y);
    juego.hacerpausa();  // inside the close's fade: the overlay goes while the pause is up
    avanzar(300);
    EXPECT_FALSE(ayuda().abierta());
    EXPECT_TRUE(juego.juegodetenido);
    EXPECT_TRUE(juego.estaenpausa);
    avanzar(5000);
    EXPECT_EQ(reloj(), "45");
    juego.objpausa->resume();
    EXPECT_FALSE(juego.juegodetenido);
    avanzar(1000);
    EXPECT_EQ(reloj(), "44");
    // the pause released the clock's timers it was handed, so a second pause stops them again
    juego.hacerpausa();
    avanzar(3000);
    EXPECT_EQ(reloj(), "44");
}

TEST_F(Ayudas, NoHintArrowsWhileHaltedAndNoHelpInTimeAttack) {
    juego.play();
    avanzar(2100);
    ASSERT_TRUE(ayuda().abierta());
    juego.ayudaconflechas();
    EXPECT_FALSE(motor.timers().exists(juego.tmrflechas));
    tap(kCierre5X, kCierre5Y);
    avanzar(300);
    juego.ayudaconflechas();
    EXPECT_TRUE(motor.timers().exists(juego.tmrflechas));

    juego.timeattack = true;
    juego.PlayAyuda5();
    juego.mostrarayuda3();
    EXPECT_FALSE(ayuda().abierta());
    EXPECT_FALSE(juego.juegodetenido);
}

}  // namespace
}  // namespace zelmor
