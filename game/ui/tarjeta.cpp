// Building the level card, its unfolding, and the tap that starts the next level.
#include "game/ui/tarjeta.hpp"

#include <string>

#include "game/rules/marcador.hpp"

namespace zelmor {

namespace {
constexpr float kYCentro = 235;
constexpr float kAncho = 280, kAlto = 220;

eng::Node& textoCarta(eng::Node& capa, const std::string& texto, float W, float arriba, float size) {
    eng::Node& t = eng::newText(capa, texto, W / 2, arriba, size);
    t.anchorY = 0;
    t.fitWidth = kAncho - 20;  // a long translation of "Level" or "Time" stays on the card
    return t;
}

// A label pops in: from transparent at 0.7 of its size, after `retraso`.
void aparecer(eng::Engine& e, eng::Node& t, int retraso, std::function<void()> alfinal = {}) {
    e.tweens().cancelAll(t);
    t.alpha = 1;
    t.xScale = t.yScale = 1;
    e.from(t, {.xScale = 0.7f, .yScale = 0.7f, .alpha = 0.f}, {.time = 100, .delay = retraso, .onComplete = std::move(alfinal)});
}
}  // namespace

TarjetaNivel::TarjetaNivel(const Contexto& c, int nivel, int tiempo) : c_(c) {
    const float W = c_.perfil._W;
    Marcador& m = *c_.pantallas.marcador;
    capa = c_.capas.gmarcadornextlevel;

    m.fondonextlevel = &eng::newRoundedRect(*capa, W / 2, kYCentro, kAncho, kAlto, 12);
    m.fondonextlevel->color = {18, 80, 173, 80};
    m.nl1 = &textoCarta(*capa, c_.textos[Texto::Level], W, 130, 40);
    m.nl2 = &textoCarta(*capa, std::to_string(nivel), W, 176, 43);
    m.nt1 = &textoCarta(*capa, c_.textos[Texto::Time], W, 230, 40);
    m.nt2 = &textoCarta(*capa, std::to_string(tiempo), W, 275, 50);
    m.nl2->name = "marcador.nl2";
    m.nt2->name = "marcador.nt2";

    // Transparent but touchable; whether it answers is its layer's opacity.
    rectangulo = &eng::newRect(*c_.capas.gfrentemax, W / 2, kYCentro, kAncho, kAlto);
    rectangulo->alpha = 0;
    rectangulo->hitTestable = true;
    rectangulo->name = "rectangulo";
    rectangulo->onTouch = [this](eng::Node&, const eng::TouchEvent& ev) {
        if (!activa()) return false;
        if (ev.phase == eng::Phase::Ended) tocada();
        return true;
    };
    activar(false);
    capa->visible = false;
}

void TarjetaNivel::activar(bool on) { c_.capas.gfrentemax->alpha = on ? 1.f : 0.f; }

bool TarjetaNivel::activa() const { return c_.capas.gfrentemax->alpha >= 1; }

void TarjetaNivel::mostrartarjeta(int nivel, int tiempo) {
    eng::Engine& e = c_.eng;
    Marcador& m = *c_.pantallas.marcador;
    capa->visible = true;
    activar(false);
    m.nl1->text = c_.textos[Texto::Level];
    m.nl2->text = std::to_string(nivel);
    m.nt1->text = c_.textos[Texto::Time];
    m.nt2->text = std::to_string(tiempo);

    // A group scales about its origin: starting at the card's centre and moving back to (0, 0)
    // while it grows makes the card unfold from the middle of the screen.
    e.tweens().cancelAll(*capa);
    capa->x = c_.perfil._W / 2;
    capa->y = kYCentro;
    capa->xScale = capa->yScale = 0.1f;
    capa->alpha = 0;
    e.to(*capa, {.x = 0.f, .y = 0.f, .xScale = 1.f, .yScale = 1.f, .alpha = 1.f}, {.time = 500});

    aparecer(e, *m.nl1, 200);
    aparecer(e, *m.nl2, 200, [this] { c_.acciones.sonidoCristal(); });
    aparecer(e, *m.nt1, 500);
    aparecer(e, *m.nt2, 500, [this] { c_.acciones.sonidoCristal(); });
}

void TarjetaNivel::Activabotrectangulo() {
    // A card that came up behind the pause screen waits for Resume; one whose run is over
    // stays off.
    if (c_.sesion.fasejuego != kTarjeta) return;
    if (!c_.sesion.juegodetenido) activar(true);
    if (c_.sesion.partida.nivel >= c_.edicion._nivelherradura) c_.acciones.cargafullscreenAD("Level Start");
}

void TarjetaNivel::tocada() {
    c_.acciones.escuhargaviotas(0);
    activar(false);
    capa->visible = false;

    // The scenery makes room for the board: the taller boards hide the churches further.
    const int n = c_.sesion.partida.nivel;
    if (c_.perfil.device_alargado) {
        if (n < 8 || c_.perfil.tablet) c_.acciones.segundonivel();
        else c_.acciones.ocultarIglesias(30);
    } else if (n >= 2 && n <= 4) {
        c_.acciones.segundonivel();
    } else if (n >= 8) {
        c_.acciones.ocultarIglesias(60);
    } else {
        c_.acciones.ocultarIglesias(30);
    }

    c_.play("sea.mp3");
    c_.acciones.empezarpartida();
}

}  // namespace zelmor
