// Sparkle steps: each one moves the next star to a random place; about one step in three it
// flares (grows, turns and fades in, then shrinks away), and only then does the next star come up.
#include "game/ui/sparkle.hpp"

namespace zelmor {

Sparkle::Sparkle(const Contexto& c, eng::Node& padre, float x_, float y_, float ancho_, float alto_, float tamano_)
    : x(x_), y(y_), ancho(ancho_), alto(alto_), tamano(tamano_), capa(eng::newGroup(padre)), c_(c) {
    capa.x = x;
    capa.y = y;
    eng::Node& area = eng::newRect(capa, 0, 0, ancho, alto);
    area.alpha = 0;
    for (auto& estrella : sparkles) {
        estrella = &eng::newImage(capa, "destello2.png", tamano, tamano);
        estrella->alpha = 0;
    }
}

Sparkle::~Sparkle() { c_.eng.timers().cancel(tmr_); }

void Sparkle::animar() { empezar(100); }
void Sparkle::animarindef() { empezar(0); }

void Sparkle::empezar(int pasos) {
    c_.eng.timers().cancel(tmr_);
    tmr_ = c_.eng.timers().start(kPaso, pasos, [this] { paso(); }, &capa);
}

void Sparkle::pararanimacion() {
    c_.eng.timers().cancel(tmr_);
    tmr_ = 0;
}

bool Sparkle::animando() const { return c_.eng.timers().exists(tmr_); }

void Sparkle::paso() {
    eng::Node& s = *sparkles[size_t(contador - 1)];
    // the group sits at the centre, so the area's corner is at (-ancho/2, -alto/2)
    const int u = c_.random(0, int(0.9f * ancho));
    const int v = c_.random(0, int(0.9f * alto));
    s.x = -ancho / 2 + 0.05f * ancho + float(u);
    s.y = -alto / 2 + 0.05f * alto + float(v);
    s.rotation = 0;
    s.alpha = 0;
    s.xScale = s.yScale = 0.1f;
    const float t = float(c_.random(8, 45)) / 10;
    const int suerte = c_.random(1, 3);
    if (suerte != 1) return;  // no flare this step: the star waits, unseen, at its new place
    auto& tw = c_.eng.tweens();
    tw.cancelAll(s);
    tw.to(s, {.xScale = t, .yScale = t, .rotation = 90.f, .alpha = 1.f}, {.time = kPaso});
    tw.to(s, {.xScale = 0.1f, .yScale = 0.1f, .rotation = 180.f, .alpha = 0.f}, {.time = kPaso, .delay = kPaso});
    contador = contador % kEstrellas + 1;
}

}  // namespace zelmor
