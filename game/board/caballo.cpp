// The knight's picture and its placement by top-left corner, which the glows and the score
// pop-ups read back.
#include "game/board/caballo.hpp"

namespace zelmor {

eng::Node& newCaballo(eng::Node& grupo, float x, float y, float tamano) {
    eng::Node& c = eng::newImage(grupo, "caballo.png", tamano, tamano);
    c.name = "caballero1";
    c.anchorX = c.anchorY = 0;
    ponerCaballo(c, x, y);
    return c;
}

void ponerCaballo(eng::Node& caballo, float x, float y) {
    caballo.x = x;
    caballo.y = y;
}

}  // namespace zelmor
