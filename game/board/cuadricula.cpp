// Grid drawing: one line node per segment, then the frame.
#include "game/board/cuadricula.hpp"

#include <cstdint>

#include "game/core/trazos.hpp"

namespace zelmor {

// Adds new nodes on each call and replaces none. Tablero layers its grid by calling this with
// offsets 2 (boards under 8 columns) and 1 in grey 150, then 0 in 255, so the white pass must come
// last.
void dibujacuadricula(double offx, double offy, int columnas, int filas, int gris, eng::Node& grupo,
                      double xinicio, double yinicio, double ancho) {
    const Cuadricula g = cuadricula(offx, offy, columnas, filas, xinicio, yinicio, ancho);
    // The cast wraps rather than clamps: 256 would turn black.
    const auto nivel = uint8_t(gris);
    const eng::Color color{nivel, nivel, nivel, 255};
    const float w = float(g.grosor);
    for (const Segmento& s : g.lineas) {
        eng::Node& l = eng::newLine(grupo, {float(s.x1), float(s.y1)}, {float(s.x2), float(s.y2)}, w);
        l.color = color;
    }
    eng::Node& marco = eng::newRoundedRect(grupo, float(g.marco.x), float(g.marco.y), float(g.marco.ancho),
                                           float(g.marco.alto), float(g.marco.radio));
    marco.anchorX = marco.anchorY = 0;
    // Hollow, since a fill would cover the squares, whose layer Tablero creates before the grid's.
    marco.filled = false;
    marco.strokeWidth = w;
    marco.strokeColor = color;
    marco.color = color;
}

}  // namespace zelmor
