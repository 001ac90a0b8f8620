// One square of a board (`newCuadro`): a glass tile of two frames, frosted white while it is
// still to paint and the level's colour once the knight has landed on it. A tap that begins
// on it goes to its own board, which decides whether it is a jump.
#pragma once
#include <string>

#include "engine/node.hpp"

namespace zelmor {

class Tablero;

// `_BLANCO`: the picture of a square still to paint.
inline constexpr const char* kBLANCO = "cuadro0.png";

class Cuadro {
public:
    // The square of cell (columna, fila), cell index `idlaberinto`, drawn into `grupo` at the
    // board's origin and square size. It is one unit larger than its cell so that neighbours
    // meet without seams. The start square (index 1) is born painted, in the level's colour,
    // though it shows it only when the board paints it (`pintaPrimerCuadro`).
    Cuadro(eng::Node& grupo, Tablero& tablero, int columna, int fila, int idlaberinto);
    Cuadro(const Cuadro&) = delete;
    Cuadro& operator=(const Cuadro&) = delete;

    // Shows the colour frame and marks the square painted.
    void pintar(float opacidad);

    Tablero& tablero;  // the board this square belongs to
    eng::Node* imagen = nullptr;
    // Painted or not is the board's table alone: it is never kept twice.
    bool pintado() const;
    int columna = 0, fila = 0;
    int idlaberinto = 0;
    float ancho = 0;
    std::string color;  // the level's colour on the start square, `_BLANCO` on the others
};

}  // namespace zelmor
