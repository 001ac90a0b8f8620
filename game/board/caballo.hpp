// The knight: a carved wooden piece one square in size, standing on a cell of the board.
#pragma once
#include "engine/node.hpp"

namespace zelmor {

// `newCaballo`: the knight's picture in `grupo`, its top-left corner at (x, y), `tamano` a side.
eng::Node& newCaballo(eng::Node& grupo, float x, float y, float tamano);

// Puts the knight on the square whose top-left corner is (x, y), at once: a jump is instant.
void ponerCaballo(eng::Node& caballo, float x, float y);

}  // namespace zelmor
