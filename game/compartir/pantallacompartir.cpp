// Building and showing the record screen, the stamp's entrance and the close.
#include "game/compartir/pantallacompartir.hpp"

#include "game/compartir/compartir.hpp"
#include "game/core/numeros.hpp"
#include "game/core/shownumero.hpp"
#include "game/ranking/pantallaranking.hpp"
#include "game/ui/bannernivel.hpp"
#include "game/ui/boton.hpp"
#include "game/ui/efectos.hpp"
#include "game/ui/felicidades.hpp"
#include "game/ui/sello.hpp"
#include "game/ui/sparkle.hpp"

namespace zelmor {

namespace {
// Builds the record screen and runs it from its entrance to its fade out. The constructor lays
// everything out in gcompartir and starts the pulse; mostrar must follow, since its timers open
// the sensor to taps, take capture 2 and bring out the Share button and the stamp. A tap, or in
// some cases the share window opening, leads to apretarrecuadro4, which fades the group and then
// has the owner destroy this object and carry on with the end of the run. Scores, starting values
// and ranks are read from the shared session and the ranking screen.
constexpr float kEscalaSello = 0.35f;
constexpr int kPulso = 2000;  // ms between two pulses of the title and the value

int claseDe(const Textos& textos, int nivel, long long puntos) { return getStatus(nivel, double(puntos), textos).clase; }
}  // namespace

PantallaCompartir::PantallaCompartir(const Contexto& c, Compartir& dueno, int t) : tipo(t), c_(c), dueno_(dueno) {
    const float W = c_.perfil._W, H = c_.perfil._H;
    const Jugador& p = *c_.sesion.partida.jugador;
    gcompartir = &eng::newGroup(*c_.capas.gcompartirfijo);
    gcompartir->name = "objcompartir";

    // The class at the start of the run and the class now. A time record shows the player's
    // class (a time-attack run starts from no class at all); a first score record class 1.
    const int claseinicio = claseDe(c_.textos, c_.sesion.startbestlevel, c_.sesion.startbestscore);
    const int clasenueva = claseDe(c_.textos, p.bestlevel, p.bestscore);
    // With tipo 1, a start class of 0 and a new class of 2 the banner is given 1 and 2; with tipo
    // 2 it is given 2 and 2, so there is nothing to cross over to.
    const int primera = tipo == 2 ? clasenueva : claseinicio == 0 ? 1 : claseinicio;

    felic = std::make_unique<Felicidades>(c_, *gcompartir, W / 2, H / 2, 0.6f);
    felic->moverRayos();

    // The other parts hang from the box's centre. With H at 480 that is 230, the title sits at
    // 192, the value at 248 and the banner at 328.
    const float ancho = W * 0.8f, ycaja = H / 2 - 10;
    eng::Node& caja = eng::newRoundedRect(*gcompartir, W / 2, ycaja, ancho, 130, 12);
    caja.color = tipo == 1 ? eng::Color{0, 35, 125, 180} : eng::Color{166, 50, 119, 200};
    caja.name = "objcompartir.caja";

    banner = std::make_unique<BannersNivel>(c_, *gcompartir, primera, clasenueva);
    banner->capa.x = W / 2;
    banner->capa.y = ycaja + 98;
    banner->capa.xScale = banner->capa.yScale = 0.75f;
    banner->capa.name = "objcompartir.banner";

    texto1 = &eng::newText(*gcompartir, c_.textos[tipo == 1 ? Texto::NewRecord : Texto::TimeRecord], W / 2, ycaja - 38, 30);
    texto1->color = {255, 255, 255, 200};
    texto1->fitWidth = ancho - 20;
    texto1->name = "objcompartir.texto1";
    record = &eng::newText(*gcompartir, tipo == 1 ? presentarnumero(p.bestscore) : shownumero(p.besttime, 2), W / 2,
                           ycaja + 18, 55);
    record->fitWidth = ancho - 60;
    record->name = "objcompartir.record";

    fondo = std::make_unique<Sparkle>(c_, *gcompartir, W / 2, ycaja, ancho, 130, 15);
    fondo->animarindef();

    eng::Node& caballo = eng::newImage(*gcompartir, "caballosilbando3.png", 193, 173);
    caballo.x = W / 2;
    caballo.y = 173 / 2.f + 10;

    // Twice the screen's size, so that it reaches past the edges, and unseen at alpha 0. The
    // timers in mostrar set hitTestable and apretarrecuadro4 clears it, so a tap counts only
    // between the two.
    sensor = &eng::newRect(*gcompartir, W / 2, H / 2, c_.perfil._WT * 2, H * 2);
    sensor->alpha = 0;
    sensor->name = "objcompartir.sensor";
    sensor->onTouch = [this](eng::Node&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended) apretarrecuadro4();
        return true;
    };

