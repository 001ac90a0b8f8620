// The scenery: building the seaside view, the clouds' drift and the rainbow's slow breathing,
// the 45-second cycle of sea, gull and bird sounds, and the camera-like poses.
#include "game/ui/fondo.hpp"


namespace zelmor {

namespace {
constexpr float kPasoArcoiris = 0.03f;
// Sums of 0.03 steps land a hair off the bounds; a step that reaches a bound exactly is allowed.
constexpr float kHolgura = 1e-4f;
constexpr float kSalidaNubes = -500;  // a cloud this far left has left the screen

eng::Node& imagen(eng::Node& padre, const char* archivo, float ancho, float alto, float x, float y) {
    eng::Node& n = eng::newImage(padre, archivo, ancho, alto);
    n.x = x;
    n.y = y;
    return n;
}

void escalar(eng::Node& n, float sx, float sy) {
    n.xScale = sx;
    n.yScale = sy;
}
}  // namespace

// Builds the scene from back to front, one group per depth, so that a pose can move the churches
// or the terrace as a whole. The poses later work from the positions and scales set here.
Fondo::Fondo(const Contexto& c, eng::Node& padre) : capa(eng::newGroup(padre)), c_(c), motor_(c_.eng) {
    const float W = c_.perfil._W, H = c_.perfil._H;
    const bool alto = c_.perfil.device_alargado;
    capa.name = "fondo1";

    // Sky, rainbow, sea and clouds
    capacielo = &eng::newGroup(capa);
    cielo = &imagen(*capacielo, "cielo.png", c_.perfil._WT, H, W / 2, H / 2);
    arcoiris = &imagen(*capacielo, "arcoiris.png", 452, 450, 220, alto ? 230 : 200);
    escalar(*arcoiris, 1.19f, alto ? 1.1f : 1.07f);
    arcoiris->alpha = alphaarcoiris;
    mar = &imagen(*capacielo, "mar.png", c_.perfil._WT + 50, 120, W / 2, H - 90);
    // Anchored by its top edge, so the sea's y is its waterline, and that is what the poses raise
    // or lower. At 120 tall from H - 90 it reaches 30 units below the screen's bottom.
    mar->anchorY = 0;
    struct Inicio {
        const char* archivo;
        float x, y, sx, sy, deriva, reentrada;
    };
    const Inicio inicios[4] = {
        {"nube1.png", 650, 100, 0.8f, 1.0f, 0.8f, 700},
        {"nube2.png", 650, alto ? 350.f : 300.f, 0.8f, 0.8f, 0.9f, 1000},
        {"nube2.png", 350, 250, 0.7f, 0.8f, 0.6f, 900},
        {"nube1.png", 10, 200, 0.7f, 0.9f, 0.8f, 1200},
    };
    const float derecha = c_.perfil.originX + c_.perfil._WT;
    for (size_t i = 0; i < nubes.size(); ++i) {
        const Inicio& d = inicios[i];
        eng::Node& n = imagen(*capacielo, d.archivo, 500, 222, d.x, d.y);
        // With the left edge as anchor, x can be compared directly with the screen's right side.
        // At a scale of 0.8 or less a cloud is at most 400 wide, so at x = -500 its right end is
        // at -100 or further left.
        n.anchorX = 0;
        escalar(n, d.sx, d.sy);
        n.visible = n.x >= kSalidaNubes && n.x <= derecha;
        nubes[i] = {&n, d.deriva, d.reentrada};
    }

    // The churches and three bougainvilleas, at rest
    capaiglesias = &eng::newGroup(capa);
    iglesia1 = &imagen(*capaiglesias, "iglesia.png", 233, 256, 50, H - 71);
    escalar(*iglesia1, 0.72f, 0.72f);
    iglesia2 = &imagen(*capaiglesias, "iglesia.png", 233, 256, 260, H - 36);
    escalar(*iglesia2, 0.9f, 0.9f);
    bugambilias[0] = &imagen(*capaiglesias, "bugambilia.png", 150, 110, 150, H + 25);
    bugambilias[1] = &imagen(*capaiglesias, "bugambilia.png", 150, 110, 5, H + 10);
    bugambilias[1]->rotation = -10;
    bugambilias[2] = &imagen(*capaiglesias, "bugambilia.png", 150, 110, 290, H + 5);
    bugambilias[2]->rotation = -20;

    // The terrace and bougainvilleas 4 and 5
    capaterraza = &eng::newGroup(capa);
    // Stays hidden until `segundonivel` or `ocultarIglesias` shows it.
    capaterraza->visible = false;
    terraza = &imagen(*capaterraza, "terraza.png", 252, 172, 70, H + 37);
    bugambilia4 = &imagen(*capaterraza, "bugambilia.png", 150, 110, 0, H + 20);
    bugambilia5 = &imagen(*capaterraza, "bugambilia.png", 150, 110, W, H + 27);

    capafrente = &eng::newGroup(capa);

    auto& timers = motor_.timers();
    // Both timers are tied to `capa`, and the destructor cancels them as well, because their
    // callbacks use this object.
    tmrnubes_ = timers.every(kPasoNubes, [this] { moverNubes(); }, &capa);
    tmrsonidos_ = timers.every(kPasoSonidos, [this] { sonidos(); }, &capa);
}

Fondo::~Fondo() {
    motor_.timers().cancel(tmrnubes_);
    motor_.timers().cancel(tmrsonidos_);
}

// One step: drift the clouds, perhaps nudge the rainbow, then send back the clouds that have left.
// Visibility is worked out last, so a cloud re-entering beyond the right side stays hidden until
// its left edge comes into view.
void Fondo::moverNubes() {
    for (Nube& n : nubes) n.imagen->x -= n.deriva;

    // One step in ten dims the rainbow, one in ten brightens it, and the other eight leave it as
    // it is. A step that would pass the session's bounds is dropped, not clamped.
    const int r = c_.random(1, 10);
    if (r == 1 && alphaarcoiris - kPasoArcoiris >= c_.sesion._minimoalphaarcoiris - kHolgura)
        alphaarcoiris -= kPasoArcoiris;
    else if (r == 2 && alphaarcoiris + kPasoArcoiris <= c_.sesion._maximoalphaarcoiris + kHolgura)
        alphaarcoiris += kPasoArcoiris;
    arcoiris->alpha = alphaarcoiris;

    const float derecha = c_.perfil.originX + c_.perfil._WT;
    for (Nube& n : nubes) {
        eng::Node& img = *n.imagen;
        if (img.x < kSalidaNubes) img.x = n.reentrada;
        img.visible = img.x >= kSalidaNubes && img.x <= derecha;
    }
}

// Each call plays what is due at the current count and then advances it. The sea sounds at 0, 8
// and 21, and again at 30 when `oirgaviotas` is on; birds get their chances at 3, 26 and 35.
void Fondo::sonidos() {
    const int c = contadorsonidos;
    if (c == 0 || c == 8 || c == 21) c_.play(sonidomar);
    if (c == 30 && oirgaviotas) c_.play(sonidomar);
    if (c == 35 && oirgaviotas && c_.random(1, 4) == 4) c_.play(pajaros2);
    if (c == 3 || c == 26) {
        // Gulls and small birds are drawn separately and may sound together: gulls one time in
        // three, each bird sound one in four, no bird sound half the time.
        const int a = c_.random(1, 3);
        const int b = c_.random(1, 4);
        if (oirgaviotas) {
            if (a == 1) c_.play(gaviotas);
            if (b == 1) c_.play(pajaros1);
            else if (b == 2) c_.play(pajaros2);
        } else if (b == 1) {
            // a level in play hears only the far gulls, now and then
            c_.play(gaviotas);
        }
    }
    contadorsonidos = (c + 1) % kPasosCiclo;
}

// Only 1 turns the full bird sounds on; any other value turns them off.
void Fondo::escuhargaviotas(int f) { oirgaviotas = f == 1; }
// The count is kept while paused, so the cycle resumes where it stopped. The clouds have their own
// timer and go on drifting.
void Fondo::pausarsonidos() { motor_.timers().pause(tmrsonidos_); }
void Fondo::reanudarsonidos() { motor_.timers().resume(tmrsonidos_); }

// A pose takes over whatever the previous one was still moving: the last pose started wins.
void Fondo::moverA(eng::Node& n, const eng::Props& p, int ms) {
    // Delayed tweens go too. Without this, the fade-in that `segundonivel` sets for 500 ms later
    // would bring the terrace back after `mostrarIglesias` had hidden it. Properties the new pose
    // doesn't name stay wherever the old one left them.
    motor_.tweens().cancelAll(n);
    motor_.to(n, p, {.time = ms});
}

void Fondo::mostrarIglesias() {
    const bool alto = c_.perfil.device_alargado;
    const float escala = alto ? 1.42f : 1.32f;
    // The group scales about its own origin, which pushes the churches right and down; the
    // negative offsets bring them back. On a normal screen the first church, at x = 50, lands at
    // 50 * 1.32 - 40 = 26.
    moverA(*capaiglesias, {.x = alto ? -57.f : -40.f, .y = alto ? -235.f : -150.f, .xScale = escala, .yScale = escala}, 600);
    moverA(*mar, {.y = c_.perfil._H - 90 - (alto ? 10.f : 0.f)}, 600);
    moverA(*capaterraza, {.alpha = 0.f}, 200);
}

void Fondo::segundonivel() {
    const float W = c_.perfil._W, H = c_.perfil._H, origen = c_.perfil.originX;
    moverA(*capaiglesias, {.x = -200.f, .y = -380.f, .xScale = 2.5f, .yScale = 2.5f}, 1000);

    // The terrace group dips out and comes back with its pieces in their near places.
    motor_.tweens().cancelAll(*capaterraza);
    // The group shifts at once, while its pieces travel for 500 ms. The fade-out lasts just as
    // long, so they have arrived when the fade-in begins.
    capaterraza->x = 40;
    capaterraza->y = -80;
    capaterraza->visible = true;
    motor_.to(*capaterraza, {.alpha = 0.f}, {.time = 500});
    motor_.to(*capaterraza, {.alpha = 1.f}, {.time = 500, .delay = 500});
    // `ocultarIglesias` leaves either the terrace or this bougainvillea hidden, depending on its
    // argument, so both are switched on here.
    terraza->visible = true;
    bugambilia4->visible = true;
    moverA(*bugambilia4, {.x = W - 100, .y = H + 115, .xScale = 1.3f, .yScale = 1.3f}, 500);
    moverA(*bugambilia5, {.y = H + 85, .xScale = 1.3f, .yScale = 1.3f}, 500);
    // A negative origin pushes the terrace further down, by twice its size: -30 gives H + 60. The
    // iPad value replaces either result.
    float y = origen < 0 ? H - 2 * origen : H + 45;
    if (c_.perfil.iPad) y = H + 60;
    moverA(*terraza, {.x = 80 + origen, .y = y, .xScale = 1.f, .yScale = 1.f}, 500);
}

// `d` lowers the sea on normal screens, so 50 puts its top at H - 40; elongated screens ignore it
// there and use H - 80. On both kinds, a `d` of 50 or more also selects the overlay arrangement
// below.
void Fondo::ocultarIglesias(int d) {
    const float W = c_.perfil._W, H = c_.perfil._H;
    moverA(*mar, {.y = c_.perfil.device_alargado ? H - 80 : H - 90 + float(d)}, 1000);
    moverA(*capaiglesias, {.x = -200.f, .y = 100 - H, .xScale = 2.5f, .yScale = 2.5f}, 1000);

    // Rearranged while transparent, then faded in.
    auto& tw = motor_.tweens();
    // The pieces are placed directly from here on, so a tween left from `segundonivel` would drag
    // them off again.
    for (eng::Node* n : {capaterraza, terraza, bugambilia4, bugambilia5}) tw.cancelAll(*n);
    capaterraza->visible = true;
    capaterraza->alpha = 0;
    capaterraza->x = 10;
    capaterraza->y = -3;
    // Waits 500 ms and fades for 500, finishing along with the 1000 ms moves of the sea and the
    // churches.
    motor_.to(*capaterraza, {.alpha = 1.f}, {.time = 500, .delay = 500});
    escalar(*bugambilia4, 1, 1);
    bugambilia4->x = 0;
    bugambilia4->y = H + 20;
    escalar(*bugambilia5, 1, 1);
    bugambilia5->x = W;
    bugambilia5->y = H + 27;
    if (d > 49) {
        // the overlay screens: a bougainvillea where the terrace would crowd them
        bugambilia4->y = H + 32;
        bugambilia4->visible = true;
        terraza->visible = false;
        // Not seen while the terrace is hidden; if `segundonivel` comes next, the terrace grows
        // from this half size back to 1.
        escalar(*terraza, 0.5f, 0.5f);
    } else {
        terraza->visible = true;
        escalar(*terraza, 1, 1);
        terraza->x = 70 + c_.perfil.originX;
        terraza->y = H + 37;
        bugambilia4->visible = false;
    }
}

}  // namespace zelmor
