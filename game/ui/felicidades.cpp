// The ray sets: building the wedges of each set and the step that turns them and walks their
// opacities between 0.1 and 0.6.
#include "game/ui/felicidades.hpp"

#include <algorithm>


namespace zelmor {

namespace {
struct Conjunto {
    int rayos;
    float mitad;     // half-width of a ray at the screen's edges
    float entre;     // degrees between neighbouring rays
    float desfase;   // degrees of the first ray
    float alpha;     // starting opacity
    float pasogiro;  // degrees a step
};
constexpr Conjunto kConjuntos[4] = {
    {10, 25, 36, 0, 0.2f, 0.5f},
    {10, 45, 36, 18, 0.3f, 0.25f},
    {20, 55, 18, 0, 0.2f, 0.05f},
    {6, 45, 24, 0, 0.1f, -0.025f},
};
constexpr float kAlphaMin = 0.1f, kAlphaMax = 0.6f, kPasoAlpha = 0.05f;

// A ray is a double wedge as tall as the screen, narrowing to nothing at its centre. It is drawn
// as its two wedges, each with its point on the set's centre, so that it turns about that centre.
void rayo(eng::Node& grupo, float w, float alto, float giro, eng::Color color) {
    eng::Node& arriba = eng::newPolygon(grupo, 0, 0, {{-w, 0}, {w, 0}, {0, alto / 2}});
    arriba.anchorY = 1;
    eng::Node& abajo = eng::newPolygon(grupo, 0, 0, {{0, alto / 2}, {w, alto}, {-w, alto}});
    abajo.anchorY = 0;
    for (eng::Node* n : {&arriba, &abajo}) {
        n->rotation = giro;
        n->color = color;
    }
}
}  // namespace

Felicidades::Felicidades(const Contexto& contexto, eng::Node& padre, float x, float y, float opacidad)
    : capa(eng::newGroup(padre)), c_(contexto), motor_(c_.eng) {
    capa.name = "felicidades";
    capa.x = x;
    capa.y = y;
    capa.xScale = 3;
    capa.yScale = 2.5f;
    capa.alpha = opacidad;
    for (size_t s = 0; s < rayos.size(); ++s) {
        const Conjunto& c = kConjuntos[s];
        Rayos& r = rayos[s];
        r.capa = &eng::newGroup(capa);
        r.alpha = c.alpha;
        r.pasogiro = c.pasogiro;
        r.capa->alpha = c.alpha;
        const eng::Color amarillo{255, 255, 0, uint8_t(c.alpha * 255 + 0.5f)};
        for (int i = 0; i < c.rayos; ++i) rayo(*r.capa, c.mitad, c_.perfil._H, c.entre * float(i) + c.desfase, amarillo);
    }
    moverRayos();
}

Felicidades::~Felicidades() { motor_.timers().cancel(tmr_); }

void Felicidades::moverRayos() {
    motor_.timers().cancel(tmr_);
    tmr_ = motor_.timers().every(kPaso, [this] { paso(); }, &capa);
}

void Felicidades::pararRayos() {
    motor_.timers().cancel(tmr_);
    tmr_ = 0;
}

bool Felicidades::moviendo() const { return motor_.timers().exists(tmr_); }

void Felicidades::paso() {
    for (Rayos& r : rayos) {
        r.capa->rotation = r.giro;
        r.giro += r.pasogiro;
    }
    for (Rayos& r : rayos) {
        if (c_.random(1, 2) == 1) {
            if (r.alpha - kPasoAlpha >= kAlphaMin - 1e-4f) r.alpha -= kPasoAlpha;
        } else {
            r.alpha = std::min(kAlphaMax, r.alpha + kPasoAlpha);
        }
        r.capa->alpha = r.alpha;
    }
}

}  // namespace zelmor
