// Building the try-again screen, the knight's float, the retry's flight, the close and the
// count-up of bought credits.
#include "game/ui/reintentar.hpp"

#include "game/board/tablero.hpp"
#include "game/core/herrero.hpp"
#include "game/i18n/tamanos.hpp"
#include "game/core/numeros.hpp"
#include "game/ui/boton.hpp"
#include "game/ui/efectos.hpp"
#include "game/ui/felicidades.hpp"
#include "game/ui/velo.hpp"

namespace zelmor {

namespace {
// Builds the try-again screen hidden and picks its face on opening: a plain retry when credits
// remain, an offer when the store has products, or just the close when it has none. The store's
// `retrylibre` guards both the button and the close: an accepted tap clears it, and nothing here
// sets it again, so the rest of the game must free it. Spending a credit sends the knight's twin
// flying and then repeats the level; a purchase returns through `comprados`, which restores the
// button and counts the credits up.
const ColorLista kVerde{40, 140, 60};
constexpr float kEscalaCaballo = 0.8f;
}  // namespace

PantallaReintentar::PantallaReintentar(const Contexto& c) : c_(c) {
    const float W = c_.perfil._W, H = c_.perfil._H;
    capa = &eng::newGroup(*c_.capas.greintentarfijo);
    capa->name = "marcadorretry";
    newVelo(*capa, W, H, c_.perfil._WT, {18, 80, 173, 220});
    rayos = std::make_unique<Felicidades>(c_, *capa, W / 2, 0, 0.5f);

    const std::pair<const char*, eng::Vec2> nubesdonde[] = {
        {"nube1.png", {W * 0.2f, H * 0.30f}}, {"nube2.png", {W * 0.85f, H * 0.42f}},
        {"nube1.png", {W * 0.1f, H * 0.55f}}, {"nube2.png", {W / 2, H * 0.62f}}};
    for (size_t i = 0; i < 4; ++i) {
        nubes[i] = &eng::newImage(*capa, nubesdonde[i].first, 500, 222);
        nubes[i]->x = nubesdonde[i].second.x;
        nubes[i]->y = nubesdonde[i].second.y;
        nubes[i]->xScale = nubes[i]->yScale = 0.45f;
        nubes[i]->alpha = 0.8f;
    }

    instruccion = &eng::newText(*capa, c_.textos[Texto::RetryThisLevel], W / 2, 70, tamano(Elemento::PreguntaReintento, c_.datos.idioma));
    instruccion->wrapWidth = W - 70;
    instruccion->name = "marcadorretry.instruccion";

    caballo = &eng::newFrames(*capa, {"resucitado2.png", "resucitado1.png"}, 200, 200);
    caballo->x = W / 2;
    caballo->y = H * 0.45f;
    caballo->xScale = caballo->yScale = kEscalaCaballo;
    caballo->name = "marcadorretry.caballo";
    gemelo = &eng::newFrames(*capa, {"resucitado2.png", "resucitado1.png"}, 200, 200);
    gemelo->visible = false;
    gemelo->alpha = 0.8f;
    gemelo->rotation = 5;
    gemelo->name = "marcadorretry.gemelo";

    eng::Node& por = eng::newText(*capa, "X", W / 2 - 18, H * 0.45f + 150, 22);
    por.color = {255, 230, 140, 255};
    contador = &eng::newText(*capa, std::to_string(c_.datos.vidasretry), W / 2 + 18, H * 0.45f + 148, 30);
    contador->fitWidth = 80;
    contador->name = "marcadorretry.contador";

    cerrar = &eng::newImage(*capa, "closewindow.png", 45, 45);
    cerrar->x = 28;
    cerrar->y = 28;
    cerrar->name = "marcadorretry.cerrar";
    cerrar->hitTestable = true;
    cerrar->onTouch = [this](eng::Node&, const eng::TouchEvent& e) {
        // Visibility is tested on release because the retry's flight and a purchase both hide the
        // close, and a finger already down on it must then do nothing.
        if (e.phase == eng::Phase::Ended && cerrar->visible) tocarCerrar();
        return true;
    };

    // The button and the red band share this height; `abrir` hides the button when it shows the
    // band.
    const float yboton = H - 70;
    botonretry = std::make_unique<Boton>(
        c_, *capa, OpcionesBoton{.x = W / 2, .y = yboton, .ancho = 220, .alto = 56, .texto = c_.textos[Texto::TryAgain], .fondo = kVerde});
    // The table gives an amount to take off the text size, so 0 leaves the button as built.
    if (const float menos = tamano(Elemento::BotonReintento, c_.datos.idioma); menos > 0) botonretry->disminuirTamTexto(menos);
    botonretry->capa.name = "marcadorretry.botonretry";
    botonretry->touch = [this](Boton&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended) tocarRetry();
        return true;
    };

