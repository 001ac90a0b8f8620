// The cloud cover: its clouds' places, their flight in and out, the swirl of the two middle
// clouds, and `transicionconnubes`, which lays a fresh cover over everything.
#include "game/ui/nublado.hpp"

#include <optional>


namespace zelmor {

namespace {
constexpr const char* kNombre = "gnublado";

struct Sitio {
    const char* archivo;
    float dx, dy;          // from the screen's centre
    float sx, sy, giro;
};
// Clouds 1 to 8, bottom to top.
constexpr Sitio kSitios[8] = {
    {"nube1.png", 0, -300, 3, 3, 0},  {"nube2.png", 0, -250, 2, 3, 0},  {"nube2.png", -200, 100, 3, 3, 0},
    {"nube1.png", 0, 100, 2, 2, 0},   {"nube1.png", 0, 0, 4, 4, 0},     {"nube1.png", 0, 0, 3, 3, -180},
    {"nube2.png", 0, 0, 3, 3, 180},   {"nube2.png", 0, 0, 4, 4, 0},
};

// Where the six flying clouds (1 to 4, 6 and 7) come from and go to; a missing value is the
// cloud's own place.
struct Vuelo {
    int nube;  // index, 0-based
    std::optional<float> x, y;
};
constexpr Vuelo kEntradas[6] = {{0, -400.f, -264.f}, {1, 400.f, -200.f}, {2, -400.f, 600.f},
                                {3, 600.f, 600.f},   {5, -800.f, {}},    {6, 1200.f, {}}};
constexpr Vuelo kSalidas[6] = {{0, -400.f, -200.f}, {1, 400.f, -200.f}, {2, -400.f, 600.f},
                               {3, 600.f, 600.f},   {5, -800.f, {}},    {6, 1200.f, {}}};
}  // namespace

Nublado::Nublado(const Contexto& c, eng::Node& padre) : capa(eng::newGroup(padre)), motor_(c.eng) {
    const float W = c.perfil._W, H = c.perfil._H;
    capa.name = kNombre;
    capa.alpha = 0;
    panel = &eng::newRect(capa, W / 2, H / 2, 1.5f * c.perfil._WT, H);
    panel->color = {18, 80, 173, 220};
    panel->alpha = 0;
    for (size_t i = 0; i < nubes.size(); ++i) {
        const Sitio& s = kSitios[i];
        eng::Node& n = eng::newImage(capa, s.archivo, 500, 222);
        // clouds 6 and 7 stand on the left and right edges
        n.x = i == 5 ? 0 : i == 6 ? W : W / 2 + s.dx;
        n.y = H / 2 + s.dy;
        n.xScale = s.sx;
        n.yScale = s.sy;
        n.rotation = s.giro;
        nubes[i] = &n;
    }
    tmrremolino_ = motor_.timers().start(kPasoRemolino, kPasosRemolino, [this] { remolino(); }, &capa);
}

Nublado::~Nublado() {
    motor_.timers().cancel(tmrremolino_);
    motor_.timers().cancel(tmrdespejar_);
    // A screen that took the cover into its own layer may have removed it already.
    if (motor_.root().holds(&capa) && capa.name == kNombre) capa.removeSelf();
}

void Nublado::nublar() {
    motor_.audio().play(vientoenlasnubes);
    for (const Vuelo& v : kEntradas) motor_.from(*nubes[size_t(v.nube)], {.x = v.x, .y = v.y}, {.time = 1000});
    motor_.to(*panel, {.alpha = transparencia}, {.time = 800});
    motor_.to(capa, {.alpha = 1.f}, {.time = 300});
}

void Nublado::despejar() {
    for (const Vuelo& v : kSalidas) motor_.to(*nubes[size_t(v.nube)], {.x = v.x, .y = v.y}, {.time = 1000});
    motor_.to(*nubes[4], {.alpha = 0.f}, {.time = 1500});
    motor_.to(*nubes[7], {.alpha = 0.f}, {.time = 1200});
    motor_.to(*panel, {.alpha = 0.f}, {.time = 800});
    motor_.to(capa, {.alpha = 0.f}, {.time = 300, .delay = 1000});
    motor_.timers().cancel(tmrremolino_);
}

void Nublado::despejarDespues(int ms) {
    motor_.timers().cancel(tmrdespejar_);
    tmrdespejar_ = motor_.timers().after(ms, [this] { despejar(); }, &capa);
}

// The two middle clouds turn against each other as they drift apart.
void Nublado::remolino() {
    eng::Node& n5 = *nubes[4];
    eng::Node& n8 = *nubes[7];
    n5.rotation -= 5;
    n5.x += 5;
    n5.xScale += 0.01f;
    n5.yScale += 0.01f;
    n8.rotation = n5.rotation - 2;
    n8.x -= 5;
}
}  // namespace zelmor
