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
#include "game/shell/statusbar.hpp"
#include "game/ui/ayuda.hpp"

namespace zelmor {

namespace {
const eng::Color kMoradoRecord{166, 50, 119, 220};
}

void TimeAttack::empezar() {
    c_.sesion.juegodetenido = false;
    if (c_.sesion.partida.jugador->bestlevel < 8 && !c_.edicion.testtimeattack) {
        c_.eng.platform().alert("", c_.textos[Texto::UnlockAtLevel7], {c_.textos[Texto::Ok]}, [](int) {});
        return;
    }
    if (!c_.acciones.hayVidas()) {
        c_.acciones.showvidas();
        return;
    }
    if (c_.banderas.avisarversion) {
        c_.acciones.actualizarVersion();
        c_.banderas.avisarversion = false;
        return;
    }
    c_.acciones.transicionconnubes(0.8f, 800);
    c_.sesion.timeattack = true;
    c_.capas.gmenu->visible = false;
    c_.acciones.quitarRanking();
    c_.pantallas.compartir->quitar();
    c_.pantallas.objstatus->actualizarStatus();
    c_.capas.gstatusbar->visible = true;
    c_.sesion.startbestscore = 0;
    c_.sesion.startbestlevel = 0;
    c_.sesion.muestraranking = false;  // a record screen of an earlier run leads to no ranking here
    c_.acciones.ocultarIglesias(c_.perfil.tablet ? 30 : 60);
    c_.pantallas.marcador->puntos->text = "";
    c_.sesion.fallos = {};
    c_.pantallas.ayuda->nuevaPartida();
    c_.sesion.ayuda3mostrada = false;
    c_.sesion.tiempomejorado = false;
    c_.acciones.empezarpartida();
}

void TimeAttack::arrancar() {
    cronometro = 0;
    cronometroinicial = 0;
    cronometroresume = false;
    c_.eng.timers().cancel(c_.sesion.relojes.tmrcronometro);
    c_.sesion.relojes.tmrcronometro = c_.eng.timers().every(100, [this] { tictaccronometro(); });
}

// The stopwatch is the session's own measure of play time, which every pause holds; the tick
// shows it and moves its start on by what the pauses took, so a resume never counts, whatever
// the timers had left when it came.
void TimeAttack::tictaccronometro() {
    const int64_t ahora = c_.eng.now();
    if (c_.sesion.juegodetenido || !c_.pantallas.tablero1) return;
    const int64_t medido = c_.sesion.relojes.juego.ms(ahora);
    cronometro = double(medido) / 1000.0;
    cronometroinicial = double(ahora - medido) / 1000.0;
    cronometroresume = false;
    c_.pantallas.marcador->tiempo->text = shownumero(cronometro, 1);
    if (cronometro > c_.sesion.partida.jugador->besttime) perder();
}

void TimeAttack::perder() {
    c_.sesion.fasejuego = kNivelTerminado;
    c_.pantallas.tablero1->romper();
    c_.play("cristalroto.mp3");
    c_.sesion.parar();
    c_.pantallas.marcador->showgameover();
    c_.sesion.tiempomejorado = false;
    c_.pantallas.marcador->tiempo->text = shownumero(c_.sesion.partida.jugador->besttime, 2);
    c_.eng.to(*c_.pantallas.objstatus->botonpausa, {.alpha = 0.f}, {.time = 100});
    c_.sesion.relojes.tmrgameover = c_.eng.timers().after(1000, [c = c_] { c.acciones.esperartoquefinal(); });
}

void TimeAttack::completado() {
    Tablero& t = *c_.pantallas.tablero1;
    Jugador& jugador = *c_.sesion.partida.jugador;
    eng::Timers& timers = c_.eng.timers();
    c_.sesion.fasejuego = kNivelTerminado;
    t.estaCompletado = true;
    timers.cancel(c_.sesion.relojes.tmrbrilloceldas);
    timers.cancel(c_.sesion.relojes.tmrcronometro);
    timers.cancel(c_.sesion.relojes.tmrayuda);
    c_.sesion.relojes.tmrayuda = 0;
    if (!c_.perfil.devicelento) c_.acciones.showBrillo();
    // The time as the player sees it and keeps it: in hundredths.
    const double segundos = std::round(t.resttotal / 10.0) / 100.0;
    t.tiempo = segundos;
    cronometro = segundos;
    const bool mejor = segundos < jugador.besttime;
    c_.pantallas.marcador->tiempo->text = shownumero(mejor ? segundos : jugador.besttime, 2);
    if (mejor) {
        jugador.besttime = segundos;
        c_.sesion.tiempomejorado = true;
        c_.banderas.rankingactualizado = false;
        c_.acciones.saveJugadores();
        // The achievements of the time, from no rank: the record screen shows what is due.
        c_.pantallas.pantallaranking->consiguioLogros(0);
        c_.pantallas.marcador->alertarecord(c_.textos[Texto::TimeRecord], 40, kMoradoRecord);
        timers.after(1200, [c = c_] {
            c.acciones.tirarfoto(3);
            c.play("cheer.mp3");
        });
        if (c_.datos.jugadorseleccionado == 1) c_.acciones.subirRecord();
        c_.sesion.partida.record = true;
        c_.sesion.relojes.tmrgameover = timers.after(2000, [c = c_] { c.acciones.terminarpartida(); });
    } else {
        c_.play("nivelcompletado.mp3");
        c_.sesion.relojes.tmrgameover = timers.after(1000, [c = c_] { c.acciones.esperartoquefinal(); });
    }
    t.ocultarflechas();
    c_.acciones.BrillaTablero(2);
}

}  // namespace zelmor
