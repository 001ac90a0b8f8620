// The time-attack run: its start from the menu, the stopwatch, the loss past the best time and
// the completed board. A new best time is saved the moment it is made, and both ends of the
// board leave the phase at "level over", so that neither a suspend nor the pause screen's Exit
// can come between the board and the run's end.
#include "game/timeattack/timeattack.hpp"

#include <cmath>

#include "game/board/tablero.hpp"
#include "game/compartir/compartir.hpp"
#include "game/core/shownumero.hpp"
#include "game/ranking/pantallaranking.hpp"
#include "game/rules/marcador.hpp"
#include "game/shell/juego.hpp"
#include "game/shell/statusbar.hpp"
#include "game/ui/ayuda.hpp"

namespace zelmor {

namespace {
const eng::Color kMoradoRecord{166, 50, 119, 220};
}

void TimeAttack::empezar() {
    Juego& j = juego_;
    j.juegodetenido = false;
    if (j.partida.jugador->bestlevel < 8 && !j.testtimeattack) {
        j.eng.platform().alert("", j.textos[Texto::UnlockAtLevel7], {j.textos[Texto::Ok]}, [](int) {});
        return;
    }
    if (!j.hayVidas()) {
        j.showvidas();
        return;
    }
    if (j.avisarversion) {
        j.actualizarVersion();
        j.avisarversion = false;
        return;
    }
    j.transicionconnubes(0.8f, 800);
    j.timeattack = true;
    j.gmenu->visible = false;
    j.quitarRanking();
    j.compartir->quitar();
    j.objstatus->actualizarStatus();
    j.gstatusbar->visible = true;
    j.startbestscore = 0;
    j.startbestlevel = 0;
    j.muestraranking = false;  // a record screen of an earlier run leads to no ranking here
    j.ocultarIglesias(j.tablet ? 30 : 60);
    j.marcador->puntos->text = "";
    j.fallos = {};
    j.ayuda->nuevaPartida();
    j.ayuda3mostrada = false;
    j.tiempomejorado = false;
    j.empezarpartida();
}

void TimeAttack::arrancar() {
    Juego& j = juego_;
    cronometro = 0;
    cronometroinicial = 0;
    cronometroresume = false;
    j.eng.timers().cancel(j.relojes.tmrcronometro);
    j.relojes.tmrcronometro = j.eng.timers().every(100, [this] { tictaccronometro(); });
}

// The stopwatch is the session's own measure of play time, which every pause holds; the tick
// shows it and moves its start on by what the pauses took, so a resume never counts, whatever
// the timers had left when it came.
void TimeAttack::tictaccronometro() {
    Juego& j = juego_;
    const int64_t ahora = j.eng.now();
    if (j.juegodetenido || !j.tablero1) return;
    const int64_t medido = j.relojes.juego.ms(ahora);
    cronometro = double(medido) / 1000.0;
    cronometroinicial = double(ahora - medido) / 1000.0;
    cronometroresume = false;
    j.marcador->tiempo->text = shownumero(cronometro, 1);
    if (cronometro > j.partida.jugador->besttime) perder();
}

void TimeAttack::perder() {
    Juego& j = juego_;
    j.fasejuego = kNivelTerminado;
    j.tablero1->romper();
    j.play("cristalroto.mp3");
    j.parar();
    j.marcador->showgameover();
    j.tiempomejorado = false;
    j.marcador->tiempo->text = shownumero(j.partida.jugador->besttime, 2);
    j.eng.to(*j.objstatus->botonpausa, {.alpha = 0.f}, {.time = 100});
    j.relojes.tmrgameover = j.eng.timers().after(1000, [&j] { j.esperartoquefinal(); });
}

void TimeAttack::completado() {
    Juego& j = juego_;
    Tablero& t = *j.tablero1;
    Jugador& jugador = *j.partida.jugador;
    eng::Timers& timers = j.eng.timers();
    j.fasejuego = kNivelTerminado;
    t.estaCompletado = true;
    timers.cancel(j.relojes.tmrbrilloceldas);
    timers.cancel(j.relojes.tmrcronometro);
    timers.cancel(j.relojes.tmrayuda);
    j.relojes.tmrayuda = 0;
    if (!j.devicelento) j.showBrillo();
    // The time as the player sees it and keeps it: in hundredths.
    const double segundos = std::round(t.resttotal / 10.0) / 100.0;
    t.tiempo = segundos;
    cronometro = segundos;
    const bool mejor = segundos < jugador.besttime;
    j.marcador->tiempo->text = shownumero(mejor ? segundos : jugador.besttime, 2);
    if (mejor) {
        jugador.besttime = segundos;
        j.tiempomejorado = true;
        j.rankingactualizado = false;
        j.saveJugadores();
        // The achievements of the time, from no rank: the record screen shows what is due.
        j.pantallaranking->consiguioLogros(0);
        j.marcador->alertarecord(j.textos[Texto::TimeRecord], 40, kMoradoRecord);
        timers.after(1200, [&j] {
            j.tirarfoto(3);
            j.play("cheer.mp3");
        });
        if (j.jugadorseleccionado == 1) j.subirRecord();
        j.partida.record = true;
        j.relojes.tmrgameover = timers.after(2000, [&j] { j.terminarpartida(); });
    } else {
        j.play("nivelcompletado.mp3");
        j.relojes.tmrgameover = timers.after(1000, [&j] { j.esperartoquefinal(); });
    }
    t.ocultarflechas();
    j.BrillaTablero(2);
}

}  // namespace zelmor