    // A child of the button's group, so the offer pulses along with the button and is hidden with
    // it.
    grupocompra = &eng::newGroup(botonretry->capa);
    grupocompra->name = "marcadorretry.grupocompra";
    if (!c_.edicion.unlimited) {
        eng::Node& badge = eng::newImage(*grupocompra, "sinanuncios.png", 64, 64);
        badge.x = -100;
        badge.y = -24;
        badge.xScale = badge.yScale = 0.5f;
    }
    eng::Node& angel = eng::newImage(*grupocompra, "resucitado3.png", 64, 64);
    angel.x = -70;
    angel.xScale = angel.yScale = 0.7f;
    tamanopack = &eng::newText(*grupocompra, std::to_string(c_.edicion._retrypack), -25, 0, 26);
    tamanopack->fitWidth = 50;
    precio = &eng::newText(*grupocompra, c_.textos[Texto::BuyNow], 50, 0, 24);
    precio->fitWidth = 100;
    precio->name = "marcadorretry.precio";

    sinconexion = &eng::newGroup(*capa);
    sinconexion->name = "marcadorretry.sinconexion";
    eng::Node& banda = eng::newRect(*sinconexion, W / 2, yboton, c_.perfil._WT * 2, 50);
    banda.color = {170, 20, 30, 230};
    eng::Node& aviso = eng::newText(*sinconexion, c_.textos[Texto::PurchasesUnavailable], W / 2, yboton, 20);
    aviso.fitWidth = W - 20;

    capa->visible = false;
    animarRetry();
}

// The two stored timers stop first because their callbacks use this object; the button and the
// rays then go before the layer they were built in.
PantallaReintentar::~PantallaReintentar() {
    desanimarRetry();
    c_.eng.timers().cancel(tmrpulso_);
    botonretry.reset();
    rayos.reset();
    capa->removeSelf();
}

void PantallaReintentar::abrir() {
    Tienda& t = c_.tienda;
    contador->text = presentarnumero(c_.datos.vidasretry);
    const bool concreditos = c_.datos.vidasretry > 0;
    grupocompra->visible = false;
    sinconexion->visible = false;
    if (!concreditos) {
        const bool conoce = t.conoce(t.productos.tryagain);
        tamanopack->text = presentarnumero(t.unidadesReintentos());
        precio->text = conoce ? t.InformaciondelProducto(t.productos.tryagain).localizedPrice : c_.textos[Texto::BuyNow];
        // Any product in the list is enough for the offer; if the store does not know this one,
        // the price keeps the plain "buy now" text.
        if (!t.ProductosValidos.empty()) {
            botonretry->cambiarTexto("");
            grupocompra->visible = true;
        } else {
            // only the close acts
            botonretry->capa.visible = false;
            sinconexion->visible = true;
        }
    }
    capa->visible = true;
    // The fade runs from 0 up to the alpha the layer has at this moment.
    c_.eng.from(*capa, {.alpha = 0.f}, {.time = 1500});
    c_.acciones.transicionconnubes(0.3f, 1000);
    c_.play("arpa4.mp3");
    // the retry button sparkles and pulses
    botonretry->animar();
    // One pulse fills the period exactly: 600 ms up to 1.06 and 600 ms back make 1200, so pulses
    // follow each other without overlapping.
    tmrpulso_ = c_.eng.timers().every(1200, [this] {
        auto& tw = c_.eng.tweens();
        tw.to(botonretry->capa, {.xScale = 1.06f, .yScale = 1.06f}, {.time = 600});
        tw.to(botonretry->capa, {.xScale = 1.f, .yScale = 1.f}, {.time = 600, .delay = 600});
    }, capa);
}

// Cancelling first keeps a single float timer however often this is called.
void PantallaReintentar::animarRetry() {
    desanimarRetry();
    tmranimar_ = c_.eng.timers().every(1700, [this] { animarangel(); }, capa);
}

void PantallaReintentar::desanimarRetry() { c_.eng.timers().cancel(tmranimar_); }

// The knight swings around a fixed home point, not around where he stands, so the random offsets
// never add up: with a width of 320 and dx = 2 he goes to 158, then to 162. The second move starts
// at 850 ms and ends at 1650, inside the 1700 ms period.
void PantallaReintentar::animarangel() {
    auto& tw = c_.eng.tweens();
    const float x0 = c_.perfil._W / 2, y0 = c_.perfil._H * 0.45f;
    const float dx = float(c_.random(1, 3)), dy = float(c_.random(2, 4)), giro = float(c_.random(1, 2));
    tw.to(*caballo, {.x = x0 - dx, .y = y0 - dy, .rotation = giro}, {.time = 800});
    tw.to(*caballo, {.x = x0 + dx, .y = y0 + dy, .rotation = 0.f}, {.time = 800, .delay = 850});
    // These three clouds turn on from their current angle for the whole period, so their rotation
    // builds up round after round without a pause.
    tw.to(*nubes[0], {.rotation = nubes[0]->rotation + 20}, {.time = 1700});
    tw.to(*nubes[1], {.rotation = nubes[1]->rotation - 15}, {.time = 1700});
    tw.to(*nubes[2], {.rotation = nubes[2]->rotation - 10}, {.time = 1700});
    // The fourth cloud swells from 0.45 to 0.594 in width and returns, two halves of 850 ms that
    // fill the same period.
    tw.to(*nubes[3], {.xScale = 0.45f * 1.32f, .yScale = 0.45f * 1.03f}, {.time = 850});
    tw.to(*nubes[3], {.xScale = 0.45f, .yScale = 0.45f}, {.time = 850, .delay = 850});
    if (c_.random(1, 2) == 1) {
        caballo->nextFrame();
        gemelo->nextFrame();
    }
}

