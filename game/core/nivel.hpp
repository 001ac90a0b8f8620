// The level table and the board's arithmetic: what a level number makes of the board (size,
// seconds, colour), the cell table `laberinto`, and the cells and knight moves on it.
// Pure functions: no engine, no drawing.
#pragma once
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zelmor {

class Aleatorio;

// `_W`: the content width. Every board is exactly this wide, whatever its columns.
inline constexpr double kW = 320;

// The board module's current values (`tablero.columnas`, `tablero.filas`, `tablero.color`),
// written by every `datosNivel`. The game owns one and hands it to whoever reads the size.
struct ModuloTablero {
    int columnas = 3;
    int filas = 3;
    std::string color;
};

// The level profile returned by `datosNivel`.
struct PerfilNivel {
    int nivel = 0;
    int tiempo = 0;     // seconds allowed; 0 on level 0 (time attack has no clock)
    std::string color;  // image of a painted square, "cuadro" + colour number + ".png"
    int columnas = 3;
    int filas = 3;
    friend bool operator==(const PerfilNivel&, const PerfilNivel&) = default;
};

// Profile of level `nivel` (0 is the time-attack board). Also makes it the module's current
// size, so the last profile computed must be the one of the board being built.
// Beyond level 40 the board stays full size, the clock stays at level 40's one second (a
// level can always time out) and the colours start the list again.
PerfilNivel datosNivel(ModuloTablero& tablero, int nivel, bool tablet, int tiempoNivelMaximo,
                       Aleatorio& azar);

// `tamanocuadro`: the side of a square, `_W` / `columnas`.
inline double tamanocuadro(int columnas, double ancho = kW) { return ancho / columnas; }

// The cell table `laberinto`: the board's cells in row-major order from the top-left one,
// indexed from 1 as the game counts them (entry 0 is never used). A cell holds 0 (no square),
// 1 (a square to paint) or 2 (a painted square). The table knows its own size, so cell
// arithmetic on it never depends on which profile was computed last.
class Laberinto {
public:
    Laberinto() = default;
    Laberinto(int columnas, int filas)
        : columnas_(columnas), filas_(filas), c_(std::size_t(columnas * filas) + 1, 0) {}

    int columnas() const { return columnas_; }
    int filas() const { return filas_; }
    int celdas() const { return columnas_ * filas_; }

    int8_t& operator[](int indice) {
        assert(indice >= 1 && indice <= celdas());
        return c_[std::size_t(indice)];
    }
    int8_t operator[](int indice) const {
        assert(indice >= 1 && indice <= celdas());
        return c_[std::size_t(indice)];
    }

    friend bool operator==(const Laberinto&, const Laberinto&) = default;

private:
    int columnas_ = 0;
    int filas_ = 0;
    std::vector<int8_t> c_ = std::vector<int8_t>(1, 0);
};

// A cell by row and column, both from 0.
struct Cord {
    int fila = 0;
    int col = 0;
    friend bool operator==(const Cord&, const Cord&) = default;
};

// The eight knight moves as (columns, rows), rows growing downwards, numbered 1 to 8 in this
// order. Every list of moves in the game and the hint outlines follow it.
struct Salto {
    int dc;
    int dr;
};
inline constexpr std::array<Salto, 8> kSaltos{{
    {-1, -2}, {+1, -2}, {-2, -1}, {+2, -1}, {-2, +1}, {+2, +1}, {-1, +2}, {+1, +2},
}};

// A list of at most eight cell indices (the knight targets of one cell), kept in place so
// that the look-ahead, which builds thousands of them, never allocates.
class Saltos {
public:
    void push_back(int indice) {
        assert(n_ < int(v_.size()));
        v_[std::size_t(n_++)] = indice;
    }
    int size() const { return n_; }
    bool empty() const { return n_ == 0; }
    int operator[](int i) const { return v_[std::size_t(i)]; }  // from 0, as C++ counts
    const int* data() const { return v_.data(); }
    const int* begin() const { return v_.data(); }
    const int* end() const { return v_.data() + n_; }

private:
    std::array<int, 8> v_{};
    int n_ = 0;
};

int getPosenTabla(const Laberinto& tabla, int col, int fila);
Cord getCordenTabla(const Laberinto& tabla, int indice);
bool esCordValida(const Laberinto& tabla, Cord c);

// The in-board knight targets of a cell in move order, whatever they hold.
Saltos getPosdeSaltosPosibles(const Laberinto& tabla, int indice);
// The members of `lista` whose cell equals / is greater than `valor`, in list order.
Saltos getconValorenPosibles(const Laberinto& tabla, const Saltos& lista, int valor);
Saltos getconValorMayorPosibles(const Laberinto& tabla, const Saltos& lista, int valor);

// Move number (1..8) that leads from (col, fila) to (tcol, tfila); 0 when no move does.
int getidele(int col, int fila, int tcol, int tfila);

// 2 for the same cell, 1 for a knight's jump, 0 for anything else.
int Salto_valido(int col, int fila, int tcol, int tfila);

}  // namespace zelmor
