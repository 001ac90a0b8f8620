// Building the help overlays, the lesson's timeline, and closing them.
#include "game/ui/ayuda.hpp"

#include <string>
#include <tuple>
#include <utility>

#include "engine/touch.hpp"
#include "game/board/tablero.hpp"
#include "game/i18n/tamanos.hpp"
#include "game/ui/pausa.hpp"

namespace zelmor {

namespace {

eng::Node& imagen(eng::Node& padre, const char* archivo, float ancho, float alto, float ax, float ay, float x, float y) {
    eng::Node& n = eng::newImage(padre, archivo, ancho, alto);
    n.anchorX = ax;
    n.anchorY = ay;
    n.x = x;
    n.y = y;
    return n;
}

eng::Node& cuadros(eng::Node& padre, std::vector<std::string> archivos, float ancho, float alto, float x, float y) {
    eng::Node& n = eng::newFrames(padre, std::move(archivos), ancho, alto);
    n.anchorX = n.anchorY = 0;
    n.x = x;
    n.y = y;
    return n;
}

}  // namespace

Ayuda::Ayuda(const Contexto& c) : c_(c) {}

// ---- the two openers ----

void Ayuda::PlayAyuda5() {
    if (abierta() || c_.sesion.timeattack) return;
    pausarRelojes();
    crearAyuda();
    c_.play("horse.mp3");
    ++mostradas5;
    gayuda3->visible = false;
    objayuda.closewindow5->alpha = 1;
    showFondoAyuda();
    gayuda5->visible = true;
    c_.sesion.juegodetenido = true;
}

void Ayuda::PlayAyuda3() {
    if (abierta() || c_.sesion.timeattack) return;
    pausarRelojes();
    crearAyuda();
    gayuda5->visible = false;
    // The background grows in; the close button comes only after eight seconds
    auto& tw = c_.eng.tweens();
    eng::Node& fondo = *objayuda.fondoanimacion;
    fondo.alpha = 0;
    fondo.xScale = fondo.yScale = 1 / _ret;
    tw.to(fondo, {.xScale = 1.7f / _ret, .yScale = 1.7f / _ret, .alpha = 1.f}, {.time = 200});
    objayuda.closewindow3->alpha = 0;
    tw.to(*objayuda.closewindow3, {.alpha = 1.f}, {.time = 200, .delay = kCierreBloqueado});
    PlayBucleAyuda3();
    tmrayuda3 = c_.eng.timers().every(kBucle, [this] { ReiniciaBucleAyuda3(); }, gayuda);
    sonidoleccion = true;
    c_.sesion.juegodetenido = true;
    showFondoAyuda();
    gayuda3->visible = true;
}

// The level's clock and its stopwatch stand still while the overlay is open.
void Ayuda::pausarRelojes() { c_.sesion.relojes.retenerParaAyuda(); }

// ---- the overlay ----

void Ayuda::crearAyuda() {
    const float W = c_.perfil._W, H = c_.perfil._H;
    eng::Node& root = c_.eng.root();
    gayuda = &eng::newGroup(root);
    gayuda->name = "gayuda";
    gayuda->visible = false;
    abiertaDesde_ = c_.eng.now();
    cerrando_ = false;

    // the backdrop swallows every touch: the board cannot be played behind it
    eng::Node& velo = eng::newRect(*gayuda, c_.perfil.originX + c_.perfil._WT / 2, H / 2, c_.perfil._WT, H);
    velo.color = {0, 0, 0, 255};
    velo.alpha = 150.f / 255;
    velo.hitTestable = true;
    velo.onTouch = [](eng::Node&, const eng::TouchEvent&) { return true; };
    imagen(*gayuda, "caballopensando.png", 175, 168, 0.5f, 0.5f, W - 60, H - 78);

    // a speech bubble and its close button, the start of each of the two groups
    auto burbuja = [&](const char* nombre, float alto, float abajo, float xCierre, float yCierre, bool leccion) {
        eng::Node& g = eng::newGroup(*gayuda);
        g.name = nombre;
        imagen(g, "dialeg.png", 305, alto, 1, 1, 305, H - abajo);
        eng::Node& cierre = imagen(g, "closewindow.png", 45, 45, 0.5f, 0.5f, xCierre, yCierre);
        cierre.name = std::string("objayuda.closewindow") + (leccion ? "3" : "5");
        cierre.hitTestable = true;
        cierre.onTouch = [this, leccion](eng::Node&, const eng::TouchEvent& e) {
            return cerrar(e, leccion && c_.eng.now() - abiertaDesde_ < kCierreBloqueado);
        };
        return std::pair{&g, &cierre};
    };

    // the lesson, bottom to top
    std::tie(gayuda3, objayuda.closewindow3) = burbuja("gayuda3", 320, 130, W - 55, H - 430, true);
    objayuda.fondoanimacion = &imagen(*gayuda3, "fondoanim.png", 300, 276, 0.5f, 0.5f, W / 2 - 10, H - 305);
    objayuda.texto3 = &eng::newText(*gayuda3, c_.textos[Texto::ThinkInL], W / 2 - 10, H - 400, tamano(Elemento::AyudaPista, c_.datos.idioma));
    objayuda.texto3->name = "objayuda.texto3";
    objayuda.texto3->color = {0, 0, 0, 255};
    const float escala = 0.775f;
    objayuda.animacion3 = &cuadros(*gayuda3, {"anim5.png", "anim1.png", "anim2.png", "anim3.png", "anim4.png"}, 179,
                                   177, W / 2 - 80, H - 370);
    objayuda.elanim3 = &cuadros(*gayuda3, {"el1anim3.png", "el2anim3.png", "el3anim3.png", "el4anim3.png"}, 179, 177,
                                W / 2 - 80, H - 370);
    for (eng::Node* n : {objayuda.animacion3, objayuda.elanim3}) n->xScale = n->yScale = escala;
    objayuda.el1 = &cuadros(*gayuda3, {"l12.png", "l11.png"}, 106, 156, W / 2 - 60, H - 380);
    objayuda.el3 = &cuadros(*gayuda3, {"l32.png", "l31.png"}, 156, 156, W / 2 - 80, H - 420);
    // every loop starts by showing each picture's next frame: these start one before their first
    objayuda.animacion3->frame = 4;
    objayuda.el1->frame = objayuda.el3->frame = 1;
    objayuda.mano3 = &imagen(*gayuda3, "mano2.png", 112, 89, 0.5f, 0.5f, W / 2 + 130, H - 195);

    // the rule card
    std::tie(gayuda5, objayuda.closewindow5) = burbuja("gayuda5", 220, 135, W - 45, H - 337, false);
    objayuda.texto5 = &eng::newText(*gayuda5, c_.textos[Texto::HowToPlay], 35, H - 320, tamano(Elemento::AyudaRegla, c_.datos.idioma));
    objayuda.texto5->name = "objayuda.texto5";
    objayuda.texto5->color = {0, 0, 0, 255};
    objayuda.texto5->alpha = 0.8f;
    objayuda.texto5->anchorX = objayuda.texto5->anchorY = 0;
    objayuda.texto5->wrapWidth = 250;
    objayuda.texto5->align = eng::Align::Left;
}

void Ayuda::showFondoAyuda() {
    c_.sesion.juegodetenido = true;
    gayuda3->visible = false;
    gayuda->visible = true;
    gayuda->alpha = 0;
    c_.eng.tweens().to(*gayuda, {.alpha = 1.f}, {.time = 200});
}

// Both close buttons: on the touch's end the overlay fades out, then closes. A locked button
// (the lesson's first eight seconds) still claims the touch, so the backdrop's rule holds.
bool Ayuda::cerrar(const eng::TouchEvent& e, bool bloqueada) {
    if (e.phase != eng::Phase::Ended || bloqueada || cerrando_) return true;
    cerrando_ = true;
    c_.eng.tweens().to(*gayuda, {.alpha = 0.f}, {.time = 200, .onComplete = [this] { escondeayuda(); }});
    return true;
}

void Ayuda::escondeayuda() {
    if (!abierta()) return;
    c_.sesion._tmrayudaactivo = true;
    // A paused level stays halted, and its pause releases the clock when it resumes
    if (!c_.sesion.estaenpausa) c_.sesion.juegodetenido = false;
    sonidoleccion = false;
    c_.eng.timers().cancel(tmrayuda3);
    tmrayuda3 = 0;
    c_.sesion.relojes.soltarAyuda();
    borrarAyuda();
}

void Ayuda::borrarAyuda() {
    if (gayuda) gayuda->removeSelf();  // the lesson's timeline stops with its pictures
    gayuda = gayuda3 = gayuda5 = nullptr;
    objayuda = {};
    c_.eng.timers().cancel(tmrayuda3);
    tmrayuda3 = 0;
}

void Ayuda::ocultar() {
    if (gayuda) gayuda->visible = false;
}

void Ayuda::mostrar() {
    if (gayuda) gayuda->visible = true;
}

// ---- the lesson's loop ----

void Ayuda::ReiniciaBucleAyuda3() {
    if (c_.sesion.juegodetenido && abierta()) PlayBucleAyuda3();
}

void Ayuda::PlayBucleAyuda3() {
    auto& tw = c_.eng.tweens();
    ObjAyuda& o = objayuda;
    const float W = c_.perfil._W, H = c_.perfil._H;
    const eng::Props reposo{.x = W / 2 + 130, .y = H - 195};
    eng::Node& mano = *o.mano3;
    for (eng::Node* n : {o.animacion3, o.elanim3, o.el1, o.el3}) n->alpha = 0;
    for (eng::Node* n : {o.animacion3, o.el1, o.el3}) n->nextFrame();
    mano.alpha = 1;
    mano.x = *reposo.x;
    mano.y = *reposo.y;
    mano.rotation = 0;
    // The background breathes
    tw.to(*o.fondoanimacion, {.xScale = 1.8f / _ret, .yScale = 1.8f / _ret, .alpha = 1.f}, {.time = 3000, .delay = 200});
    tw.to(*o.fondoanimacion, {.xScale = 1.7f / _ret, .yScale = 1.7f / _ret, .alpha = 0.8f}, {.time = 3000, .delay = 3200});
    // a tap of the hand: a turn of 10 degrees, the step at its end, and back
    auto toque = [&](int en, std::function<void()> paso) {
        tw.to(mano, {.rotation = -10.f}, {.time = 150, .delay = en, .onComplete = std::move(paso)});
        tw.to(mano, {.rotation = 0.f}, {.time = 150, .delay = en + 150});
    };
    // The first L
    tw.to(*o.el1, {.alpha = 1.f}, {.time = 200, .delay = 500});
    tw.to(*o.el1, {.alpha = 0.f}, {.time = 100, .delay = 2500});
    tw.to(mano, {.x = W / 2 + 75, .y = H - 230}, {.time = 500, .delay = 500});
    toque(1000, [this] { nextel1(); });
    tw.to(mano, reposo, {.time = 600, .delay = 1300});
    // The second L
    tw.to(*o.el3, {.alpha = 1.f}, {.time = 200, .delay = 3000});
    tw.to(*o.el3, {.alpha = 0.f}, {.time = 100, .delay = 5000});
    tw.to(mano, {.x = W / 2 + 100, .y = H - 315}, {.time = 500, .delay = 3000});
    toque(3700, [this] { nextel3(); });
    tw.to(mano, reposo, {.time = 600, .delay = 4000});
    tw.to(*o.animacion3, {.alpha = 1.f}, {.time = 300, .delay = 5400});
    // Four jumps on the small board
    const eng::Vec2 destinos[] = {{W / 2 + 50, H - 235}, {W / 2 + 90, H - 315}, {W / 2 + 5, H - 275}, {W / 2 + 90, H - 235}};
    int en = 6200;
    for (const eng::Vec2 d : destinos) {
        tw.to(mano, {.x = d.x, .y = d.y}, {.time = 500, .delay = en});
        tw.to(*o.elanim3, {.alpha = 0.9f}, {.time = 100, .delay = en});
        tw.to(*o.elanim3, {.alpha = 0.f}, {.time = 150, .delay = en + 500});
        toque(en + 500, [this] { nextAyuda3(); });
        en += 700;
    }
    tw.to(mano, reposo, {.time = 600, .delay = 9100});
    // Tmrayuda3 runs the next loop
}

void Ayuda::sonidoPaso() {
    if (!sonidoleccion || !c_.sesion.juegodetenido) return;
    c_.play("mov.mp3");
    c_.acciones.sonidoCristal();
}

void Ayuda::nextmovimiento(eng::Node& forma) {
    sonidoPaso();
    forma.nextFrame();
}

void Ayuda::nextel1() {
    if (objayuda.el1) nextmovimiento(*objayuda.el1);
}

void Ayuda::nextel3() {
    if (objayuda.el3) nextmovimiento(*objayuda.el3);
}

void Ayuda::nextAyuda3() {
    if (!objayuda.animacion3) return;
    sonidoPaso();
    objayuda.animacion3->nextFrame();
    objayuda.elanim3->nextFrame();
}

// ---- what the run calls ----
}  // namespace zelmor
