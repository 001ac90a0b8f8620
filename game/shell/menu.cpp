// Building the main menu, showing and hiding it, and what its controls do.
#include "game/shell/menu.hpp"
#include "game/i18n/tamanos.hpp"

#include <initializer_list>
#include <tuple>

#include "game/core/datos.hpp"
#include "game/settings/pantallasettings.hpp"
#include "game/timeattack/timeattack.hpp"
#include "game/shell/statusbar.hpp"
#include "game/ui/boton.hpp"
#include "game/ui/sparkle.hpp"

namespace zelmor {

namespace {

constexpr float kSubidaSinTimeAttack = 58;  // the free edition closes the gap of its hidden button
constexpr float kSubidaSinRanking = 57;     // Settings takes the hidden Ranking's place

// Greek and Russian labels are long: their players get wider buttons, chosen once at start-up
// (the device may report the region too).
float anchoBotonesPara(const std::string& idioma) { return tamano(Elemento::AnchoBotonesMenu, idioma); }

}  // namespace

Menu::Menu(const Contexto& c) : capa(c.capas.gmenu), c_(c) {
    anchobotones = anchoBotonesPara(c_.datos.idioma);
    capa->insert(*c_.capas.glogo);
    capa->insert(*c_.capas.gbotones);
    construirLogo();
    construirPlaca();
    construirCreditos();
    construirBotones();
    capa->visible = false;
}

Menu::~Menu() = default;

void Menu::construirLogo() {
    eng::Node& g = *c_.capas.glogo;
    const float w = c_.perfil._W;
    // Bougainvillea hanging from the top edge, each cluster turned its own way
    for (int i = 0; i < 5; ++i) {
        eng::Node& flor = eng::newImage(g, "bugambilia.png", 250, 183);
        flor.x = w * float(i) / 4;
        flor.y = 0;
        flor.rotation = 90 + 35 * float(i);
    }
    // The logo of the edition, and the deluxe ribbon with its sparkles
    if (c_.edicion.isdeluxe()) {
        logo = &eng::newImage(g, "zelmor.png", 427, 128);
        logo->xScale = logo->yScale = 0.74f;
        logo->x = w / 2;
        logo->y = 51;
    } else {
        logo = &eng::newImage(g, "zelmor2.png", 427, 128);
        logo->xScale = logo->yScale = 0.75f;
        logo->x = w / 2;
        logo->y = 70;
    }
    cintadeluxe = &eng::newImage(g, "deluxe.png", 500, 218);
    cintadeluxe->xScale = cintadeluxe->yScale = 0.43f;
    cintadeluxe->rotation = 5;
    cintadeluxe->x = w / 2 + 65;
    cintadeluxe->y = 90;
    brillosdeluxe[0] = std::make_unique<Sparkle>(c_, g, w / 2 + 78, 111.f, 130.f, 25.f, 14.f);
    brillosdeluxe[1] = std::make_unique<Sparkle>(c_, g, w / 2 + 78, 111.f, 130.f, 25.f, 10.f);
    brillosdeluxe[2] = std::make_unique<Sparkle>(c_, g, w / 2 - 13, 101.f, 43.f, 47.f, 12.f);
    for (auto& s : brillosdeluxe) {
        s->capa.rotation = -4;
        // Hidden in the free edition, where they would only spend the generator's numbers.
        if (c_.edicion.isdeluxe()) s->animarindef();
        else s->capa.visible = false;
    }
    cintadeluxe->visible = c_.edicion.isdeluxe();
}

void Menu::construirPlaca() {
    placa = &eng::newImage(*c_.capas.gbotones, "banner2.png", 388, 127);
    placa->xScale = 0.8f;
    placa->yScale = 0.78f;
    placa->alpha = 0.6f;
    placa->x = c_.perfil._W / 2;
    placa->y = c_.geometria.ycristal + 10;
    placa->name = "placa";
    placa->onTouch = [this](eng::Node&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Began) {
            c_.acciones.sonidoCristal();
            limpiarPantalla();
            c_.acciones.seleccionarJugadores();
        }
        return true;
    };
    nombrejugador = &eng::newText(*c_.capas.gbotones, "", c_.perfil._W / 2, c_.geometria.ycristal - 1, 26);
    // inside the plate's inner frame, also at the top of its pulse: twelve wide letters shrink
    nombrejugador->fitWidth = 220;
    nombrejugador->name = "nombrejugador";
}

