// The effect pools: making them at start-up, and each effect placing the next slot afresh and
// animating it. A slot still in flight is simply taken over by the newer effect.
#include "game/ui/efectos.hpp"

#include <algorithm>

#include "game/board/tablero.hpp"

namespace zelmor {

namespace {
// One glint every 20 ms, the pace of `showDestellos`, uses up the 90 slots in 1800 ms, just as the
// first of them ends its flight.
constexpr int kVueloDestello = 1800;  // ms a glint flies

// Hands back the node it hides, so a constructor can create, hide and store a pooled node in one
// expression.
eng::Node& transparente(eng::Node& n) {
    n.alpha = 0;
    n.x = n.y = 0;
    return n;
}

// Cursors run from 1 to the pool's size, so a slot is read at cursor - 1. In a pool of 90, 89
// moves on to 90 and 90 wraps to 1.
void siguiente(int& cursor, int tamano) { cursor = cursor % tamano + 1; }
}  // namespace

// ---- glints ----

Destellos::Destellos(const Contexto& c) : c_(c), motor_(c_.eng) {
    for (Destello& d : destellos) {
        d.blanco = &transparente(eng::newImage(*c_.capas.gdestellos, "destelloblanco.png", 10, 10));
        d.color = &transparente(eng::newImage(*c_.capas.gdestellos, "destello.png", 10, 10));
    }
}

Destellos::~Destellos() { motor_.timers().cancel(tmrdestellos); }

// Throws one glint outward: it appears a sixth of the way along a random offset and ends at the
// whole of it. With dx = 60 it starts 10 units right of x and finishes 60 right, shrunk to a fifth
// and faded out.
void Destellos::showDestello(float x, float y) {
    const float s = float(c_.random(5, 20));
    const float k = float(c_.random(-5, 5)) / 10;
    // Sign and distance are drawn apart, so the offset on each axis is 30 to 150 units either way,
    // never close to zero.
    const float sx = c_.random(1, 2) == 1 ? -1.f : 1.f;
    const float sy = c_.random(1, 2) == 1 ? -1.f : 1.f;
    const float dx = sx * float(c_.random(30, 150));
    const float dy = sy * float(c_.random(30, 150));
    const float t = float(c_.random(0, 90));

    Destello& d = destellos[size_t(cursor - 1)];
    for (eng::Node* n : {d.blanco, d.color}) {
        // The slot may still be in flight, and its old tween would go on pulling the node to the
        // former end point.
        motor_.tweens().cancelAll(*n);
        n->width = n->height = s;
        n->x = x + dx / 6;
        n->y = y + dy / 6;
        n->alpha = 1;
        n->xScale = n->yScale = 1;
        n->rotation = 0;
    }
    // The white glow alone becomes 1.5 to 3 times larger, at half to full opacity. This has to
    // follow the loop, which resets both nodes to 1.
    d.blanco->xScale = d.blanco->yScale = float(c_.random(15, 30)) / 10;
    d.blanco->alpha = float(c_.random(5, 10)) / 10;
    // The further right the glint starts, the more it drifts up or down: k times x.
    const eng::Props fin{.x = x + dx, .y = y + dy + k * x, .xScale = 0.2f, .yScale = 0.2f, .rotation = t * sx, .alpha = 0.f};
    for (eng::Node* n : {d.blanco, d.color}) motor_.to(*n, fin, {.time = kVueloDestello});
    siguiente(cursor, _maxdestellos);
}

// Bursts may overlap: each runs to its count, and `tmrdestellos` holds the latest.
void Destellos::rafaga(int ms, int veces, std::function<void()> fn) {
    if (veces <= 0) return;  // a count of 0 would repeat forever
    tmrdestellos = motor_.timers().start(ms, veces, std::move(fn));
}

// With n at 0 or below the chime still sounds, but `rafaga` starts nothing.
void Destellos::showDestellos(int n) {
    c_.acciones.sonidoCristal();
    rafaga(20, n, [this] { showDestelloenMarcador(); });
}

void Destellos::showDestelloenMarcador() { showDestello(c_.perfil._W - 50, 65); }

void Destellos::showdestellosenCompartir() {
    c_.play("arpa3.mp3");
    // Each tick throws two glints, one from the top or bottom edge and one from the left or right.
    // At 30 ms a tick the 90 slots last 45 ticks, 1350 ms, so a long burst takes over its oldest
    // glints before their 1800 ms are up.
    rafaga(30, 100, [this] {
        const int W = int(c_.perfil._W), H = int(c_.perfil._H);
        const float y = c_.random(1, 2) == 1 ? 0.f : float(H);
        showDestello(float(c_.random(5, W - 5)), y);
        const float x = c_.random(1, 2) == 1 ? 0.f : float(W);
        showDestello(x, float(c_.random(5, H - 5)));
    });
}

// dx and dy reach to either side of the centre: x = 100 with dx = 30 covers 70 to 130. The bounds
// are fixed at the call and copied into the burst.
void Destellos::showdestellosenarea(float x, float y, float dx, float dy) {
    const int x0 = int(x - dx), x1 = int(x + dx), y0 = int(y - dy), y1 = int(y + dy);
    rafaga(30, 80, [this, x0, x1, y0, y1] {
        for (int i = 0; i < 2; ++i) {
            // Drawn in its own statement because C++ leaves the order of evaluating arguments
            // open; this way x always takes its random number before y.
            const int px = c_.random(x0, x1);
            showDestello(float(px), float(c_.random(y0, y1)));
        }
    });
}

// ---- glows and pop-ups ----

Brillos::Brillos(const Contexto& c) : c_(c), motor_(c_.eng) {
    for (eng::Node*& b : brillos) b = &transparente(eng::newImage(*c_.capas.gbrillos, "cuadro0.png", 300, 300));
    for (eng::Node*& b : brillosr) b = &transparente(eng::newImage(*c_.capas.gbrillosr, "cuadrofallo.png", 300, 300));
    for (Plus& p : plus) {
        p.sombra = &transparente(eng::newText(*c_.capas.gplus, "", 0, 0, _sizetiempo));
        p.sombra->color = {0, 0, 0, 200};
        p.texto = &transparente(eng::newText(*c_.capas.gplus, "", 0, 0, _sizetiempo));
        p.brillo = &transparente(eng::newText(*c_.capas.gplus, "", 0, 0, _sizepuntos));
        p.brillo->color = {255, 255, 204, 255};
    }
    celdas_.reserve(128);  // the biggest board has 100 cells
}

Brillos::~Brillos() { motor_.timers().cancel(tmrceldas_); }

// Lights one pooled glow over a square, holds it for `retraso` ms and then fades it for `duracion`
// ms. It reads the board without a check, so callers must first make sure that there is one.
void Brillos::brillo(eng::Node& n, float x, float y, float alpha, int retraso, int duracion) {
    const float lado = c_.pantallas.tablero1->tamanocuadro;
    motor_.tweens().cancelAll(n);
    n.width = n.height = lado;
    n.x = x;
    n.y = y;
    n.xScale = n.yScale = 1;
    n.alpha = alpha;
    motor_.to(n, {.alpha = 0.f}, {.time = duracion, .delay = retraso});
}

void Brillos::showBrillo() {
    if (!c_.pantallas.tablero1 || !c_.pantallas.tablero1->caballero1) return;
    const Tablero& t = *c_.pantallas.tablero1;
    const float mitad = t.tamanocuadro / 2;
    brillo(*brillos[size_t(cursorbrillos - 1)], t.caballero1->x + mitad, t.caballero1->y + mitad, 0.8f, 200, 300);
    siguiente(cursorbrillos, _maxbrillos);
}

void Brillos::showBrilloError() {
    if (!c_.pantallas.tablero1) return;
    const Tablero& t = *c_.pantallas.tablero1;
    const float mitad = t.tamanocuadro / 2;
    brillo(*brillosr[size_t(cursorbrillosr - 1)], t.xError + mitad, t.yError + mitad, 0.5f, 50, 100);
    siguiente(cursorbrillosr, _maxbrillosr);
}

// Rows and columns count from 1. With squares of 40 and `xinicio` 10, column 3 is centred at 10 +
// 2 + 120 - 20 = 112; the row formula gives the same kind of centre.
void Brillos::brillacelda(int fila, int columna) {
    if (c_.sesion.juegodetenido || !c_.pantallas.tablero1) return;
    const Tablero& t = *c_.pantallas.tablero1;
    const float lado = t.tamanocuadro;
    const float x = t.xinicio + 2 + float(columna) * lado - lado / 2;
    const float y = t.yinicio + 2 + float(fila - 1) * lado + lado / 2;
    brillo(*brillos[size_t(cursorbrillos - 1)], x, y, 0.7f, 50, 100);
    siguiente(cursorbrillos, _maxbrillos);
}

void Brillos::BrillaTablero(int k) {
    if (!c_.pantallas.tablero1) return;
    const Tablero& t = *c_.pantallas.tablero1;
    // A sequence still sweeping gives way to the new one, which reuses its list.
    motor_.timers().cancel(tmrceldas_);
    // Safe to empty only after the cancel above, since the old timer's callback reads this list by
    // position.
    celdas_.clear();
    siguiente_ = 0;
    for (int fila = 1; fila <= t.laberinto.filas(); ++fila)
        for (int columna = 1; columna <= t.laberinto.columnas(); ++columna) {
            // The maze is indexed from 1, row by row: with 5 columns, row 2 and column 3 give cell
            // 8.
            const int v = t.laberinto[(fila - 1) * t.laberinto.columnas() + columna];
            if (k == 3 ? v > 0 : v == k) celdas_.push_back({fila, columna});
        }
    // An empty list must not reach the timer, where a count of 0 means repeating forever and the
    // first tick would read past the end.
    if (celdas_.empty()) return;
    // A 1 ms timer ticks once a frame: the glow sweeps the board cell by cell.
    tmrceldas_ = motor_.timers().start(1, int(celdas_.size()), [this] {
        // The position advances even when `brillacelda` declines to draw, so cells reached while
        // play is halted are skipped, not put off. The timer's count equals the list's size, which
        // keeps the index in range.
        const auto [fila, columna] = celdas_[siguiente_++];
        brillacelda(fila, columna);
    });
    c_.sesion.relojes.tmrbrilloceldas = tmrceldas_;
}

float Brillos::escalaPlus(int columnas) { return std::max(0.3f, 0.6f - float(columnas - 3) * 0.08f); }

// Early levels leave the text up longer: 1300 ms at level 1, 100 ms less per level, and 900 ms
// from level 5 on.
int Brillos::duracionPlus(int nivel) { return 900 + (nivel < 5 ? (5 - nivel) * 100 : 0); }

// Starts a little above the knight and climbs half a square. With squares of 70 it begins 20 units
// above the knight's y and ends 55 above.
void Brillos::showPlus(const std::string& texto) {
    if (!c_.pantallas.tablero1 || !c_.pantallas.tablero1->caballero1) return;
    const Tablero& t = *c_.pantallas.tablero1;
    const float lado = t.tamanocuadro;
    const float x = t.caballero1->x + lado / 2;
    const float y = t.caballero1->y - lado / 3.5f;
    const float yfin = y - lado / 2;
    const float s0 = escalaPlus(t.columnas), s1 = 1.1f * s0;
    const int T = duracionPlus(t.nivel), R = T - 100;

    Plus& p = plus[size_t(cursorplus - 1)];
    auto& tw = motor_.tweens();
    struct Capa {
        eng::Node* n;
        float desvio;  // the shadow sits one unit right and down
        float alpha;
    };
    for (const Capa& c : {Capa{p.sombra, 1, 0.4f}, Capa{p.texto, 0, 1}, Capa{p.brillo, 0, 0}}) {
        // Delayed tweens from the slot's last use may still be waiting; left alone, they would
        // shrink and fade the new text.
        tw.cancelAll(*c.n);
        c.n->text = texto;
        c.n->xScale = c.n->yScale = s0;
        c.n->x = x + c.desvio;
        c.n->y = y + c.desvio;
        c.n->alpha = c.alpha;
    }
    // the highlight rises with the text and flashes once at the start
    motor_.to(*p.brillo, {.y = yfin, .xScale = s1, .yScale = s1}, {.time = T, .delay = 50});
    // Fully lit by 50 ms, held until 200 and gone by 210, so the highlight is unseen for the rest
    // of its climb.
    motor_.to(*p.brillo, {.alpha = 1.f}, {.time = 50});
    motor_.to(*p.brillo, {.alpha = 0.f}, {.time = 10, .delay = 200});
    // the text and its shadow rise, swell once near the end, then shrink away
    for (const Capa& c : {Capa{p.sombra, 1, 0}, Capa{p.texto, 0, 0}}) {
        // At level 1, T is 1300 and R is 1200: the rise runs from 50 to 1350 ms, the swell from
        // 1050 to 1150 and the shrinking from 1200 to 1350. R + 150 equals T + 50, so the fade and
        // the climb end together at any level.
        motor_.to(*c.n, {.y = yfin + c.desvio, .xScale = s1, .yScale = s1}, {.time = T, .delay = 50});
        motor_.to(*c.n, {.xScale = 1.1f * s1, .yScale = 1.1f * s1}, {.time = 100, .delay = R - 150});
        motor_.to(*c.n, {.xScale = 0.6f * s1, .yScale = 0.6f * s1, .alpha = 0.f}, {.time = 150, .delay = R});
    }
    siguiente(cursorplus, _maxplus);
}

// The game's effect calls.
}  // namespace zelmor
