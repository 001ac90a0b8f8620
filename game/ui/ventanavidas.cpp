// Building the lives window, its offers by delay and rule, the count-up of a purchase and its
// close, which hands back to the main menu.
#include "game/ui/ventanavidas.hpp"

#include "game/core/herrero.hpp"
#include "game/i18n/tamanos.hpp"
#include "game/core/numeros.hpp"
#include "game/promociones/promociones.hpp"
#include "game/shell/menu.hpp"
#include "game/ui/boton.hpp"
#include "game/ui/efectos.hpp"
#include "game/ui/velo.hpp"

namespace zelmor {

namespace {
// Runs the window that offers more horseshoes: the constructor builds it hidden, then abrir fades
// it in, puts the menu out and calls ofertas, which reads the store's prices and brings up the
// offers that apply one after another. Later calls to mostrar refresh the number and the
// countdown, while contar holds the number through `contando` as it plays a purchase. The timers
// belong to `capa`, so they end with it. tocarCerrar fades the window out, brings the menu back
// and ends in cerrarVidas.
const ColorLista kVerde{40, 140, 60};
constexpr float kAnchoOferta = 250, kAltoOferta = 48;

// The badge, the horseshoe and a count on the left of an offer; the offer's label stays right.
eng::Node& adornar(Boton& b, bool sinanuncios, const std::string& cuantas) {
    eng::Node& g = b.capa;
    if (sinanuncios) {
        eng::Node& badge = eng::newImage(g, "sinanuncios.png", 64, 64);
        badge.x = -kAnchoOferta / 2 + 4;
        badge.y = -kAltoOferta / 2 + 4;
        badge.xScale = badge.yScale = 0.5f;
    }
    eng::Node& h = eng::newImage(g, "herradura-icon.png", 100, 100);
    h.x = -kAnchoOferta / 2 + 35;
    h.xScale = h.yScale = 0.36f;
    eng::Node& t = eng::newText(g, cuantas, -kAnchoOferta / 2 + 80, 0, 24);
    t.fitWidth = 60;
    // The count is handed back because the pack's number changes with the store and the deluxe one
    // is restyled as a word.
    return t;
}
}  // namespace

VentanaVidas::VentanaVidas(const Contexto& c) : c_(c) {
    const float W = c_.perfil._W, H = c_.perfil._H;
    c_.capas.gvidasfijo->visible = true;
    capa = &eng::newGroup(*c_.capas.gvidasfijo);
    capa->name = "marcadorvidas";
    // The veil goes in first, so all that is added to `capa` after it lies above it and can still
    // be touched.
    newVelo(*capa, W, H, c_.perfil._WT, {0, 0, 0, 200});

    const std::string& idioma = c_.datos.idioma;
    titulo = &eng::newText(*capa, c_.textos[Texto::YouNeedHorseshoes], W / 2, 42, tamano(Elemento::TituloVidas, idioma));
    titulo->name = "marcadorvidas.titulo";
    titulo->fitWidth = W - 110;  // clear of the close button
    mensaje = &eng::newText(*capa, c_.textos[Texto::WaitForBlacksmith], W / 2, 100, tamano(Elemento::MensajeVidas, idioma));
    mensaje->wrapWidth = W - 50;
    mensaje->name = "marcadorvidas.mensaje";

    eng::Node& herradura = eng::newImage(*capa, "herradura-icon.png", 100, 100);
    herradura.x = W / 2 - 40;
    herradura.y = 162;
    herradura.xScale = herradura.yScale = 0.5f;
    eng::Node& por = eng::newText(*capa, "X", W / 2, 165, 22);
    por.color = {255, 215, 120, 255};
    contador = &eng::newText(*capa, std::to_string(c_.datos.vidas), W / 2 + 36, 162, 36);
    contador->name = "marcadorvidas.contador";
    contador->fitWidth = 90;
    cuentaatras = &eng::newText(*capa, c_.sesion.cuentaatras, W / 2, 200, 20);
    cuentaatras->name = "marcadorvidas.cuentaatras";
    cuentaatras->color = {255, 230, 170, 255};

    // The offers, top to bottom.
    float y = 240;
    const auto oferta = [&](float yo, const std::string& texto, float tam, std::optional<int> estilo) {
        return std::make_unique<Boton>(c_, *capa, OpcionesBoton{.x = W / 2, .y = yo, .ancho = kAnchoOferta,
                                                                .alto = kAltoOferta, .texto = texto, .tam = tam,
                                                                .fondo = kVerde, .estilo = estilo});
    };
    botonpack = oferta(y, c_.textos[Texto::BuyNow], 24, std::nullopt);
    tamanopack = &adornar(*botonpack, true, std::to_string(c_.edicion._vidaspack));
    tamanopack->name = "marcadorvidas.tamanopack";
    // Each offer has a fixed place 56 units below the last (240, 296, 352), so one that is not
    // shown leaves its gap and the others do not move.
    botondeluxe = oferta(y += 56, "", 24, 3);
    eng::Node& ilimitado = adornar(*botondeluxe, true, c_.textos[Texto::Unlimited]);
    ilimitado.fontSize = tamano(Elemento::IlimitadoVidas, idioma);
    // from just right of the horseshoe, shrunk as needed to keep clear of the price or the logo
    ilimitado.anchorX = 0;
    ilimitado.align = eng::Align::Left;
    ilimitado.x = -kAnchoOferta / 2 + 56;
    // The word runs from -69 to 35 at most. The price, 76 wide around 81, starts at 43, so the two
    // never meet.
    ilimitado.fitWidth = 104;
    logodeluxe = &eng::newImage(botondeluxe->capa, "zelmor-deluxe.png", 174.51f, 63);
    logodeluxe->x = kAnchoOferta / 2 - 44;
    logodeluxe->xScale = logodeluxe->yScale = 0.45f;
    botonrate = oferta(y += 56, c_.textos[Texto::WriteReview], 22, 3);
    adornar(*botonrate, false, "5");
    // The count is at most 60 wide around -45 and ends at -15, just where a label 120 wide around
    // 45 begins. The shadow takes the same values as its text, or the two would part. The deluxe
    // button gets its own values after the loop.
    for (Boton* b : {botonpack.get(), botondeluxe.get(), botonrate.get()}) {
        b->texto->x = b->sombra->x = 45;
        b->texto->fitWidth = b->sombra->fitWidth = kAnchoOferta - 130;
    }
    botondeluxe->texto->x = botondeluxe->sombra->x = kAnchoOferta / 2 - 44;
    botondeluxe->texto->fitWidth = botondeluxe->sombra->fitWidth = 76;
    botonpack->capa.name = "marcadorvidas.botonpack";
    botondeluxe->capa.name = "marcadorvidas.botondeluxe";
    botonrate->capa.name = "marcadorvidas.botonrate";
    // The purchase starts when the finger lifts; the other phases are taken too, so the touch goes
    // no further.
    botonpack->touch = [this](Boton&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended && botonpack->capa.visible) tocarPack();
        return true;
    };
    botondeluxe->touch = [this](Boton&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended && botondeluxe->capa.visible)
            c_.pantallas.promociones->showbannerdeluxe(c_.tienda.preciodeluxe);
        return true;
    };
    botonrate->touch = [this](Boton&, const eng::TouchEvent& e) {
        // one question for a quick double tap: the network's answer takes a moment
        if (e.phase == eng::Phase::Ended && botonrate->capa.visible && !c_.sesion.pulsoboton) {
            c_.acciones.botonpulsado();
            c_.pantallas.promociones->RateUs();
        }
        return true;
    };

    // The tired horse, with the Christmas hat in December on long screens.
    caballo = &eng::newFrames(*capa, {"caballocansado1.png", "caballocansado2.png"}, 160, 150);
    caballo->x = W / 2;
    caballo->y = H - 52;
    caballo->xScale = caballo->yScale = 0.65f;
    caballo->name = "marcadorvidas.caballo";
    if (c_.perfil.navidad && c_.perfil.device_alargado) {
        eng::Node& gorro = eng::newImage(*capa, "santaclaushat.png", 100, 90);
        gorro.x = W / 2 + 30;
        gorro.y = H - 95;
        gorro.xScale = gorro.yScale = 0.45f;
    gorro.x = W / 2 + 20;
        gorro.name = "marcadorvidas.gorro";
    }

    cerrar = &eng::newImage(*capa, "closewindow.png", 45, 45);
    cerrar->x = W - 26;
    cerrar->y = 26;
    cerrar->name = "marcadorvidas.cerrar";
    cerrar->hitTestable = true;
    cerrar->onTouch = [this](eng::Node&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended) tocarCerrar();
        return true;
    };

    // The layer is already visible, but the window waits for abrir.
    capa->visible = false;
}

