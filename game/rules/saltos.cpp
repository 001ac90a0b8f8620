// What the run does with the board's news, a jump and a wrong tap: when the clock starts, a
// passed best score, and when the hints and the help come and go.
#include "game/board/tablero.hpp"
#include "game/rules/marcador.hpp"
#include "game/shell/juego.hpp"

namespace zelmor {

namespace {
const eng::Color kAzulRecord{18, 80, 173, 220};
}

void Juego::elcaballosemovio() {
    if (!tablero1) return;
    // The first jump starts the clock
    if (_parado) {
        arrancaelreloj();
        eng.timers().cancel(relojes.tmrayuda5);
    }
    yasemovio = true;
    if (tablero1->error == -1) tablero1->error = 0;
    // Passing the best score
    const Jugador& j = *partida.jugador;
    if (partida.score > j.bestscore && j.bestscore > 0 && !partida.record && !timeattack) {
        marcador->alertarecord(textos[Texto::NewRecord], 40, kAzulRecord);
        partida.record = true;
    }
    // A hint on screen goes; it comes back after the level's delay of idleness (before
    // level 9 only)
    ocultaayuda();
}

void Juego::ocultaayuda() {
    if (!relojes.tmrayuda) return;  // the handle outlives the hint it showed
    if (tablero1) tablero1->ocultarflechas();
    eng.timers().cancel(relojes.tmrayuda);
    relojes.tmrayuda = 0;
    if (tablero1 && tablero1->nivel < 9) _tmrayudaactivo = true;
}

void Juego::elcaballoseequivoco(int tipo) {
    if (!tablero1 || tipo <= 0) return;
    play("snort.mp3");
    showAyuda(tipo);
    tablero1->error = 0;
}

void Juego::showAyuda(int k) {
    if (k >= 1 && k <= 2) fallos[size_t(k)]++;
    const int total = fallos[1] + fallos[2];
    const int n = partida.nivel;
    const bool muchos = total > 3 * n || (n == 1 && total > 2) || (n == 2 && total > 5);
    if (n < 5 && !ayuda3mostrada && tablero1 && tablero1->tiempo < 40 && muchos && !timeattack && yasemovio)
        mostrarayuda3();
}

void Juego::mostrarayuda5() {
    if (!estajugando || yasemovio) return;
    PlayAyuda5();
    if (tablero1) tablero1->error = 0;
    _tmrayudaactivo = true;
    yasemovio = true;
}

}  // namespace zelmor