void Menu::construirCreditos() {
    eng::Node& g = *c_.capas.gbotones;
    // The sign and the address side by side, centred together on the bottom edge.
    eng::Node& signo = eng::newText(g, "\xC2\xA9", 0, 0, 37);  // ©
    eng::Node& web = eng::newText(g, c_.promo.webcreditos, 0, 0, 18);
    const float hueco = 3;
    const float ancho = signo.contentSize().x + hueco + web.contentSize().x;
    const float xsigno = c_.perfil._W / 2 - ancho / 2 + signo.contentSize().x / 2;
    const float xweb = c_.perfil._W / 2 + ancho / 2 - web.contentSize().x / 2;
    const float ysigno = c_.perfil._H - 16, yweb = c_.perfil._H - 13;
    for (auto [texto, x, y] : {std::tuple{&signo, xsigno, ysigno}, std::tuple{&web, xweb, yweb}}) {
        eng::Node& sombra = eng::newText(g, texto->text, x + 1, y + 1, texto->fontSize);
        sombra.color = {0, 0, 0, 200};
        texto->x = x;
        texto->y = y;
        texto->toFront();  // over its shadow
    }
}

void Menu::construirBotones() {
    eng::Node& g = *c_.capas.gbotones;
    const float w = c_.perfil._W, esp = c_.geometria.espacioentrebotones;

    botonplay = std::make_unique<Boton>(c_, g,
                                        OpcionesBoton{.x = w / 2, .y = c_.geometria.posbotones - 2, .ancho = anchobotones + 36,
                                                      .alto = kAltoBotonPlay, .texto = c_.textos[Texto::Play], .tam = 52,
                                                      .estilo = 2});
    botontimeattack = std::make_unique<Boton>(c_, g,
                                              OpcionesBoton{.x = w / 2 - 12, .y = c_.geometria.posboton2 + esp,
                                                            .ancho = anchobotones + 30, .alto = 52,
                                                            .texto = c_.textos[Texto::TimeAttack], .tam = 31});
    botonranking = std::make_unique<Boton>(c_, g,
                                           OpcionesBoton{.x = w / 2 + 20, .y = c_.geometria.posboton2 + 2 * esp - 2,
                                                         .ancho = anchobotones, .alto = 52, .texto = c_.textos[Texto::Ranking],
                                                         .tam = 32, .estilo = 4});
    botonsettings = std::make_unique<Boton>(c_, g,
                                            OpcionesBoton{.x = w / 2 + 25, .y = c_.geometria.posboton2 + 3 * esp + 6, .ancho = 65,
                                                          .alto = 44, .tam = 33, .estilo = 5,
                                                          .icono = Icono{"settings.png", 52, 52, 1, 0.95f}});
    botonsettings->capa.rotation = -4;
    botonplay->capa.name = "botonplay";
    botontimeattack->capa.name = "botontimeattack";
    botonranking->capa.name = "botonranking";
    botonsettings->capa.name = "botonsettings";

    // The free edition has no time attack
    if (!c_.edicion.isdeluxe()) {
        botontimeattack->capa.visible = false;
        botonranking->capa.y -= kSubidaSinTimeAttack;
        botonsettings->capa.y -= kSubidaSinTimeAttack;
    }
    // Tall screens spread the buttons a little
    if (c_.perfil.device_alargado) {
        botonplay->capa.y += 5;
        botontimeattack->capa.y += 5;
        botonranking->capa.y += 2;
        botonsettings->capa.y += 2;
    }
    ybotonsettings = botonsettings->capa.y;

    botonplay->touch = [this](Boton&, const eng::TouchEvent& e) { return tocarPlay(e); };
    botontimeattack->touch = [this](Boton&, const eng::TouchEvent& e) { return tocarTimeAttack(e); };
    botonranking->touch = [this](Boton&, const eng::TouchEvent& e) { return tocarRanking(e); };
    botonsettings->touch = [this](Boton&, const eng::TouchEvent& e) { return tocarSettings(e); };
}

bool Menu::tocarPlay(const eng::TouchEvent& e) {
    // Nothing before start-up has finished, and one run for a quick double tap.
    if (e.phase != eng::Phase::Ended || !c_.banderas.juegocargado || c_.sesion.pulsoboton) return true;
    c_.acciones.botonpulsado();
    if (c_.acciones.hayVidas()) c_.acciones.transicionconnubes(0.8f, 800);
    c_.acciones.play();
    return true;
}

bool Menu::tocarTimeAttack(const eng::TouchEvent& e) {
    // One race for a quick double tap, as for Play.
    if (e.phase != eng::Phase::Ended || !c_.banderas.juegocargado || c_.sesion.pulsoboton) return true;
    c_.acciones.botonpulsado();
    c_.pantallas.contrarreloj->empezar();
    return true;
}

