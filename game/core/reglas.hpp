// The run's arithmetic as values in, values out: what a tap on a square comes to, the points
// of a square, the level clock's second and the time bonus step by step (the blacksmith's is in
// herrero.hpp). The run (game/sesion, game/rules) applies the results and the screens show them.
#pragma once
#include "game/core/nivel.hpp"

namespace zelmor {

// ---- The jump ----

// What a tap on the cell `destino` does with the knight on `caballo`.
enum class Jugada {
    Nueva,        // a knight's jump onto an unpainted square: it is painted and scores
    Repintada,    // a knight's jump onto a painted square: the knight moves, nothing scores
    FueraDeAlcance,  // not a knight's jump away (the error kind 1)
    SuCasilla,    // the knight's own square (the error kind 2)
};
Jugada juzgarJugada(const Laberinto& tabla, Cord caballo, Cord destino);
// The error kind the board and the hints keep (1 out of reach, 2 the knight's own square).
inline int tipoDeError(Jugada j) { return j == Jugada::SuCasilla ? 2 : 1; }

// The points of a newly painted square on level `nivel`.
inline long long puntosCasilla(int nivel) { return 100LL * nivel; }

// ---- The level clock ----

enum class Segundo {
    Agotado,      // the clock reached zero on a board not completed: the run ends
    Ultimos,      // one of the last five seconds: it sounds
    Corriente,    // any other second
};
// The second that leaves `tiempo` seconds on the clock.
inline Segundo segundoDelReloj(int tiempo, bool completado) {
    if (completado) return Segundo::Corriente;
    if (tiempo <= 0) return Segundo::Agotado;
    return tiempo < 6 ? Segundo::Ultimos : Segundo::Corriente;
}
// How long the player may stay idle before the move hint shows, in ms: quick on the first
// boards, where a newcomer is still learning the jump.
int retrasoPista(int nivel);

// ---- The time bonus ----

// The clock left on a completed board in whole tenths, never below zero: `limite` seconds of
// the level less `jugadoMs` played.
int decimasRestantes(int limite, long long jugadoMs);

// One step of the count: the tenths go first (10 points each, whatever the level), then a
// second at a time (100 points a level), or three at a time on a slow device.
struct PasoBonus {
    int decimas = 0;        // left after this step
    long long puntos = 0;   // added by this step
    int destellos = 0;      // sparkles to show: one a second counted
};
PasoBonus pasoBonus(int decimas, int nivel, bool dispositivoLento);

}  // namespace zelmor
