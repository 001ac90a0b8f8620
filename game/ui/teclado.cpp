// The keyboard's cursor and focus, drawn as the game's gold frames with a dark edge.
#include "game/ui/teclado.hpp"

#include "game/core/nivel.hpp"
#include "game/board/tablero.hpp"
#include "game/sesion/sesion.hpp"
#include "game/promociones/promociones.hpp"
#include "game/settings/pantallasettings.hpp"
#include "game/compartir/compartir.hpp"
#include "game/ui/pausa.hpp"

namespace zelmor {

namespace {

constexpr eng::Color kOro{226, 179, 60, 255};
constexpr eng::Color kBorde{43, 38, 34, 190};

// A frame of two outlines, gold inside a dark edge, drawn around a box of w by h.
eng::Node& marco(eng::Node& padre, float w, float h, float grosor) {
    eng::Node& g = eng::newGroup(padre);
    for (auto [color, ancho] : {std::pair{kBorde, grosor * 1.8f}, std::pair{kOro, grosor}}) {
        eng::Node& r = eng::newRoundedRect(g, 0, 0, w, h, grosor * 2);
        r.filled = false;
        r.strokeColor = color;
        r.strokeWidth = ancho;
    }
    return g;
}

void ajustarMarco(eng::Node& g, float w, float h) {
    for (auto& r : g.children()) {
        r->width = w;
        r->height = h;
    }
}

}  // namespace

Teclado::Teclado(const Contexto& c) : c_(c) {
    anillo_ = &marco(c_.eng.root(), 10, 10, 2.5f);
    anillo_->name = "focoteclado";
    anillo_->visible = false;
    lista_.reserve(32);
    c_.eng.onPointerMoved = [this] { ratonMovido(); };
}

Teclado::~Teclado() {
    c_.eng.timers().cancel(seguir_);
    c_.eng.onPointerMoved = nullptr;
}

// The cursor belongs to the board it was made on; a later board (even at the same address)
// has none until a key asks for it.
bool Teclado::cursorVivo() const {
    return cursor_ && c_.pantallas.tablero1 && tableroCursor_ == c_.pantallas.tablero1.get() && eng::inTree(*c_.pantallas.tablero1->capa, cursor_);
}

bool Teclado::cursorvisible() const { return cursorVivo() && cursor_->effectivelyVisible(); }

eng::Node* Teclado::enfocado() const { return anillo_->visible ? foco_ : nullptr; }

std::string Teclado::cursor() const {
    if (!cursorvisible()) return "hidden";
    return std::to_string(colcursor) + "," + std::to_string(filacursor);
}

namespace {
const eng::Node* primerTexto(const eng::Node& n) {
    if (n.kind() == eng::Kind::Text && !n.text.empty() && n.effectivelyVisible()) return &n;
    for (auto& c : n.children())
        if (const eng::Node* t = primerTexto(*c)) return t;
    return nullptr;
}
}  // namespace

std::string Teclado::foco() const {
    const eng::Node* n = enfocado();
    if (!n) return "none";
    if (!n->name.empty()) return n->name;
    const eng::Node* t = primerTexto(*n);
    return t ? t->text : "object";
}

bool Teclado::enTablero() const {
    return c_.sesion.fasejuego == kJugando && c_.pantallas.tablero1 && c_.pantallas.tablero1->activo && !c_.sesion.estaenpausa &&
           c_.pantallas.tablero1->capa->effectivelyVisible();
}

void Teclado::tecla(eng::Key k) {
    using eng::Key;
    if (k == Key::Escape || k == Key::Back) {
        // the pause screen goes back to the level; anywhere in a run Escape pauses
        mostrarAnillo(false);
        // a window over the veil, then the settings, go back the way their close buttons do
        if (c_.pantallas.promociones && c_.pantallas.promociones->atras()) return;
        if (c_.pantallas.compartir && c_.pantallas.compartir->atras()) return;
        if (c_.pantallas.objsettings && c_.pantallas.objsettings->capa->effectivelyVisible()) c_.pantallas.objsettings->cerrar();
        else if (c_.pantallas.objpausa && c_.pantallas.objpausa->capa->effectivelyVisible()) c_.pantallas.objpausa->resume();
        else if (c_.sesion.fasejuego > kMenu) c_.acciones.hacerpausa();
        return;
    }
    const bool flecha = k == Key::Up || k == Key::Down || k == Key::Left || k == Key::Right;
    if (enTablero() && (flecha || (k == Key::Enter && !anillo_->visible))) {
        mostrarAnillo(false);
        if (!cursorvisible()) {
            mostrarCursor();  // the first key shows where the cursor is: on the knight
            return;
        }
        switch (k) {
            case Key::Up: moverCursor(0, -1); break;
            case Key::Down: moverCursor(0, 1); break;
            case Key::Left: moverCursor(-1, 0); break;
            case Key::Right: moverCursor(1, 0); break;
            default: pulsarCelda(); break;
        }
        return;
    }
    switch (k) {
        case Key::Tab: case Key::Down: case Key::Right: moverFoco(1); break;
        case Key::BackTab: case Key::Up: case Key::Left: moverFoco(-1); break;
        case Key::Enter: pulsarFoco(); break;
        default: break;
    }
}

void Teclado::ratonMovido() {
    mostrarAnillo(false);
    if (cursorVivo()) cursor_->visible = false;
}

void Teclado::mostrarCursor() {
    Tablero& t = *c_.pantallas.tablero1;
    if (!cursorVivo()) {
        // a new board: a new cursor in its layer, starting on the knight
        cursor_ = &marco(*t.capa, t.tamanocuadro - 4, t.tamanocuadro - 4, std::max(2.f, t.tamanocuadro / 24));
        cursor_->name = "cursorteclado";
        tableroCursor_ = &t;
        colcursor = t.colcaballo;
        filacursor = t.filacaballo;
    }
    cursor_->visible = true;
    cursor_->toFront();
    moverCursor(0, 0);
}

// Steps to the next square that way, over any holes of the board; at the edge it stays.
void Teclado::moverCursor(int dc, int df) {
    Tablero& t = *c_.pantallas.tablero1;
    int c = colcursor, f = filacursor;
    if (dc != 0 || df != 0) {
        for (int cc = c + dc, ff = f + df; cc >= 0 && ff >= 0 && cc < t.columnas && ff < t.filas; cc += dc, ff += df) {
            if (t.laberinto[getPosenTabla(t.laberinto, cc, ff)] != 0) {
                c = cc;
                f = ff;
                break;
            }
        }
    }
    colcursor = c;
    filacursor = f;
    const eng::Vec2 centro = t.centroCelda(c, f);
    cursor_->x = centro.x;
    cursor_->y = centro.y;
}

void Teclado::pulsarCelda() {
    const Tablero& t = *c_.pantallas.tablero1;
    pulsar(t.centroCelda(colcursor, filacursor));
}

void Teclado::moverFoco(int paso) {
    // in play the board's squares are the cursor's; the focus walks the other buttons
    eng::tappables(c_.eng, lista_, enTablero() || c_.sesion.fasejuego == kJugando ? (c_.pantallas.tablero1 ? c_.pantallas.tablero1->capa : nullptr) : nullptr);
    if (lista_.empty()) {
        mostrarAnillo(false);
        return;
    }
    int i = -1;
    for (size_t n = 0; n < lista_.size(); ++n)
        if (lista_[n].node == foco_) i = int(n);
    const int total = int(lista_.size());
    if (i < 0 || !anillo_->visible) i = paso > 0 ? 0 : total - 1;  // it shows first where it starts
    else i = (i + paso + total) % total;
    foco_ = lista_[size_t(i)].node;
    mostrarAnillo(true);
}

void Teclado::pulsarFoco() {
    if (!anillo_->visible || !foco_ || !eng::inTree(c_.eng.root(), foco_)) {
        // nothing focused: a screen that is mostly one thing to tap (the level card, "tap to go
        // on") takes Enter at once; elsewhere the first Enter shows the focus
        eng::tappables(c_.eng, lista_, nullptr);
        const eng::Tappable* mayor = nullptr;
        for (const eng::Tappable& t : lista_)
            if (!mayor || t.box.w * t.box.h > mayor->box.w * mayor->box.h) mayor = &t;
        const eng::Viewport& vp = c_.eng.viewport();
        if (mayor && mayor->box.w * mayor->box.h > 0.25f * vp.contentWidth * vp.contentHeight) pulsar(mayor->box.middle());
        else moverFoco(1);
        return;
    }
    const eng::Box b = eng::contentBox(*foco_);
    if (!b.empty()) pulsar(b.middle());
}

void Teclado::pulsar(eng::Vec2 p) {
    c_.eng.touch(eng::Phase::Began, p.x, p.y);
    c_.eng.touch(eng::Phase::Ended, p.x, p.y);
}

void Teclado::mostrarAnillo(bool ver) {
    eng::Timers& timers = c_.eng.timers();
    if (!ver) {
        anillo_->visible = false;
        timers.cancel(seguir_);
        seguir_ = 0;
        return;
    }
    anillo_->visible = true;
    seguir();
    if (!timers.exists(seguir_)) seguir_ = timers.every(1, [this] { seguir(); });
}

// The focused object may move, fade or go: the ring follows it, and goes with it.
void Teclado::seguir() {
    // gone, hidden, or covered (an alert over it): the ring goes, and the next key finds anew
    if (!foco_ || !eng::inTree(c_.eng.root(), foco_) || !eng::reachable(c_.eng, *foco_)) {
        foco_ = nullptr;
        mostrarAnillo(false);
        return;
    }
    const eng::Box b = eng::contentBox(*foco_);
    if (b.empty()) return;
    anillo_->x = b.x + b.w / 2;
    anillo_->y = b.y + b.h / 2;
    ajustarMarco(*anillo_, b.w + 6, b.h + 6);
    if (c_.eng.root().children().back().get() != anillo_) anillo_->toFront();
}

}  // namespace zelmor
