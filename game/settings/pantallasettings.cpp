// Building the settings screen, its controls and its close.
#include "game/settings/pantallasettings.hpp"

#include "game/i18n/idiomas.hpp"
#include "game/i18n/tamanos.hpp"
#include "game/promociones/promociones.hpp"
#include "game/shell/menu.hpp"
#include "game/ui/boton.hpp"
#include "game/ui/encajar.hpp"
#include "game/ui/pausa.hpp"

namespace zelmor {

namespace {
// Builds the settings panel on a layer of its own and wires its buttons to handlers on this
// object. A language arrow goes through cambiarIdioma to gotraducir, which switches the whole
// game's texts before this screen rereads its own. cerrar hands control back to the menu at once,
// while the layer fades and a timer then destroys the screen, so the object outlives the call that
// closes it.
constexpr float kAnchoPanel = 300, kAltoPanel = 460;
const ColorLista kAzul{18, 80, 173};
}  // namespace

PantallaSettings::PantallaSettings(const Contexto& c) : c_(c) {
    const float W = c_.perfil._W;
    capa = &eng::newGroup(*c_.capas.gsettingsfijo);
    capa->name = "objsettings";
    // Set before the chooser is built, as the name shown there is read from listaidiomas at
    // ididioma - 1.
    ididioma = posicionIdioma(c_.datos.idioma);

    eng::Node& panel = eng::newRoundedRect(*capa, W / 2, 10 + kAltoPanel / 2, kAnchoPanel, kAltoPanel, 12);
    panel.color = {18, 80, 173, 80};
    titulo = &eng::newText(*capa, c_.textos[Texto::Settings], W / 2, 45, 42);
    titulo->name = "objsettings.titulo";

    // The credit line near the bottom edge; the credit's own words stay hidden.
    eng::Node& signo = eng::newText(*capa, "\xC2\xA9", W / 2 - 110, 452, 37);
    signo.color = {255, 255, 255, 255};
    eng::Node& web = eng::newText(*capa, c_.promo.webcreditos, W / 2 + 12, 452, 18);
    web.color = {255, 255, 255, 255};
    web.fitWidth = kAnchoPanel - 80;
    idea = &eng::newText(*capa, c_.textos[Texto::OriginalIdea], W / 2, 425, 24);
    idea->visible = false;

    // Any value other than 1 shows the switch as off; the second icon is the opposite one.
    const bool encendido = c_.sesion.sonidoactivo == 1;
    botonsonido = std::make_unique<Boton>(
        c_, *capa,
        OpcionesBoton{.x = W / 2, .y = 120, .ancho = 100, .alto = 60, .radio = 12, .estilo = 5,
                      .icono = Icono{encendido ? "sound_on.png" : "sound_off.png", 55, 55, 1, 1},
                      .icono2 = encendido ? "sound_off.png" : "sound_on.png"});
    botonsonido->capa.name = "objsettings.botonsonido";
    botonsonido->touch = [this](Boton&, const eng::TouchEvent& e) {
        // Acts when the touch begins, while the other buttons here wait for its end. The pause
        // screen does the switching, so objpausa has to exist by then.
        if (e.phase == eng::Phase::Began) c_.pantallas.objpausa->cambiarsonido();
        return true;
    };

    botonclose = std::make_unique<Boton>(c_, *capa,
                                         OpcionesBoton{.x = W / 2, .y = 404, .ancho = 140, .alto = altobotones,
                                                       .texto = c_.textos[Texto::Ok], .tam = 30, .radio = 8});
    botonclose->capa.name = "objsettings.botonclose";
    botonclose->touch = [this](Boton&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended) cerrar();
        return true;
    };

