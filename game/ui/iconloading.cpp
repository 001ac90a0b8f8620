// The spinner's turning timer, owned by its group.
#include "game/ui/iconloading.hpp"

namespace zelmor {

// Draws the wheel and turns it with one repeating timer tied to the group; the kept handle makes a
// second start do nothing and lets stopping, removal and destruction all cancel that timer.
IconLoading::IconLoading(eng::Engine& engine, eng::Node& padre) : capa(eng::newGroup(padre)), engine_(engine) {
    eng::newImage(capa, "iconloading.png", 100, 100);
    girar();
}

IconLoading::~IconLoading() { engine_.timers().cancel(tmr_); }

void IconLoading::girar() {
    if (engine_.timers().exists(tmr_)) return;
    tmr_ = engine_.timers().every(100, [this] {
        capa.alpha = 0.9f;
        capa.rotation += 30;
        // Twelve steps of 30 make a full turn, 330 going to 360 and straight back to 0.
        if (capa.rotation >= 360) capa.rotation = 0;
    }, &capa);
}

void IconLoading::loading() {
    if (borrado_) return;
    capa.alpha = 1;
    girar();
}

void IconLoading::loaded() {
    engine_.timers().cancel(tmr_);
    if (!borrado_) capa.alpha = 0;
}

void IconLoading::borrar() {
    engine_.timers().cancel(tmr_);
    if (!borrado_) capa.removeSelf();
    borrado_ = true;
}

}  // namespace zelmor
