// The grid and hint outlines as geometry.
#include "game/core/trazos.hpp"

#include <cassert>
#include <utility>

namespace zelmor {

double grosorCuadricula(int columnas) {
    if (columnas <= 3) return 5;
    if (columnas == 4) return 4;
    if (columnas == 5) return 3;
    if (columnas == 6) return 2;
    return 1;
}

Cuadricula cuadricula(double offx, double offy, int columnas, int filas, double xinicio,
                      double yinicio, double ancho) {
    const double x0 = offx + xinicio, y0 = offy + yinicio;
    const double s = ancho / columnas, h = s * filas;
    Cuadricula g;
    g.grosor = grosorCuadricula(columnas);
    const double w2 = g.grosor / 2;
    g.lineas.reserve(std::size_t(columnas + filas + 2));
    for (int i = 0; i <= columnas; ++i) g.lineas.push_back({x0 + i * s, y0 + w2, x0 + i * s, y0 + h - w2});
    for (int i = 0; i <= filas; ++i) g.lineas.push_back({x0 + w2, y0 + i * s, x0 + ancho - w2, y0 + i * s});
    g.marco = {x0, y0, ancho, h, w2};
    return g;
}

double grosorEle(int columnas) {
    if (columnas <= 3) return 6;
    if (columnas == 4) return 5;
    if (columnas == 5) return 4;
    return 3;
}

std::array<Segmento, 6> formaEle(int k, double xinicio, double yinicio, double tamano) {
    // The outline of move 8 (+1, +2) in cell units, corner by corner; the other seven are
    // mirror images of it. Mirroring maps a corner x to 1 - x so that the knight's own cell
    // [0, 1] stays where it is.
    constexpr std::array<std::array<double, 2>, 6> base{{{0, 0}, {1, 0}, {1, 2}, {2, 2}, {2, 3}, {0, 3}}};
    assert(k >= 1 && k <= 8);
    const Salto m = kSaltos[std::size_t(k - 1)];
    const bool tumbada = m.dc == 2 || m.dc == -2;  // long leg along the row
    std::array<std::array<double, 2>, 6> p{};
    for (std::size_t i = 0; i < p.size(); ++i) {
        double x = base[i][0], y = base[i][1];
        if (tumbada) std::swap(x, y);
        if (m.dc < 0) x = 1 - x;
        if (m.dr < 0) y = 1 - y;
        p[i] = {xinicio + x * tamano, yinicio + y * tamano};
    }
    std::array<Segmento, 6> lados{};
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        lados[i] = {a[0], a[1], b[0], b[1]};
    }
    return lados;
}

}  // namespace zelmor
