// Building the level card, its unfolding, and the tap that starts the next level.
#include "game/ui/tarjeta.hpp"

#include <string>

#include "game/rules/marcador.hpp"
#include "game/shell/juego.hpp"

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

TarjetaNivel::TarjetaNivel(Juego& juego, int nivel, int tiempo) : juego_(juego) {
    const float W = juego._W;
    Marcador& m = *juego.marcador;
    capa = juego.gmarcadornextlevel;

    m.fondonextlevel = &eng::newRoundedRect(*capa, W / 2, kYCentro, kAncho, kAlto, 12);
    m.fondonextlevel->color = {18, 80, 173, 80};
    m.nl1 = &textoCarta(*capa, juego.textos[Texto::Level], W, 130, 40);
    m.nl2 = &textoCarta(*capa, std::to_string(nivel), W, 176, 43);
    m.nt1 = &textoCarta(*capa, juego.textos[Texto::Time], W, 230, 40);
    m.nt2 = &textoCarta(*capa, std::to_string(tiempo), W, 275, 50);
    m.nl2->name = "marcador.nl2";
    m.nt2->name = "marcador.nt2";

    // Transparent but touchable; whether it answers is its layer's opacity.
    rectangulo = &eng::newRect(*juego.gfrentemax, W / 2, kYCentro, kAncho, kAlto);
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

void TarjetaNivel::activar(bool on) { juego_.gfrentemax->alpha = on ? 1.f : 0.f; }

bool TarjetaNivel::activa() const { return juego_.gfrentemax->alpha >= 1; }

void TarjetaNivel::mostrartarjeta(int nivel, int tiempo) {
    eng::Engine& e = juego_.eng;
    Marcador& m = *juego_.marcador;
    capa->visible = true;
    activar(false);
    m.nl1->text = juego_.textos[Texto::Level];
    m.nl2->text = std::to_string(nivel);
    m.nt1->text = juego_.textos[Texto::Time];
    m.nt2->text = std::to_string(tiempo);

    // A group scales about its origin: starting at the card's centre and moving back to (0, 0)
    // while it grows makes the card unfold from the middle of the screen.
    e.tweens().cancelAll(*capa);
    capa->x = juego_._W / 2;
    capa->y = kYCentro;
    capa->xScale = capa->yScale = 0.1f;
    capa->alpha = 0;
    e.to(*capa, {.x = 0.f, .y = 0.f, .xScale = 1.f, .yScale = 1.f, .alpha = 1.f}, {.time = 500});

    aparecer(e, *m.nl1, 200);
    aparecer(e, *m.nl2, 200, [this] { juego_.sonidoCristal(); });
    aparecer(e, *m.nt1, 500);
    aparecer(e, *m.nt2, 500, [this] { juego_.sonidoCristal(); });
}

void TarjetaNivel::Activabotrectangulo() {
    // A card that came up behind the pause screen waits for Resume; one whose run is over
    // stays off.
    if (juego_.fasejuego != kTarjeta) return;
    if (!juego_.juegodetenido) activar(true);
    if (juego_.partida.nivel >= juego_._nivelherradura) juego_.cargafullscreenAD("Level Start");
}

void TarjetaNivel::tocada() {
    Juego& j = juego_;
    j.escuhargaviotas(0);
    activar(false);
    capa->visible = false;

    // The scenery makes room for the board: the taller boards hide the churches further.
    const int n = j.partida.nivel;
    if (j.device_alargado) {
        if (n < 8 || j.tablet) j.segundonivel();
        else j.ocultarIglesias(30);
    } else if (n >= 2 && n <= 4) {
        j.segundonivel();
    } else if (n >= 8) {
        j.ocultarIglesias(60);
    } else {
        j.ocultarIglesias(30);
    }

    j.play("sea.mp3");
    j.empezarpartida();
}

}  // namespace zelmor
