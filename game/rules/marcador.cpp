// Building the scoreboard and its pennant and strips, and their animations.
#include "game/rules/marcador.hpp"
#include "game/i18n/tamanos.hpp"

#include "game/core/numeros.hpp"
#include "game/ui/encajar.hpp"

namespace zelmor {

namespace {
const eng::Color kAzul{18, 80, 173, 220};
const eng::Color kMorado{166, 50, 119, 220};
constexpr float kSizePuntos = 33;
constexpr float kSizeTiempo = 96;  // the clock is drawn at twice this and shown at a quarter
constexpr float kAnchoPennant = 250;  // the cloth between its gold borders
// The band's three rooms: the level at the left, the points at the right and the clock between
// them, with a little air on each side. A text wider than its room is drawn smaller: the clock
// with one decimal on a completed board ("26.2"), a high level, a big score.
constexpr float kMargenBanda = 5, kAnchoLado = 100, kAire = 8;
}  // namespace

Marcador::Marcador(const Contexto& c) : c_(c) {
    eng::Node& g = *c_.capas.gmarcadores;
    const float W = c_.perfil._W;

    fondo = &eng::newRoundedRect(g, W / 2, 50 + 37.f / 2, W + 20, 37, 5);
    fondo->color = {18, 80, 173, 120};

    tiempo = &eng::newText(g, "45", W / 2, 68, kSizeTiempo * 2);
    tiempo->xScale = tiempo->yScale = 0.25f;
    tiempo->fitWidth = (W - 2 * (kMargenBanda + kAnchoLado + kAire)) / 0.25f;
    tiempo->name = "marcador.tiempo";

    nivel = &eng::newText(g, c_.textos[Texto::Level] + " 1", kMargenBanda, 68, kSizePuntos);
    nivel->fitWidth = kAnchoLado;
    nivel->anchorX = 0;
    nivel->align = eng::Align::Left;
    nivel->name = "marcador.nivel";

    puntos = &eng::newText(g, "0", W - kMargenBanda, 68, kSizePuntos);
    puntos->fitWidth = kAnchoLado;
    puntos->anchorX = 1;
    puntos->align = eng::Align::Right;
    puntos->name = "marcador.puntos";

    for (eng::Node** h : {&herradurafall, &herradurafall2, &herradurafall3, &herradurafall4}) {
        *h = &eng::newImage(g, "herradurafall.png", 300, 332);
        (*h)->x = 15;
        (*h)->y = 35;
        (*h)->xScale = (*h)->yScale = 0.14f;
        (*h)->alpha = 0;
    }
    herradurafall->name = "marcador.herradurafall";

    // The pennant hangs from its group's origin; the group waits above the screen.
    gbannergameover = &eng::newGroup(g);
    gbannergameover->name = "gbannergameover";
    eng::Node& pico = eng::newPolygon(*gbannergameover, W / 2, -25, {{0, 0}, {0, 375}, {143, 460}, {286, 375}, {286, 0}});
    pico.color = {87, 0, 52, 255};
    pico.alpha = 0.9f;
    eng::Node& bandera = eng::newImage(*gbannergameover, "bandera.png", 457, 612);
    bandera.x = W / 2;
    bandera.y = 0;
    bandera.alpha = 0.9f;
    bandera.xScale = bandera.yScale = 0.82f;
    textogameover = &eng::newText(*gbannergameover, c_.textos[Texto::GameOver], W / 2, -50, 48);
    textogameover->name = "textogameover";
    encajar(*textogameover, kAnchoPennant);
    gbannergameover->y = kYPennantParked;

    g.visible = false;  // until the first level
}

MascaraAlerta Marcador::crearalerta(eng::Node& capa) {
    MascaraAlerta m;
    m.recuadro = &eng::newRect(capa, c_.perfil._W / 2, 25, c_.perfil._WT, 50);
    m.recuadro->color = kAzul;
    m.texto = &eng::newText(capa, c_.textos[Texto::NewRecord], c_.perfil._W / 2, 23, 50);
    capa.y = kYAlertaParked;
    return m;
}

void Marcador::crearalertas() {
    mascaraalerta = crearalerta(*c_.capas.galerta);
    mascaraalerta2 = crearalerta(*c_.capas.galerta2);
}

void Marcador::mostrarPuntos() {
    puntos->text = presentarnumero(c_.sesion.partida.score);
    c_.eng.tweens().cancelAll(*puntos);
    puntos->xScale = puntos->yScale = 1;
    c_.eng.from(*puntos, {.xScale = 1.1f, .yScale = 1.1f}, {.time = 200});
}

void Marcador::pasoBonus() {
    const float escala = 0.25f;  // the clock is drawn large and shown at a quarter
    eng::Engine& e = c_.eng;
    c_.play("puntosfinal.mp3");
    tiempo->text = numeroTexto(c_.sesion.decimasrestantes / 10.0);
    puntos->text = presentarnumero(c_.sesion.partida.score);
    e.tweens().cancelAll(*tiempo);
    e.tweens().cancelAll(*puntos);
    tiempo->xScale = tiempo->yScale = escala;
    puntos->xScale = puntos->yScale = 1;
    e.from(*tiempo, {.xScale = 0.3f * escala, .yScale = 0.3f * escala}, {.time = 40});
    e.from(*puntos, {.xScale = 1.1f, .yScale = 1.1f}, {.time = 40});
}

void Marcador::tiempoAgotado() {
    showgameover();
    c_.play("cristalroto.mp3");
    puntos->text = presentarnumero(c_.sesion.partida.score);
}

void Marcador::showgameover() {
    eng::Engine& e = c_.eng;
    eng::Node& g = *gbannergameover;
    e.tweens().cancelAll(g);
    e.timers().cancel(tmrbandera_);
    g.alpha = 0.95f;
    tmrbandera_ = e.timers().after(200, [this] { c_.play("bandera.mp3"); }, &g);
    // Down in 200 ms while the cloth stretches, then a 10-unit bounce as it springs back.
    e.to(g, {.y = 250.f}, {.time = 200, .delay = 200});
    e.to(g, {.yScale = 1.02f}, {.time = 200, .delay = 200});
    e.to(g, {.y = 240.f}, {.time = 50, .delay = 400});
    e.to(g, {.yScale = 1.f}, {.time = 100, .delay = 400});
}

void Marcador::hidegameover() {
    eng::Engine& e = c_.eng;
    eng::Node& g = *gbannergameover;
    e.tweens().cancelAll(g);
    e.timers().cancel(tmrbandera_);
    g.yScale = 1;
    e.to(g, {.alpha = 0.f}, {.time = 800});
    e.to(g, {.y = kYPennantParked}, {.time = 100, .delay = 1000});
}

void Marcador::alertarecord(const std::string& texto, float size, eng::Color color) {
    eng::Engine& e = c_.eng;
    eng::Node& capa = *c_.capas.galerta;
    mascaraalerta.texto->text = texto;
    mascaraalerta.texto->fontSize = size;
    encajar(*mascaraalerta.texto, c_.perfil._W - 10);
    mascaraalerta.recuadro->color = color;
    // A strip called again while on screen starts over rather than leaving early.
    e.tweens().cancelAll(capa);
    e.to(capa, {.y = 0.f}, {.time = 200});
    c_.play("4bells.mp3");
    e.to(capa, {.y = kYAlertaParked}, {.time = 800, .delay = 1400});
}

void Marcador::alertarecordtiempo(const std::string& titulo, float size, const std::string& valor, float valorsize) {
    eng::Engine& e = c_.eng;
    eng::Node& capa = *c_.capas.galerta2;
    eng::Node& texto = *mascaraalerta2.texto;
    e.tweens().cancelAll(capa);
    e.tweens().cancelAll(texto);
    texto.text = titulo;
    texto.fontSize = size;
    texto.alpha = 1;
    encajar(texto, c_.perfil._W - 10);
    mascaraalerta2.recuadro->color = kMorado;
    e.to(capa, {.y = 0.f}, {.time = 200});
    c_.play("2bells.mp3");
    // The title gives way to the time itself halfway through.
    e.to(texto, {.alpha = 0.f}, {.time = 200, .delay = 1200, .onComplete = [this, &texto, valor, valorsize] {
                                     texto.text = valor;
                                     texto.fontSize = valorsize;
                                     encajar(texto, c_.perfil._W - 10);
                                 }});
    e.to(texto, {.alpha = 1.f}, {.time = 200, .delay = 1400});
    e.to(capa, {.y = kYAlertaParked}, {.time = 800, .delay = 2600});
}

void Marcador::traducir(const std::string& idioma) {
    textogameover->text = c_.textos[Texto::GameOver];
    textogameover->fontSize = tamano(Elemento::TextoGameOver, idioma);
    encajar(*textogameover, kAnchoPennant);
}

void Marcador::traducirinstrucciones(const std::string& idioma) {
    nivel->fontSize = tamano(Elemento::NivelMarcador, idioma);
}

}  // namespace zelmor
