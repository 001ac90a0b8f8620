// Building the achievements window and opening it: the merge of the pending achievements into
// the player's flags, their lighting, and Ok.
#include "game/logros/ventanalogros.hpp"

#include <algorithm>

#include "game/core/logros.hpp"
#include "game/logros/listalogros.hpp"
#include "game/ranking/pantallaranking.hpp"
#include "game/ui/boton.hpp"
#include "game/ui/ventana.hpp"
#include "game/ui/velo.hpp"

namespace zelmor {

namespace {
std::string cuenta(int n) { return std::to_string(n) + " / " + std::to_string(kLogros); }
}  // namespace

VentanaLogros::VentanaLogros(const Contexto& c, eng::Node& padre) : capa(eng::newGroup(padre)), c_(c) {
    capa.name = "ventanalogros";
    const float W = c_.perfil._W, H = c_.perfil._H;
    newVelo(capa, W, H, c_.perfil._WT, {18, 80, 173, 50});
    ventana = std::make_unique<Ventana>(c_, capa, c_.textos[Texto::Achievements], cuenta(0));
    ventana->subtitulo->name = "ventanalogros.subtitulo";
    lista = std::make_unique<ListaLogros>(c_, capa);
    lista->alContar = [this](int n) { ventana->subtitulo->text = lista->subtitulo; };
    eng::Node& tarro = eng::newImage(capa, "tarro.png", 100, 120);
    tarro.xScale = tarro.yScale = 0.55f;
    tarro.x = 34;
    tarro.y = H - 42;
    botonok = std::make_unique<Boton>(
        c_, capa, OpcionesBoton{.x = W / 2, .y = H - 24, .ancho = 120, .alto = 40, .texto = c_.textos[Texto::Ok], .estilo = 5});
    botonok->capa.name = "ventanalogros.botonok";
    botonok->touch = [this](Boton&, const eng::TouchEvent& e) { return tocarOk(e); };
}

VentanaLogros::~VentanaLogros() {
    lista.reset();
    botonok.reset();
    ventana.reset();
    capa.removeSelf();
}

bool VentanaLogros::tocarOk(const eng::TouchEvent& e) {
    if (e.phase != eng::Phase::Ended || !botonok->capa.visible || botonok->capa.alpha <= 0) return true;
    botonok->capa.visible = false;  // once
    c_.acciones.transicionconnubes(0.9f, 1000);
    eng::Node& c = capa;
    c_.eng.to(c, {.alpha = 0.f}, {.delay = 500, .onComplete = [&c] { c.visible = false; }});
    c_.pantallas.pantallaranking->mostrarRanking();
    return true;
}

Logros::Logros(const Contexto& c) : c_(c) {}
Logros::~Logros() = default;

void Logros::quitar() { ventana.reset(); }

void Logros::mostrarLogros() {
    // Behind the clouds: the window is built the first time, which takes longer.
    c_.acciones.transicionconnubes(0.9f, 1000);
    if (!ventana) {
        c_.eng.timers().after(500, [this] {
            if (!ventana) {
                ventana = std::make_unique<VentanaLogros>(c_, *c_.capas.glogrosfijo);
                ventana->capa.visible = false;
            }
        });
        c_.eng.timers().after(1000, [this] { abrir(); });
    } else {
        c_.eng.timers().after(500, [this] { abrir(); });
    }
}

void Logros::abrir() {
    if (!ventana) return;  // a run started meanwhile
    VentanaLogros& v = *ventana;
    PantallaRanking& r = *c_.pantallas.pantallaranking;
    Jugador& p = c_.datos.jugadores[size_t(c_.datos.jugadorseleccionado)];
    // The held ones shown, with their count.
    c_.acciones.ocultarbanner2();
    const int tiene = contarunoscadena(p.logros);
    v.ventana->titulo->text = c_.textos[Texto::Achievements];
    v.ventana->subtitulo->text = cuenta(tiene);
    v.lista->actualizarLogros(p.logros);
    v.lista->goLogro(12, 100);
    // Opened from the cup, the achievements are worked out here.
    if (r.logrosaactivar.empty()) {
        r.posicionjugador = r.getposicion();
        r.consiguioLogros(r.posicionjugador);
    }
    // Earned from now: merged into the flags and saved before they light.
    p.logros = sumarlogros(p.logros, r.logrosaactivar);
    c_.acciones.saveJugadores();
    // The window comes in; Ok waits for the last to light.
    c_.capas.glogrosfijo->visible = true;
    v.capa.visible = true;
    v.capa.alpha = 0;
    c_.eng.to(v.capa, {.alpha = 1.f}, {.time = 500});
    v.botonok->capa.visible = false;
    // The new ones light from the highest number down.
    std::vector<int> lista = r.logrosaactivar;
    std::sort(lista.begin(), lista.end(), std::greater<int>());
    if (!lista.empty()) {
        r.logrosaactivar.clear();
        c_.eng.timers().after(300, [this, lista, tiene] {
            if (ventana) ventana->lista->enciendeLogros(lista, tiene);
        }, &v.capa);
        c_.eng.timers().after(2500 * int(lista.size()) + 300, [this] {
            if (!ventana) return;
            eng::Node& ok = ventana->botonok->capa;
            ok.visible = true;
            ok.alpha = 0;
            c_.eng.to(ok, {.alpha = 1.f}, {.time = 200});
        }, &v.capa);
    } else {
        v.botonok->capa.visible = true;
        v.botonok->capa.alpha = 1;
    }
}

}  // namespace zelmor
