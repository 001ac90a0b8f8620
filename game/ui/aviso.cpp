// Building the alert screen and laying out each alert on it.
#include "game/ui/aviso.hpp"

#include <algorithm>

#include "game/ui/boton.hpp"
#include "game/ui/encajar.hpp"
#include "game/ui/velo.hpp"

namespace zelmor {

namespace {
constexpr float kAnchoPanel = 290;
constexpr float kAnchoTexto = kAnchoPanel - 40;
constexpr float kAnchoBoton = 120, kAltoBoton = 46, kSeparacion = 72;
constexpr float kMargen = 22;     // above the title and below the planks
constexpr float kEntreLineas = 18;  // between title, message and planks
}  // namespace

Aviso::Aviso(const Contexto& c) : c_(c) {
    const float W = c_.perfil._W, H = c_.perfil._H;
    capa = &eng::newGroup(c_.eng.root());
    capa->name = "aviso";

    // The veil darkens and takes every touch, so nothing beneath answers while the alert is up.
    velo = &newVelo(*capa, W, H, c_.perfil._WT, {0, 0, 0, 110});
    velo->name = "aviso.velo";

    // The pause screen's panel, more opaque: here it lies over another screen, not the scenery.
    panel = &eng::newRoundedRect(*capa, W / 2, H / 2, kAnchoPanel, 200, 12);
    panel->color = {18, 80, 173, 240};
    panel->strokeWidth = 2;
    panel->strokeColor = {243, 239, 230, 150};
    titulo = &eng::newText(*capa, "", W / 2, 0, 36);
    titulo->name = "aviso.titulo";
    mensaje = &eng::newText(*capa, "", W / 2, 0, 24);
    mensaje->name = "aviso.mensaje";
    mensaje->wrapWidth = kAnchoTexto;

    boton1 = std::make_unique<Boton>(
        c_, *capa, OpcionesBoton{.x = W / 2 - kSeparacion, .ancho = kAnchoBoton, .alto = kAltoBoton, .estilo = 2});
    boton2 = std::make_unique<Boton>(
        c_, *capa, OpcionesBoton{.x = W / 2 + kSeparacion, .ancho = kAnchoBoton, .alto = kAltoBoton, .estilo = 2});
    boton1->capa.name = "aviso.boton1";
    boton2->capa.name = "aviso.boton2";
    // A plank answers when the finger lifts over it, as every button of the game does.
    boton1->touch = [this](Boton&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended && pressed) pressed(1);
        return true;
    };
    boton2->touch = [this](Boton&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended && pressed) pressed(2);
        return true;
    };

    capa->visible = false;
    c_.eng.platform().setAlertView(this);
}

Aviso::~Aviso() { c_.eng.platform().setAlertView(nullptr); }

void Aviso::show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons) {
    const float W = c_.perfil._W;
    titulo->text = title;
    titulo->visible = !title.empty();
    encajar(*titulo, kAnchoTexto);
    mensaje->text = message;
    mensaje->visible = !message.empty();

    // Top to bottom: the title, the message, the planks; the panel holds them, in the middle.
    const float altoTitulo = titulo->visible ? titulo->contentSize().y * titulo->yScale : 0;
    const float altoMensaje = mensaje->visible ? mensaje->contentSize().y : 0;
    const float altoPlancha = 1.2f * kAltoBoton + 8;
    const float huecos = float(int(titulo->visible) + int(mensaje->visible)) * kEntreLineas;
    const float alto = std::max(140.f, 2 * kMargen + altoTitulo + altoMensaje + altoPlancha + huecos);
    const float arriba = c_.perfil._H / 2 - 20 - alto / 2;
    panel->y = arriba + alto / 2;
    panel->height = alto;
    float y = arriba + kMargen;
    titulo->y = y + altoTitulo / 2;
    if (titulo->visible) y += altoTitulo + kEntreLineas;
    mensaje->y = y + altoMensaje / 2;
    const float yBotones = arriba + alto - kMargen - altoPlancha / 2;

    const bool dos = buttons.size() > 1;
    boton1->cambiarTexto(buttons.empty() ? "OK" : buttons[0]);
    boton1->aumentarTamTexto();
    encajar(*boton1->texto, kAnchoBoton - 10);
    encajar(*boton1->sombra, kAnchoBoton - 10);
    boton1->capa.x = dos ? W / 2 - kSeparacion : W / 2;
    boton1->capa.y = yBotones;
    boton2->capa.visible = dos;
    if (dos) {
        boton2->cambiarTexto(buttons[1]);
        boton2->aumentarTamTexto();
        encajar(*boton2->texto, kAnchoBoton - 10);
        encajar(*boton2->sombra, kAnchoBoton - 10);
        boton2->capa.y = yBotones;
    }

    c_.eng.root().insert(*capa);  // in front of every screen, also those built after it
    capa->visible = true;
}

void Aviso::hide() { capa->visible = false; }

}  // namespace zelmor
