// Where the board's lines go: the grid of `dibujacuadricula` and the L outlines of the move
// hints, as plain segments and rectangles that the drawing code turns into display objects.
#pragma once
#include <array>
#include <vector>

#include "game/core/nivel.hpp"

namespace zelmor {

struct Segmento {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const Segmento&, const Segmento&) = default;
};

// The grid's outer frame: a rounded rectangle with no fill and an outline `grosor` wide.
struct Marco {
    double x = 0, y = 0, ancho = 0, alto = 0, radio = 0;
};

struct Cuadricula {
    double grosor = 1;
    std::vector<Segmento> lineas;  // vertical lines left to right, then horizontal top to bottom
    Marco marco;                   // drawn after the lines
};

// Grid line width by columns: thick lines on the small early boards.
double grosorCuadricula(int columnas);

// The grid of a board of `columnas` x `filas` with its top-left corner at
// (xinicio + offx, yinicio + offy). The lines stop half a line short of the frame so the
// frame's rounded corners stay clean. It covers every cell, empty ones too.
Cuadricula cuadricula(double offx, double offy, int columnas, int filas, double xinicio,
                      double yinicio, double ancho = kW);

// Hint outline width by the board's columns.
double grosorEle(int columnas);

// Outline k (the move number, 1..8) for a knight on cell (0, 0) of a board at
// (xinicio, yinicio) with squares `tamano` wide: the border of the knight's cell, the two
// cells along the move's long leg and the target cell beside the last of them.
std::array<Segmento, 6> formaEle(int k, double xinicio, double yinicio, double tamano);

}  // namespace zelmor
