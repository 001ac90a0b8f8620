// Building the status bar, refreshing it for the selected player, and its name-class cross-fade.
#include "game/shell/statusbar.hpp"
#include "game/i18n/tamanos.hpp"

#include <algorithm>

#include "game/core/jugador.hpp"
#include "game/core/numeros.hpp"
#include "game/core/shownumero.hpp"
#include "game/shell/menu.hpp"

namespace zelmor {

namespace {

constexpr float kAlto = 38;       // the strip
constexpr float kAltoToque = 50;  // the touch area reaches a little below it
constexpr float kFila = 18;       // the row of level, name and best score
constexpr float kFilaVidas = 40;  // horseshoe, count and pause sit on the strip's faded edge
constexpr float kMargen = 5;
constexpr float kAnchoCentro = 112;  // room of the name (or class) between level and best score
constexpr eng::Color kBlanco{255, 255, 255, 255};
constexpr eng::Color kCasiNegro{10, 10, 10, 255};

// A long name or a big score would run into its neighbour: it shrinks to its own room instead.
void caberEn(eng::Node& t, float ancho) {
    const float w = t.fontSize > 0 ? t.contentSize().x : 0;
    t.xScale = t.yScale = w > ancho ? ancho / w : 1;
}

eng::Node& textoIzquierda(eng::Node& padre, float x, float y, float tam) {
    eng::Node& t = eng::newText(padre, "", x, y, tam);
    t.anchorX = 0;
    t.align = eng::Align::Left;
    return t;
}

}  // namespace

StatusBar::StatusBar(const Contexto& c) : capa(c.capas.gstatusbar), c_(c) {
    const float izquierda = c_.perfil.originX;  // the screen's edges: wider than 320 on wide screens
    const float derecha = c_.perfil.originX + c_.perfil._WT;
    const float transparenciaApagada = 80.f / 255;

    // The strip is a white picture that fades out at its lower edge, tinted in the class colour.
    fondo = &eng::newImage(*capa, "mascara.png", c_.perfil._WT, kAlto);
    fondo->anchorY = 0;
    fondo->x = c_.perfil._W / 2;
    fondo->y = 0;
    fondo->color = {215, 210, 215, 255};

    capa->insert(*c_.capas.gbannerstatusbar);

    botonpausa = &eng::newImage(*capa, "pausa.png", 24, 24);
    botonpausa->x = derecha - 17;
    botonpausa->y = kFilaVidas;
    botonpausa->alpha = transparenciaApagada;

    herradura = &eng::newImage(*capa, "herradura-icon.png", 100, 100);
    herradura->x = izquierda + 17;
    herradura->y = kFilaVidas;
    herradura->xScale = herradura->yScale = 0.27f;
    herradura->alpha = transparenciaApagada;

    por = &eng::newText(*capa, "X", izquierda + 36, kFilaVidas, 18);
    por->visible = false;
    vidas = &textoIzquierda(*capa, izquierda + 32, kFilaVidas, 26);
    vidas->text = std::to_string(c_.datos.vidas);
    vidas->color = {0, 0, 0, 255};
    vidas->alpha = transparenciaApagada;

    nivel = &textoIzquierda(*capa, izquierda + kMargen, kFila, 20);
    nombre = &eng::newText(*capa, "", c_.perfil._W / 2, kFila, 20);
    clase = &eng::newText(*capa, "", c_.perfil._W / 2, kFila, 20);
    nivel->name = "objstatus.nivel";
    nombre->name = "objstatus.nombre";
    clase->name = "objstatus.clase";
    clase->alpha = 0;
    bestscore = &eng::newText(*capa, "", derecha - kMargen, kFila, 20);
    bestscore->anchorX = 1;
    bestscore->align = eng::Align::Right;

    sensor = &eng::newRect(*capa, c_.perfil._W / 2, kAltoToque / 2, c_.perfil._WT, kAltoToque);
    sensor->alpha = 0;
    sensor->hitTestable = true;
    sensor->name = "sensorstatusbar";
    sensor->onTouch = [this](eng::Node&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended) {
            c_.acciones.sonidoCristal();
            c_.acciones.hacerpausa();
        }
        return true;
    };

    capa->visible = false;
    // The bar lives as long as the app, and so does its cross-fade, shown or not.
    tmrtransicion_ = c_.eng.timers().every(kCadaTransicion, [this] { transicionstatus(); }, capa);
}

void StatusBar::actualizarStatus() {
    const Jugador& jugador = c_.datos.jugadores[size_t(c_.datos.jugadorseleccionado)];
    const Estatus e = getStatus(c_.sesion.startbestlevel, double(c_.sesion.startbestscore), c_.textos);
    const int b = std::max(e.clase, 1);
    clase->text = c_.textos[tituloClase(b)];

    const eng::Color tinta = b < 3 ? kCasiNegro : kBlanco;  // the first classes' strips are pale
    for (eng::Node* t : {nombre, bestscore, nivel, clase}) t->color = tinta;

    const std::string& elnombre =
        c_.datos.jugadorseleccionado == 1 && jugador.nombre.empty() ? c_.textos[Texto::YourName] : jugador.nombre;
    nombre->text = elnombre;
    if (c_.pantallas.menu) c_.pantallas.menu->nombrejugador->text = elnombre;

    if (c_.sesion.timeattack) {
        bestscore->text = "";
        clase->text = shownumero(jugador.besttime, 2);
        clase->fontSize = 32;
    } else {
        aplicarTamanos();
        bestscore->text = presentarnumero(jugador.bestscore);
    }
    nivel->text = c_.textos[Texto::Level] + " " + std::to_string(jugador.bestlevel);
    nivel->visible = !c_.sesion.timeattack;

    fondo->color = {uint8_t(e.color.r), uint8_t(e.color.g), uint8_t(e.color.b), 255};
    fondo->alpha = 250.f / 255;

    const float lado = (c_.perfil._WT - kAnchoCentro) / 2 - kMargen - 4;
    caberEn(*nivel, lado);
    caberEn(*bestscore, lado);
    caberEn(*nombre, kAnchoCentro);
    caberEn(*clase, kAnchoCentro);
}

void StatusBar::transicionstatus() {
    auto& tw = c_.eng.tweens();
    tw.to(*nombre, {.alpha = 0.f});
    tw.to(*clase, {.alpha = 1.f});
    tw.to(*clase, {.alpha = 0.f}, {.delay = kClaseVisible});
    tw.to(*nombre, {.alpha = 1.f}, {.delay = kClaseVisible});
}

void StatusBar::mostrarNombre() {
    auto& tw = c_.eng.tweens();
    tw.cancelAll(*nombre);
    tw.cancelAll(*clase);
    nombre->alpha = 1;
    clase->alpha = 0;
}

void StatusBar::aplicarTamanos() {
    const std::string& idioma = c_.datos.idioma;
    nivel->fontSize = tamano(Elemento::NivelStatus, idioma);
    for (eng::Node* t : {nombre, clase}) {
        t->fontSize = tamano(Elemento::NombreStatus, idioma);
        t->y = tamano(Elemento::YNombreStatus, idioma);
    }
}

}  // namespace zelmor
