// The run's arithmetic: the jump, the clock and the bonus.
#include "game/core/reglas.hpp"

#include <algorithm>
#include <cmath>

namespace zelmor {

Jugada juzgarJugada(const Laberinto& tabla, Cord caballo, Cord destino) {
    switch (Salto_valido(caballo.col, caballo.fila, destino.col, destino.fila)) {
    // `destino` must lie on the board, since its cell is read here.
    case 1: return tabla[getPosenTabla(tabla, destino.col, destino.fila)] == 1 ? Jugada::Nueva : Jugada::Repintada;
    case 2: return Jugada::SuCasilla;
    default: return Jugada::FueraDeAlcance;
    }
}

int retrasoPista(int nivel) {
    switch (nivel) {
    case 1: return 3000;
    case 2: return 4000;
    case 3: return 6000;
    case 4: return 8000;
    default: return 12000;
    }
}

int decimasRestantes(int limite, long long jugadoMs) {
    // Rounds to the nearest tenth: 20 s less 12340 ms is 76.6 tenths, so 77.
    return std::max(0, int(std::lround((limite * 1000.0 - double(jugadoMs)) / 100.0)));
}

// Feeding `decimas` back in until it is 0 counts the whole bonus. From 77, the first step gives 70
// points and leaves 70; then come seven steps of 100 * nivel, or on a slow device 40, 10 and 0
// left, for the same total.
PasoBonus pasoBonus(int decimas, int nivel, bool lento) {
    PasoBonus p;
    if (decimas <= 0) return p;
    if (decimas % 10 != 0) {
        p.decimas = decimas - decimas % 10;
        p.puntos = 10LL * (decimas % 10);
    } else if (lento && decimas > 30) {
        p.decimas = decimas - 30;
        p.puntos = 300LL * nivel;
        p.destellos = 3;
    } else if (lento) {
        // The last three seconds or fewer go in one step; `p.decimas` keeps its initial 0, which
        // ends the count.
        const int segundos = decimas / 10;
        p.puntos = 100LL * nivel * segundos;
        p.destellos = segundos;
    } else {
        p.decimas = decimas - 10;
        p.puntos = 100LL * nivel;
        p.destellos = 1;
    }
    return p;
}

}  // namespace zelmor
