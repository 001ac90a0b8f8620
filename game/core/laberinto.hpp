// The squares of a board and the hint's look-ahead. A board's squares are the cells a random
// knight walk from the top-left cell lands on, so the walk itself is a tour of the board
// starting where the player's knight stands: every board can be completed.
#pragma once
#include <span>
#include <vector>

#include "game/core/nivel.hpp"

namespace zelmor {

class Aleatorio;

// `pasos`: the jumps of the generating walk; the board has `pasos` + 1 squares. About one cell
// in 2.2 (rounded, halves up), but 7 on level 1, where the walk goes all round the 3 x 3 ring.
int pasos(int columnas, int filas, int nivel);

// Sets every cell of the table to `valor`.
Laberinto& llenarTabla(Laberinto& tabla, int valor);

// One step of the walk: one of the unvisited (0) knight targets of `indice`, all equally
// likely; 0 when the walk is stuck.
int saltaAleatoriamente(const Laberinto& tabla, int indice, Aleatorio& azar);

// True when the outer ring of the top-left 3 x 3 block (the level-1 board) is all squares.
// Meant for 4-column boards; a table too small to hold the cells tested is never like it.
bool esTablaComoNivel1(const Laberinto& tabla);

// A new board of `columnas` x `filas`: 1 on the `saltos` + 1 cells of a random walk from
// cell 1, 0 elsewhere. A walk that gets stuck is thrown away and started again, as is a
// 4-column board that came out as the level-1 ring. There is no limit on attempts, so a walk
// of that length must exist (the game's `pasos` always fit).
Laberinto generaLaberinto(int columnas, int filas, int saltos, Aleatorio& azar);
// The same board (same draws), and the walk that made it, cell 1 first.
Laberinto generaLaberinto(int columnas, int filas, int saltos, Aleatorio& azar,
                          std::vector<int>& recorrido);

// The knight targets of a cell that are squares, split into unpainted (1) and painted (2),
// both in move order.
struct Descendencia {
    Saltos sinpintar;
    Saltos pintados;
};
Descendencia BuscaDescendencia(const Laberinto& tabla, int indice);

// For a knight with no unpainted square one jump away: the position (from 1) among the
// `candidatos` (its painted targets) of the one from which an unpainted square is nearest,
// counting jumps over painted squares only and looking at most five painted squares beyond
// the candidate. Ties go to the earlier candidate; when none gets near enough the answer is
// a position drawn at random. 0 for an empty list.
int saltoInteligente(const Laberinto& tabla, std::span<const int> candidatos, Aleatorio& azar);

// How a quick player goes on from `desde`: the first jump of a shortest path over squares to the
// nearest unpainted one; 0 when none can be reached. (The simulator's `finish`, the benchmarks
// and the tests play boards with it.)
int pasoHaciaSinPintar(const Laberinto& tabla, int desde);

}  // namespace zelmor
