// The board's grid as display objects: `dibujacuadricula` turns the grid's segments and frame
// into lines and a rounded outline of one grey level.
#pragma once
#include "engine/node.hpp"

namespace zelmor {

// Draws the grid of a `columnas` x `filas` board whose top-left corner is at
// (xinicio + offx, yinicio + offy) into `grupo`, lines first and the frame last, in grey
// `gris` (0..255), fully opaque. The board is `ancho` wide.
void dibujacuadricula(double offx, double offy, int columnas, int filas, int gris, eng::Node& grupo,
                      double xinicio, double yinicio, double ancho);

}  // namespace zelmor