    botoncompartirf = std::make_unique<Boton>(
        c_, *gcompartir, OpcionesBoton{.x = W / 2, .y = H - 38, .ancho = 200, .alto = 43, .texto = c_.textos[Texto::Share], .tam = 30});
    botoncompartirf->capa.name = "objcompartir.botoncompartirf";
    botoncompartirf->capa.visible = false;
    botoncompartirf->animar();
    botoncompartirf->touch = [this](Boton& b, const eng::TouchEvent& e) {
        // The owner hides this button as it opens the window, so a release that comes after that
        // is ignored and does not build a second window.
        if (e.phase == eng::Phase::Ended && b.capa.visible) dueno_.compartir(tipo);
        return true;
    };

    sello = std::make_unique<Sello>(c_, *gcompartir, c_.pantallas.pantallaranking->posicionjugador);
    sello->capa.x = W / 2 + ancho / 2;
    sello->capa.y = ycaja;
    sello->capa.xScale = sello->capa.yScale = kEscalaSello;
    sello->capa.name = "objcompartir.sello";

    pulso();
    c_.eng.timers().every(kPulso, [this] { pulso(); }, gcompartir);
}

// The parts built inside the group are dropped by hand, because members are otherwise destroyed
// after this body, when the group has already been removed.
PantallaCompartir::~PantallaCompartir() {
    c_.eng.tweens().cancelAll(*texto1);
    c_.eng.tweens().cancelAll(*record);
    botoncompartirf.reset();
    sello.reset();
    fondo.reset();
    banner.reset();
    felic.reset();
    gcompartir->removeSelf();
}

// The title swells and settles, then the value.
void PantallaCompartir::pulso() {
    eng::Engine& e = c_.eng;
    // The title grows from 400 to 650 ms and is back by 900; the value does the same from 800 to
    // 1300. Both are at rest before the next pulse at 2000, so the reset to scale 1 causes no
    // jump.
    for (auto [nodo, retraso] : {std::pair{texto1, 400}, {record, 800}}) {
        e.tweens().cancelAll(*nodo);
        nodo->xScale = nodo->yScale = 1;
        e.to(*nodo, {.xScale = 1.1f, .yScale = 1.1f}, {.time = 250, .delay = retraso});
        e.to(*nodo, {.xScale = 1.f, .yScale = 1.f}, {.time = 250, .delay = retraso + 250});
    }
}

