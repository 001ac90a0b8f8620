// Building the ranking frame, its signboards' moves, and its two controls.
#include "game/shell/marcobugambilias.hpp"
#include "game/i18n/tamanos.hpp"

#include "game/ui/boton.hpp"
#include "game/ui/encajar.hpp"
#include "game/ui/ventana.hpp"

namespace zelmor {

namespace {
constexpr float kEscalaCopa = 0.12f;
constexpr float kEscalaCopaMeneo = 0.13f;
constexpr float kAnchoTitulo = 190;  // the title signboard's room that lies on the screen
}  // namespace

MarcoBugambilias::MarcoBugambilias(const Contexto& c, eng::Node& padre)
    : capa(eng::newGroup(padre)), c_(c), motor_(c_.eng) {
    const float w = c_.perfil._W;
    newMarco(capa, w);

    // The cup signboard, parked above the screen
    cartel2 = &eng::newGroup(capa);
    cartel2->x = w / 2 + 105;
    cartel2->y = kCartel2Arriba;
    cartel2->rotation = 3;
    // Each signboard hangs by its ropes from its group's place: the picture's top edge is there,
    // so the board itself comes down into the top of the screen.
    eng::Node& tabla2 = eng::newImage(*cartel2, "cartel4.png", 206, 235);
    tabla2.xScale = tabla2.yScale = 0.65f;
    tabla2.anchorY = 0;
    botonlogros = &eng::newImage(*cartel2, "copa.png", 500, 500);
    botonlogros->y = 235 * 0.65f / 2 + 27;
    botonlogros->xScale = botonlogros->yScale = kEscalaCopa;
    botonlogros->name = "botonlogros";
    botonlogros->onTouch = [this](eng::Node&, const eng::TouchEvent& e) { return tocarCopa(e); };

    // The title signboard
    cartel1 = &eng::newGroup(capa);
    cartel1->x = w / 2 - 63;
    cartel1->y = -110;
    cartel1->rotation = -2;
    eng::Node& tabla1 = eng::newImage(*cartel1, "cartel3.png", 411, 346);
    tabla1.xScale = tabla1.yScale = 0.565f;
    tabla1.anchorY = 0;
    titulo = &eng::newText(*cartel1, c_.textos[Texto::RankingTitle], 0, 346 * 0.565f / 2 + 55, 34);
    titulo->rotation = -2;

    newTecho(capa, w);

    botonmenu = std::make_unique<Boton>(c_, capa,
                                        OpcionesBoton{.x = w / 2, .y = c_.perfil.device_alargado ? 445.f + 33 : 445.f,
                                                      .ancho = 200, .alto = 55, .texto = c_.textos[Texto::Play], .tam = 40,
                                                      .estilo = 5});
    botonmenu->capa.name = "botonmenuranking";
    botonmenu->touch = [this](Boton&, const eng::TouchEvent& e) { return tocarPlay(e); };
}

MarcoBugambilias::~MarcoBugambilias() { motor_.timers().cancel(tmrcopa_); }

void MarcoBugambilias::subeCarteles() { motor_.to(*cartel2, {.y = kCartel2Arriba}); }

void MarcoBugambilias::bajarCartel2() {
    c_.sesion.pulsologros = false;
    motor_.tweens().cancelAll(*cartel2);
    cartel2->y = kCartel2Arriba;
    // Down, a little back up, and settled
    motor_.to(*cartel2, {.y = -55.f}, {.time = 150, .delay = 500});
    motor_.to(*cartel2, {.y = -70.f}, {.time = 100, .delay = 650});
    motor_.to(*cartel2, {.y = -65.f}, {.time = 200, .delay = 750});
    // The cup calls for attention while achievements wait
    motor_.timers().cancel(tmrcopa_);
    tmrcopa_ = 0;
    if (logrosenespera()) tmrcopa_ = motor_.timers().start(2000, 10, [this] { menearCopa(); }, &capa);
    motor_.to(botonmenu->capa, {.alpha = 1.f}, {.time = 200, .delay = 1000});
}

void MarcoBugambilias::menearCopa() {
    const float giros[] = {-15, 5, -12, 0, -15, 5, -12, 0};
    for (int i = 0; i < 8; ++i)
        motor_.to(*botonlogros, {.xScale = kEscalaCopaMeneo, .yScale = kEscalaCopaMeneo, .rotation = giros[i]},
                  {.time = 50, .delay = 50 * i});
}

void MarcoBugambilias::aplicarTamanoTitulo() {
    titulo->fontSize = tamano(Elemento::TituloRanking, c_.datos.idioma);
    // The signboard hangs partly off the screen's left edge: a long title ("Clasificación")
    // is shown smaller so that it starts on the screen.
    encajar(*titulo, kAnchoTitulo);
}

bool MarcoBugambilias::tocarCopa(const eng::TouchEvent& e) {
    switch (e.phase) {
    case eng::Phase::Began:
        if (!c_.sesion.pulsologros) {
            c_.acciones.sonidoCristal();
            cartel2->xScale = cartel2->yScale = 0.97f;
        }
        break;
    case eng::Phase::Moved:
        cartel2->xScale = cartel2->yScale = 1;
        break;
    case eng::Phase::Ended:
        // once only, until the signboard drops in again
        if (!c_.sesion.pulsologros) {
            c_.sesion.pulsologros = true;
            cartel2->xScale = cartel2->yScale = 1;
            eng::Node& granking = *c_.capas.granking;
            motor_.to(granking, {.alpha = 0.f}, {.onComplete = [&granking] {
                          granking.visible = false;
                          granking.alpha = 1;
                      }});
            c_.acciones.mostrarLogros();
        }
        break;
    case eng::Phase::Cancelled: break;
    }
    return true;
}

bool MarcoBugambilias::tocarPlay(const eng::TouchEvent& e) {
    if (e.phase != eng::Phase::Ended || c_.sesion.pulsoboton) return true;
    c_.acciones.botonpulsado();
    c_.acciones.saveJugadores();
    // The ranking flies off towards the top left while it fades
    eng::Node& granking = *c_.capas.granking;
    motor_.to(granking, {.x = -80.f, .y = -120.f, .xScale = 1.5f, .yScale = 1.5f, .alpha = 0.f},
              {.onComplete = [this, &granking] {
                  granking.visible = false;
                  granking.alpha = 1;
                  granking.xScale = granking.yScale = 1;
                  granking.x = granking.y = 0;
                  if (!logrosenespera()) c_.acciones.play();
              }});
    if (logrosenespera()) c_.acciones.mostrarLogros();
    else if (c_.acciones.hayVidas()) c_.acciones.transicionconnubes(0.8f, 800);
    return true;
}

}  // namespace zelmor
