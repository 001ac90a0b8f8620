// The hint outlines: six ink-blue sides each, pulsing while a hint is up.
#include "game/board/ele.hpp"

#include "game/core/trazos.hpp"

namespace zelmor {

namespace {
constexpr eng::Color kTinta{25, 40, 63, 255};
}

Ele::Ele(eng::Engine& engine, eng::Node& grupo, int columnas, float xinicio, float yinicio, float tamano)
    : eng_(engine) {
    capa = &eng::newGroup(grupo);
    capa->name = "ele";
    capa->alpha = 0.9f;
    const float w = float(grosorEle(columnas));
    for (int k = 1; k <= 8; ++k) {
        // The six sides go round as one path, so that every corner is joined cleanly; it
        // starts and ends halfway along the first side, where the two ends meet flush.
        const std::array<Segmento, 6> lados = formaEle(k, xinicio, yinicio, tamano);
        const eng::Vec2 medio{float(lados[0].x1 + lados[0].x2) / 2, float(lados[0].y1 + lados[0].y2) / 2};
        eng::Node& forma = eng::newLine(*capa, medio, {float(lados[0].x2), float(lados[0].y2)}, w);
        for (std::size_t i = 1; i < lados.size(); ++i) forma.points.push_back({float(lados[i].x2), float(lados[i].y2)});
        forma.points.push_back(medio);
        forma.color = kTinta;
        forma.visible = false;
        forma.alpha = 0;
        formas[std::size_t(k - 1)] = &forma;
    }
}

void Ele::mostrar(int k, int col, int fila, float tamano) {
    if (k < 1 || k > 8) return;
    const std::size_t i = std::size_t(k - 1);
    eng::Node& forma = *formas[i];
    forma.visible = true;
    forma.x = float(col) * tamano;
    forma.y = float(fila) * tamano;
    // A new pulse replaces the one before, so two never fight over the opacity.
    for (eng::TweenHandle h : pulsos_[i]) eng_.tweens().cancel(h);
    pulsos_[i][0] = eng_.to(forma, {.alpha = 1.f}, {.time = 500});
    pulsos_[i][1] = eng_.to(forma, {.alpha = 0.3f}, {.time = 300, .delay = 700});
}

void Ele::borrar() {
    for (std::size_t i = 0; i < formas.size(); ++i) {
        formas[i]->visible = false;
        for (eng::TweenHandle h : pulsos_[i]) eng_.tweens().cancel(h);
    }
}

}  // namespace zelmor