    // One row below the language chooser: 200 + 68 = 268. The game network's button goes a row
    // lower still, at 336.
    const float yadsfree = yprimerboton + separacionentrebot;
    // Only the deluxe button has a text; the free one is a picture. That is why traducirsettings
    // touches this button in the deluxe edition alone.
    if (c_.edicion.isdeluxe()) {
        botonadsfree = std::make_unique<Boton>(
            c_, *capa, OpcionesBoton{.x = W / 2, .y = yadsfree, .ancho = 280, .alto = 40, .texto = c_.textos[Texto::WriteReview], .radio = 8, .estilo = 3});
    } else {
        botonadsfree = std::make_unique<Boton>(
            c_, *capa,
            OpcionesBoton{.x = W / 2, .y = yadsfree, .ancho = 280, .alto = 52, .radio = 8, .estilo = 3,
                          .icono = Icono{"zelmor-deluxe.png", 174.51f, 63, 1, 1}});
        botonadsfree->animar();
    }
    botonadsfree->capa.name = "objsettings.botonadsfree";
    botonadsfree->touch = [this](Boton&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended) tocarAdsfree();
        return true;
    };

    botongamecenter = std::make_unique<Boton>(
        c_, *capa,
        OpcionesBoton{.x = W / 2, .y = yadsfree + separacionentrebot, .ancho = 240, .alto = altobotones,
                      .texto = c_.ajustes.nombregamecenter, .tam = 30, .radio = 8, .estilo = 4});
    botongamecenter->capa.name = "objsettings.botongamecenter";
    // Hidden on Amazon instead of left out, so botongamecenter is set in either case.
    botongamecenter->capa.visible = !c_.edicion.isAmazon;
    botongamecenter->touch = [this](Boton&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended) tocarGamecenter();
        return true;
    };

    // The language chooser: the board, the name over its dark copy, the two arrows.
    eng::Node& tablon = eng::newImage(*capa, "botontablon2.png", 210, 56);
    tablon.x = W / 2;
    tablon.y = yprimerboton - 2;
    const std::string& nombre = c_.listaidiomas[size_t(ididioma - 1)];
    // The dark copy sits one unit right of and below the white name, and takes the same text and
    // width limit, so the two stay matched.
    textoidiomas = &eng::newText(*capa, nombre, W / 2 + 1, yprimerboton - 3, 30);
    textoidiomas->color = {0, 0, 0, 255};
    textoidiomas->name = "objsettings.textoidiomas";
    textoidioma = &eng::newText(*capa, nombre, W / 2, yprimerboton - 4, 30);
    textoidioma->color = {255, 255, 255, 255};
    textoidioma->name = "objsettings.textoidioma";
    textoidioma->fitWidth = textoidiomas->fitWidth = 130;
    const auto flecha = [&](const char* t, float x, int paso) {
        auto b = std::make_unique<Boton>(c_, *capa,
                                         OpcionesBoton{.x = x, .y = yprimerboton - 2, .ancho = 45, .alto = 52, .texto = t,
                                                       .tam = 60, .radio = 8, .estilo = 2});
        // paso is captured by value because the handler runs long after this call has returned.
        b->touch = [this, paso](Boton&, const eng::TouchEvent& e) {
            if (e.phase == eng::Phase::Ended) cambiarIdioma(paso);
            return true;
        };
        return b;
    };
    botonidiomaback = flecha("<", W / 2 - 95, -1);
    botonidiomafront = flecha(">", W / 2 + 95, 1);
    botonidiomaback->capa.name = "objsettings.botonidiomaback";
    botonidiomafront->capa.name = "objsettings.botonidiomafront";

    capa->alpha = 0;
    // Comes last, as it writes to the title, the buttons and the chooser made above, and replaces
    // the credit's provisional size of 24.
    traducirsettings();
}

PantallaSettings::~PantallaSettings() {
    // The buttons go before the layer they were built on. Left to the unique_ptr members, they
    // would be destroyed after this body, with the layer already removed.
    botonsonido.reset();
    botonidiomaback.reset();
    botonidiomafront.reset();
    botonadsfree.reset();
    botongamecenter.reset();
    botonclose.reset();
    capa->removeSelf();
}

