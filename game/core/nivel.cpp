// The level table and the cell arithmetic of the board.
#include "game/core/nivel.hpp"

#include <cstdlib>

#include "game/core/aleatorio.hpp"

namespace zelmor {

namespace {

// Colour number of level n (n from 1); the list wraps after level 52.
constexpr std::array<int, 52> kColores{
    3, 7, 8, 11, 12, 5, 1, 6, 13, 10, 2, 4, 14,  //
    9, 7, 8, 11, 12, 5, 1, 6, 13, 10, 2, 4, 14,  //
    3, 7, 8, 11, 12, 5, 1, 6, 13, 10, 2, 4, 14,  //
    9, 7, 8, 11, 12, 5, 1, 6, 13, 10, 2, 4, 14,
};

// Levels 9 and 10 sit above the slope the later ones follow: 41 - nivel would give 32 and 31,
// against 40 and 35 here. From level 11 (30) each level loses a second, down to 1 at level 40.
int tiempoDeNivel(int nivel, int tiempoNivelMaximo) {
    if (nivel <= 0) return 0;
    if (nivel <= 8) return tiempoNivelMaximo;
    if (nivel == 9) return 40;
    if (nivel == 10) return 35;
    if (nivel == 11) return 30;
    if (nivel <= 40) return 41 - nivel;
    return 1;  // the formula reaches 0 at level 41: keep a clock that can still run out
}

}  // namespace

PerfilNivel datosNivel(ModuloTablero& tablero, int nivel, bool tablet, int tiempoNivelMaximo,
                       Aleatorio& azar) {
    PerfilNivel p;
    p.nivel = nivel;
    // From 3x3 on level 1 to 9x9 on level 7; level 0 and levels from 8 up fall through to the
    // full-size board.
    if (nivel >= 1 && nivel <= 7) {
        p.columnas = p.filas = nivel + 2;
    } else if (tablet) {
        p.columnas = p.filas = 10;
    } else {
        p.columnas = 9;
        p.filas = 11;
    }
    p.tiempo = tiempoDeNivel(nivel, tiempoNivelMaximo);
    // Time attack draws one of the first 13 colours (so never 9) every time it is asked.
    const int entrada = nivel <= 0 ? azar.random(1, 13) : (nivel - 1) % int(kColores.size()) + 1;
    // `entrada` counts from 1 and the array from 0. Level 53 gives 52 % 52 + 1 = 1, the colour of
    // level 1.
    p.color = "cuadro" + std::to_string(kColores[std::size_t(entrada - 1)]) + ".png";

    tablero.columnas = p.columnas;
    tablero.filas = p.filas;
    tablero.color = p.color;
    return p;
}

// Expects a cell on the board: a column past the right edge would give the index of a cell in the
// next row.
int getPosenTabla(const Laberinto& tabla, int col, int fila) {
    return fila * tabla.columnas() + col + 1;
}

// Undoes getPosenTabla: with 9 columns, index 22 gives row 21 / 9 = 2 and column 21 - 18 = 3. A
// table without columns would divide by zero.
Cord getCordenTabla(const Laberinto& tabla, int indice) {
    const int fila = (indice - 1) / tabla.columnas();
    return {fila, (indice - 1) - fila * tabla.columnas()};
}

bool esCordValida(const Laberinto& tabla, Cord c) {
    return c.col >= 0 && c.col <= tabla.columnas() - 1 && c.fila >= 0 && c.fila <= tabla.filas() - 1;
}

Saltos getPosdeSaltosPosibles(const Laberinto& tabla, int indice) {
    const Cord desde = getCordenTabla(tabla, indice);
    Saltos r;
    for (const Salto& s : kSaltos) {
        const Cord a{desde.fila + s.dr, desde.col + s.dc};
        // Checked as row and column, because an index would hide a sideways overrun. From cell 1
        // of a 3x3 board only cells 6 and 8 remain.
        if (esCordValida(tabla, a)) r.push_back(getPosenTabla(tabla, a.col, a.fila));
    }
    return r;
}

Saltos getconValorenPosibles(const Laberinto& tabla, const Saltos& lista, int valor) {
    Saltos r;
    for (int i : lista)
        if (tabla[i] == valor) r.push_back(i);
    return r;
}

Saltos getconValorMayorPosibles(const Laberinto& tabla, const Saltos& lista, int valor) {
    Saltos r;
    for (int i : lista)
        if (tabla[i] > valor) r.push_back(i);
    return r;
}

int getidele(int col, int fila, int tcol, int tfila) {
    const int dc = tcol - col, dr = tfila - fila;
    // Moves count from 1, which leaves 0 free for "none": two columns right and one row down is
    // entry 5, move 6.
    for (int k = 0; k < int(kSaltos.size()); ++k)
        if (kSaltos[std::size_t(k)].dc == dc && kSaltos[std::size_t(k)].dr == dr) return k + 1;
    return 0;
}

int Salto_valido(int col, int fila, int tcol, int tfila) {
    // Caught first because its product below would be 0, the same as a cell out of reach.
    if (col == tcol && fila == tfila) return 2;
    return std::abs(tcol - col) * std::abs(tfila - fila) == 2 ? 1 : 0;
}

}  // namespace zelmor