// With credits, the flag is cleared before the flight starts, so a second tap cannot spend another
// one. A hidden button is refused too.
void PantallaReintentar::tocarRetry() {
    if (!c_.tienda.retrylibre || !botonretry->capa.visible) return;
    if (c_.datos.vidasretry > 0) {
        c_.tienda.retrylibre = false;
        volar();
    } else if (!c_.sesion.pulsoboton) {
        // one purchase for a quick double tap; the store answers later (`tryagaincomprados` or
        // the alert) and frees the button again
        c_.acciones.botonpulsado();
        c_.tienda.retrylibre = false;
        c_.tienda.comprarReintentos();
    }
}

void PantallaReintentar::volar() {
    auto& tw = c_.eng.tweens();
    cerrar->visible = false;
    desanimarRetry();
    // Stopping the timer prevents new rounds, but the knight's last moves may still be running.
    // The twin takes over his exact pose and flies free of them.
    gemelo->x = caballo->x;
    gemelo->y = caballo->y;
    gemelo->rotation = caballo->rotation;
    gemelo->frame = caballo->frame;
    gemelo->xScale = gemelo->yScale = kEscalaCaballo;
    gemelo->visible = true;
    caballo->visible = false;
    if (c_.pantallas.tablero1) tw.to(*c_.pantallas.tablero1->capa, {.alpha = 0.f}, {.time = 500});
    c_.play("arpa2.mp3");
    c_.acciones.transicionconnubes(0.5f, 1000);
    tw.to(*gemelo, {.x = gemelo->x - 10, .xScale = kEscalaCaballo * 1.1f, .yScale = kEscalaCaballo * 1.1f}, {.time = 1000});
    // The callback reaches only `acciones`, since the screen is destroyed once the flight is over.
    tw.to(*gemelo, {.y = -150.f, .alpha = 0.f}, {.time = 1000, .easing = eng::Easing::InQuad,
                                                 .onComplete = [&acciones = c_.acciones] { acciones.repetirnivel(); }});
    // The layer, twin included, has faded by 700 ms, while the repeat of the level waits for the
    // flight's full 1000.
    tw.to(*capa, {.alpha = 0.f}, {.time = 500, .delay = 200});
    // The credit is charged at take-off: 3 becomes 2 and is saved while the twin is still in the
    // air.
    c_.datos.vidasretry = std::max(0, c_.datos.vidasretry - 1);
    contador->text = presentarnumero(c_.datos.vidasretry);
    c_.acciones.saveJugadores();
}

// The close vanishes at once and the run ends right away; `preparareintentar` waits for the 800 ms
// fade.
void PantallaReintentar::tocarCerrar() {
    if (!c_.tienda.retrylibre) return;
    c_.tienda.retrylibre = false;
    cerrar->alpha = 0;
    c_.eng.to(*capa, {.alpha = 0.f}, {.time = 800, .onComplete = [&acciones = c_.acciones] { acciones.preparareintentar(); }});
    c_.acciones.terminarpartida();
}

// Only the shown number climbs here, from `viejo`; the stored credits are not changed by this
// method.
void PantallaReintentar::comprados(long long viejo, int n) {
    cerrar->visible = false;  // the way out is now the retry
    botonretry->capa.visible = true;
    botonretry->cambiarTexto(c_.textos[Texto::TryAgain]);
    grupocompra->visible = false;
    sinconexion->visible = false;
    const Conteo c = pasosConteo(n);
    // Shared so that the step survives from one firing to the next. It is raised before use: with
    // 5 steps the timer fires four times, with 1 to 4.
    auto k = std::make_shared<int>(0);
    c_.eng.timers().start(c.cada, c.pasos - 1, [this, viejo, n, c, k] {
        ++*k;
        contador->text = presentarnumero(valorConteo(viejo, n, c.pasos, *k));
        c_.acciones.sonidoCristal();
        if (c_.pantallas.destellos)
            for (int i = 0; i < 3; ++i) c_.pantallas.destellos->showDestello(contador->x, contador->y);
    }, capa);
}

}  // namespace zelmor