void PantallaSettings::traducirsettings() {
    titulo->text = c_.textos[Texto::Settings];
    encajar(*titulo, kAnchoPanel - 20);
    botonclose->cambiarTexto(c_.textos[Texto::Ok]);
    if (c_.edicion.isdeluxe()) {
        botonadsfree->cambiarTexto(c_.textos[Texto::WriteReview]);
        botonadsfree->tamTextoMenos(tamano(Elemento::BotonReview, c_.datos.idioma));
        // Label and shadow share one limit, 260 inside a button 280 wide.
        botonadsfree->texto->fitWidth = botonadsfree->sombra->fitWidth = 260;
    }
    idea->text = c_.textos[Texto::OriginalIdea];
    idea->fontSize = tamano(Elemento::CreditoAjustes, c_.datos.idioma);
    const std::string& nombre = c_.listaidiomas[size_t(ididioma - 1)];
    textoidioma->text = textoidiomas->text = nombre;
}

// One step along the sixteen languages, round from the last to the first and back.
void PantallaSettings::cambiarIdioma(int paso) {
    const int n = int(codigosidiomas.size());
    // Works from zero and adds n before the remainder, because % in C++ keeps a negative sign.
    // With 16 languages, back from 1 gives (0 - 1 + 16) % 16 + 1 = 16, and forward from 16 gives
    // (15 + 1 + 16) % 16 + 1 = 1.
    ididioma = (ididioma - 1 + paso + n) % n + 1;
    gotraducir(codigosidiomas[size_t(ididioma - 1)]);
}

void PantallaSettings::gotraducir(const std::string& code) {
    // Must precede traducirsettings, which only copies what the vocabulary holds at that moment.
    c_.acciones.traducir(code);
    traducirsettings();
    c_.acciones.saveJugadores();
    c_.banderas.rankingactualizado = false;
}

void PantallaSettings::tocarAdsfree() {
    if (c_.edicion.isdeluxe()) {
        c_.eng.services().links().open(c_.ajustes.linkvotar, {});
        return;
    }
    // Asked for first, since the banner is given preciodeluxe as it stands at the call.
    c_.tienda.actualizarPreciodeluxe();
    c_.pantallas.promociones->showbannerdeluxe(c_.tienda.preciodeluxe);
}

void PantallaSettings::tocarGamecenter() {
    // Players other than the first get a notice in place of the online ranking; its answer is
    // ignored.
    if (c_.datos.jugadorseleccionado == 1) c_.redjuego.verRankingOnline();
    else c_.eng.platform().alert("", c_.textos[Texto::OnlyForPlayer1], {c_.textos[Texto::Ok]}, [](int) {});
}

void PantallaSettings::cerrar() {
    // The Ok button still exists during the fade, and a second tap would start the close and the
    // save again.
    if (cerrando) return;
    cerrando = true;
    c_.acciones.mostrarIglesias();
    // A tween still running on the layer could otherwise go on changing its alpha against the
    // fade-out.
    c_.eng.tweens().cancelAll(*capa);
    // removed once faded, unless a new screen has taken its place meanwhile
    c_.eng.to(*capa, {.alpha = 0.f}, {.time = 100, .onComplete = [c = c_, yo = this] {
                 // The timer keeps the screen from being destroyed inside the callback of its own
                 // layer's tween. The lambda works from a copied context, and yo is only compared,
                 // never dereferenced, as that screen may be gone by then.
                 c.eng.timers().after(0, [&pantallas = c.pantallas, yo] {
                     if (pantallas.objsettings.get() == yo) pantallas.objsettings.reset();
                 });
             }});
    c_.pantallas.menu->volverDeSettings();
    c_.sesion.pulsosettings = false;
    c_.acciones.saveJugadores();
}

}  // namespace zelmor