VentanaVidas::~VentanaVidas() {
    // The buttons go while the group that holds their nodes still exists; removing `capa` then
    // takes the remaining nodes and the pending timers.
    botonpack.reset();
    botondeluxe.reset();
    botonrate.reset();
    capa->removeSelf();
    c_.capas.gvidasfijo->visible = false;
}

void VentanaVidas::abrir() {
    auto& timers = c_.eng.timers();
    // sounds: the horse, the game over, then the blacksmith at work
    c_.play("horse.mp3");
    timers.after(550, [c = c_] { c.play("gameover2.mp3"); }, capa);
    timers.after(2500, [c = c_] { c.acciones.sonidoherrero(); }, capa);
    // the window in, the menu and the churches out
    capa->visible = true;
    c_.eng.from(*capa, {.alpha = 0.f}, {.time = 500});
    // This tween belongs to the menu and not to `capa`, so its callback keeps a copy of the
    // context and does not need the window. The opacity returns to 1 only once the menu is hidden,
    // so it does not flash and is not left transparent for its next showing.
    c_.eng.to(*c_.capas.gmenu, {.alpha = 0.f}, {.time = 100, .delay = 100, .onComplete = [c = c_] {
                 c.capas.gmenu->visible = false;
                 c.capas.gmenu->alpha = 1;
             }});
    c_.acciones.ocultarIglesias(50);
    contador->text = std::to_string(c_.datos.vidas);
    ofertas();
    // the close button sleeps, so that a hurried tap does not skip the offers
    cerrar->alpha = 0;
    timers.after(kCerrarInactivo, [this] {
        // Taps count from the start of the 200 ms fade, not from its end.
        cerrable = true;
        c_.eng.to(*cerrar, {.alpha = 1.f}, {.time = 200});
    }, capa);
    // the tired horse blinks now and then
    timers.every(800, [this] {
        // One chance in four every 800 ms gives a change about every 3.2 seconds, at uneven
        // moments.
        if (c_.random(1, 4) == 1) caballo->nextFrame();
    }, capa);
}

