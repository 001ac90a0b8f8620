// The falling horseshoe's start and its steps.
#include "game/ui/caidaherradura.hpp"

namespace zelmor {

namespace {
constexpr float kEscala = 0.2f;
constexpr float kEmpuje = 16, kFrenado = 0.22f;  // the push and what it loses each step
constexpr float kCaida = 3, kGravedad = 2.3f;    // the fall and what it gains each step
}  // namespace

CaidaHerradura::CaidaHerradura(eng::Engine& motor, std::array<eng::Node*, 4> imagenes) : motor_(motor), img_(imagenes) {}

CaidaHerradura::~CaidaHerradura() { motor_.timers().cancel(tmr_); }

void CaidaHerradura::empezar(float x, float y) {
    auto& tw = motor_.tweens();
    motor_.timers().cancel(tmr_);
    motor_.audio().play("lanzamiento.mp3");
    struct Copia {
        float alpha, escala;
        int retraso;
    };
    static constexpr Copia copias[] = {{1, 1.2f, 0}, {0.2f, 1.1f, 10}, {0.15f, 1.0f, 20}, {0.1f, 0.9f, 30}};
    for (int i = 0; i < 4; ++i) {
        eng::Node& n = *img_[size_t(i)];
        tw.cancelAll(n);
        n.x = x;
        n.y = y;
        n.xScale = n.yScale = kEscala;
        n.rotation = 0;
        n.alpha = 0;
        n.visible = true;
        const Copia& c = copias[i];
        tw.to(n, {.alpha = c.alpha}, {.time = 200, .delay = c.retraso});
        tw.to(n, {.xScale = kEscala * c.escala, .yScale = kEscala * c.escala, .rotation = i == 0 ? 30.f : 0.f},
              {.time = 1000, .delay = c.retraso});
        rastro_[size_t(i)] = {x, y};
    }
    empuje_ = kEmpuje;
    caida_ = kCaida;
    tmr_ = motor_.timers().every(kPaso, [this] { paso(); });
}

void CaidaHerradura::paso() {
    eng::Node& lider = *img_[0];
    // each copy takes the lead's place of one, two and three steps before
    for (size_t i = 3; i > 0; --i) rastro_[i] = rastro_[i - 1];
    rastro_[0] = {lider.x, lider.y};
    lider.x += empuje_;
    lider.y += caida_;
    for (size_t i = 1; i < 4; ++i) {
        img_[i]->x = rastro_[i - 1].x;
        img_[i]->y = rastro_[i - 1].y;
    }
    empuje_ -= kFrenado;
    caida_ += kGravedad;
    // it lands on the 25th step and clinks again on the 26th, where the fall ends
    if (caida_ > 26 * kGravedad) motor_.audio().play("caidaherradura.mp3");
    if (caida_ > 27 * kGravedad) {
        motor_.timers().cancel(tmr_);
        for (eng::Node* n : img_) n->visible = false;
    }
}

}  // namespace zelmor