bool Menu::tocarRanking(const eng::TouchEvent& e) {
    if (e.phase != eng::Phase::Ended) return true;
    c_.acciones.showfullscreenAD("Leaderboard");
    capa->alpha = 0;
    ocultarDespues(600);
    c_.acciones.ocultarIglesias(50);
    c_.banderas.rankingactualizado = false;
    c_.acciones.mostrarRanking();
    return true;
}

bool Menu::tocarSettings(const eng::TouchEvent& e) {
    if (e.phase != eng::Phase::Ended || c_.sesion.pulsosettings) return true;
    c_.sesion.pulsosettings = true;
    c_.acciones.crearSettings();
    c_.eng.tweens().cancelAll(*capa);
    c_.eng.to(*capa, {.alpha = 0.f}, {.time = 100});
    ocultarDespues(100);
    c_.acciones.ocultarIglesias(50);
    c_.eng.to(*c_.pantallas.objsettings->capa, {.alpha = 1.f}, {.time = 100});
    return true;
}

// The settings' Ok: the menu comes back as it was left, fading in.
void Menu::volverDeSettings() {
    c_.eng.timers().cancel(tmrocultar_);
    c_.eng.tweens().cancelAll(*capa);
    capa->visible = true;
    capa->alpha = 0;
    c_.eng.to(*capa, {.alpha = 1.f}, {.time = 300});
}

// The menu stays transparent for a while and is then hidden, opaque again for its next showing.
void Menu::ocultarDespues(int ms) {
    auto& timers = c_.eng.timers();
    timers.cancel(tmrocultar_);
    tmrocultar_ = timers.after(ms, [this] {
        capa->visible = false;
        capa->alpha = 1;
    });
}

void Menu::limpiarPantalla() {
    capa->alpha = 0;
    ocultarDespues(700);
    c_.acciones.ocultarIglesias(55);
}

void Menu::mostrarmenu(bool abrirVidas) {
    auto& timers = c_.eng.timers();
    c_.sesion.fasejuego = kMenu;
    c_.sesion.partida.jugador = &c_.datos.jugadores[size_t(c_.datos.jugadorseleccionado)];
    if (c_.pantallas.objstatus) c_.pantallas.objstatus->actualizarStatus();
    // The ranking once somebody has a score and this player has some experience
    const bool ranking = contarjugadoresconpuntos(c_.datos) > 0 &&
                         (c_.datos.herradurasgastadas > 0 || c_.sesion.partida.jugador->bestlevel > 3);
    botonranking->capa.visible = ranking;
    botonsettings->capa.y = ranking ? ybotonsettings : ybotonsettings - kSubidaSinRanking;
    // A hide still pending from a moment ago must not undo this showing
    timers.cancel(tmrocultar_);
    c_.eng.tweens().cancelAll(*capa);
    capa->visible = true;
    capa->alpha = 0;
    c_.eng.to(*capa, {.alpha = 1.f}, {.time = 200, .delay = 100});
    c_.acciones.mostrarIglesias();
    // Back from a run without horseshoes
    if (abrirVidas && !c_.acciones.hayVidas() && c_.sesion.partida.haypuntos) c_.acciones.showvidas();
    timers.cancel(tmranimarnombre_);
    tmranimarnombre_ = timers.start(1000, kPulsosNombre, [this] { animarNombre(); }, capa);
}

void Menu::animarNombre() {
    auto& tw = c_.eng.tweens();
    tw.to(*nombrejugador, {.xScale = 1.1f, .yScale = 1.1f});
    tw.to(*nombrejugador, {.xScale = 1.f, .yScale = 1.f}, {.delay = 500});
}

void Menu::aplicarTamanoNombre() {
    nombrejugador->fontSize = tamano(Elemento::NombrePlaca, c_.datos.idioma);
}

void Menu::traducir() {
    const std::string& idioma = c_.datos.idioma;
    const std::tuple<Boton*, Texto, Elemento> etiquetas[] = {{botonplay.get(), Texto::Play, Elemento::BotonPlay},
                                                           {botontimeattack.get(), Texto::TimeAttack, Elemento::BotonTimeAttack},
                                                           {botonranking.get(), Texto::Ranking, Elemento::BotonRanking}};
    for (auto [boton, n, elemento] : etiquetas) {
        boton->cambiarTexto(c_.textos[n]);
        boton->tamTextoMenos(tamano(elemento, idioma));
    }
    if (c_.datos.jugadorseleccionado == 1 && c_.datos.jugadores[1].nombre.empty()) nombrejugador->text = c_.textos[Texto::YourName];
}

}  // namespace zelmor