void VentanaVidas::ofertas() {
    Tienda& t = c_.tienda;
    // prices: the store's when it knows them
    t.preciodeluxe = "";
    t.actualizarPreciodeluxe();
    std::string etiqueta = c_.textos[Texto::BuyNow];
    float tam = 24;
    const bool conocepack = t.conoce(t.productos.horseshoes);
    if (conocepack) {
        tamanopack->text = presentarnumero(t.unidadesHerraduras());
        etiqueta = t.InformaciondelProducto(t.productos.horseshoes).localizedPrice;
        tam = 28;
    } else {
        // Both branches set number, label and size, so nothing is left over from an earlier
        // opening with other store data.
        tamanopack->text = std::to_string(c_.edicion._vidaspack);
    }
    botonpack->cambiarTexto(etiqueta);
    botonpack->texto->fontSize = botonpack->sombra->fontSize = tam;
    botondeluxe->cambiarTexto(t.preciodeluxe);
    logodeluxe->visible = t.preciodeluxe.empty();

    // On phones the pack shows even without a known price, elsewhere only with one. It is dropped
    // when its label equals the deluxe price: with both at 4.99, only the unlimited offer is left.
    const bool pack = (c_.edicion.isiOs || c_.edicion.isAndroid || conocepack) && etiqueta != t.preciodeluxe;
    // Both limits are strict: a `rate` of 80, or horseshoes spent just equal to the threshold,
    // shows no review offer.
    const bool rate = c_.datos.rate < 80 && c_.datos.herradurasgastadas > c_.edicion.herradurasgastadaspararateus;
    struct Oferta {
        Boton* boton;
        bool mostrar;
        int retraso;  // ms after the opening
    };
    const Oferta lista[] = {{botonpack.get(), pack, 1000}, {botondeluxe.get(), true, 1500}, {botonrate.get(), rate, 2000}};
    for (const Oferta& o : lista) {
        Boton* b = o.boton;
        // Hidden before the test, so an offer that no longer applies does not stay up from an
        // earlier call.
        b->capa.visible = false;
        if (!o.mostrar) continue;
        // The button's pointer is copied, since `lista` and `o` are gone by the time the timer
        // fires.
        c_.eng.timers().after(o.retraso, [this, b] {
            b->capa.visible = true;
            c_.eng.from(b->capa, {.alpha = 0.f}, {.time = 100});
        }, capa);
    }
}