void PantallaCompartir::mostrar() {
    eng::Timers& timers = c_.eng.timers();
    sello->capa.visible = false;

    // A promotion: the banner crosses over, a fanfare, and the screen waits longer for its tap.
    const int claseinicio = claseDe(c_.textos, c_.sesion.startbestlevel, c_.sesion.startbestscore);
    const int claseahora = claseDe(c_.textos, c_.sesion.partida.nivel, c_.sesion.partida.score);
    // Reaching class 1 from 0 is no promotion, while 0 to 2 or 1 to 2 is. The class now is worked
    // out from this run's level and score, not from the player's best.
    const bool ascenso = tipo == 1 && claseahora > claseinicio && claseahora > 1;
    int tiempocompartir = 3000;
    if (ascenso) {
        timers.after(2500, [this] { banner->subir(banner->capa.x, banner->capa.y); }, gcompartir);
        timers.after(3500, [c = c_] { c.play("resurreccion.mp3"); }, gcompartir);
        timers.after(6500, [this] { sensor->hitTestable = true; }, gcompartir);
        // The picture waits for the banner's change at 2500 but is still taken before the sensor
        // opens at 6500.
        tiempocompartir = 5800;
    } else {
        timers.after(3000, [this] { sensor->hitTestable = true; }, gcompartir);
    }

    // The share offer, for an experienced player's big score or any time record: the picture of
    // this screen is taken without the stamp, which comes back for a score.
    const bool oferta = (c_.datos.herradurasgastadas > 10 && (c_.sesion.partida.score > 44999 || tipo == 2)) || c_.edicion.testbotoncompartir;
    if (oferta) {
        // The capture comes before the button is shown, which keeps the button out of the picture.
        // It is taken on every platform, but only iOS gets the button.
        timers.after(tiempocompartir, [this] {
            const bool conSello = sello->capa.visible;
            sello->capa.visible = false;
            dueno_.tirarfoto(2);
            sello->capa.visible = conSello && tipo == 1;
            if (c_.edicion.isiOs) {
                botoncompartirf->capa.visible = true;
                c_.eng.from(botoncompartirf->capa, {.alpha = 0.f}, {.time = 500});
            }
        }, gcompartir);
    }

    // A time record never calls this, so its stamp stays hidden for the whole showing.
    if (tipo == 1) mostrarsello(c_.pantallas.pantallaranking->posicionjugador);
    c_.sesion.fasejuego = kNivelTerminado;
    if (c_.perfil.device_alargado) c_.acciones.segundonivel();
    else c_.acciones.ocultarIglesias(30);
    c_.pantallas.destellos->showdestellosenCompartir();
    gcompartir->alpha = 0;
    c_.eng.to(*gcompartir, {.alpha = 1.f}, {.time = 1000});
}

void PantallaCompartir::mostrarsello(int posicion) {
    // Better places get a larger stamp: first ends at 0.35 * 1.05 * 1.2 = 0.441, fourth or any
    // other value, 0 included, at 0.378.
    const float factor = posicion == 1 ? 1.05f : posicion == 2 ? 1.f : posicion == 3 ? 0.95f : 0.9f;
    const float escala = kEscalaSello * factor * 1.2f;
    c_.eng.timers().after(2000, [this, escala, posicion] {
        eng::Node& s = sello->capa;
        s.visible = true;
        s.xScale = s.yScale = escala;
        s.alpha = 1;
        // The final scale and alpha are set beforehand because this animation starts from the
        // values given here and ends on those the node already has.
        c_.eng.from(s, {.xScale = 6.f, .yScale = 6.f, .alpha = 0.f}, {.time = 300, .onComplete = [this, posicion] {
            const eng::Node& c = sello->capa;
            for (auto [dx, dy] : {std::pair{0, -5}, {5, 5}, {5, -5}, {-5, 5}, {-5, -5}, {0, 5}})
                c_.pantallas.destellos->showDestello(c.x + float(dx), c.y + float(dy));
            c_.acciones.sonidoCristal();
            // Only a place in the top three that differs from the one at the start is celebrated:
            // fifth to second plays the sound, staying second does not.
            if (posicion >= 1 && posicion < 4 && posicion != c_.sesion.posicioninicial) c_.play("puertas-cielo.mp3");
        }});
    }, gcompartir);
}

// Both a tap and the share window's timer can call this; the flag lets only the first through, so
// the end of the run is not triggered twice.
void PantallaCompartir::apretarrecuadro4() {
    if (cerrando_) return;
    cerrando_ = true;
    sensor->hitTestable = false;
    // The last step captures the owner and not this object, since desactivaCompartir destroys this
    // screen before it goes on.
    c_.eng.to(*gcompartir, {.alpha = 0.f}, {.time = 500, .onComplete = [this] {
        // the screen goes after this frame's animations, not from inside its own
        c_.eng.timers().after(0, [&d = dueno_] { d.desactivaCompartir(); });
    }});
}

}  // namespace zelmor