void VentanaVidas::mostrar(int vidas, const std::string& cuenta) {
    // During a count-up the number belongs to contar; writing the new total here would give away
    // the end of the count.
    if (!contando) contador->text = std::to_string(vidas);
    cuentaatras->text = cuenta;
}

void VentanaVidas::contar(long long viejo, int n) {
    auto& timers = c_.eng.timers();
    // An earlier fade still running would fight the new one over the opacity. The message is fully
    // in 2.2 seconds after the call.
    c_.eng.tweens().cancelAll(*cuentaatras);
    cuentaatras->alpha = 0;
    cuentaatras->text = c_.textos[Texto::FullOfHorseshoes];
    c_.eng.to(*cuentaatras, {.alpha = 1.f}, {.time = 200, .delay = 2000});
    const Conteo c = pasosConteo(n);
    // Set before the timer starts, so a mostrar that comes before the first step cannot change the
    // number either.
    contando = true;
    // Shared, so that the step number outlives this call and carries over from one tick to the
    // next. With 11 `pasos` the timer runs 10 times, `k` goes from 1 to 10, and the tick at 10
    // frees the number for mostrar.
    auto k = std::make_shared<int>(0);
    timers.start(c.cada, c.pasos - 1, [this, viejo, n, c, k] {
        ++*k;
        contador->text = std::to_string(valorConteo(viejo, n, c.pasos, *k));
        c_.acciones.sonidoCristal();
        if (c_.pantallas.destellos)
            for (int i = 0; i < 3; ++i) c_.pantallas.destellos->showDestello(contador->x, contador->y);
        if (*k >= c.pasos - 1) contando = false;
    }, capa);
}

void VentanaVidas::tocarPack() {
    // one purchase for a quick double tap: the store's sheet takes a moment to come up
    if (c_.sesion.pulsoboton) return;
    c_.acciones.botonpulsado();
    c_.tienda.comprarHerraduras();
}

void VentanaVidas::tocarCerrar() {
    // Nothing happens while the button sleeps or the menu is still fading out behind the window.
    // Clearing `cerrable` next makes a second tap during the closing fade do nothing.
    if (!cerrable || c_.capas.gmenu->visible) return;
    cerrable = false;
    c_.acciones.sonidoCristal();
    c_.acciones.mostrarIglesias();
    // Only a count above the cap hides the banner; exactly at the cap it is left alone.
    if (c_.datos.vidas > c_.datos.topevidas) c_.acciones.ocultarbanner2();
    // cerrarVidas runs when the fade ends, about 400 ms after the tap, while the menu and the
    // promotions are called at once, so the menu comes back under the fading window.
    c_.eng.to(*capa, {.alpha = 0.f}, {.time = 300, .delay = 100, .onComplete = [c = c_] { c.acciones.cerrarVidas(); }});
    c_.pantallas.menu->mostrarmenu(false);
    c_.pantallas.promociones->alCerrarVidas();
}

}  // namespace zelmor
