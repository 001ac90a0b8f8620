// Building the achievements window and opening it: the merge of the pending achievements into
// the player's flags, their lighting, and Ok.
#include "game/logros/ventanalogros.hpp"

#include <algorithm>

#include "game/core/logros.hpp"
#include "game/logros/listalogros.hpp"
#include "game/ranking/pantallaranking.hpp"
#include "game/shell/juego.hpp"
#include "game/ui/boton.hpp"
#include "game/ui/ventana.hpp"
#include "game/ui/velo.hpp"

namespace zelmor {

namespace {
std::string cuenta(int n) { return std::to_string(n) + " / " + std::to_string(kLogros); }
}  // namespace

VentanaLogros::VentanaLogros(Juego& juego, eng::Node& padre) : capa(eng::newGroup(padre)), juego_(juego) {
    capa.name = "ventanalogros";
    const float W = juego._W, H = juego._H;
    newVelo(capa, W, H, juego._WT, {18, 80, 173, 50});
    ventana = std::make_unique<Ventana>(juego, capa, juego.textos[Texto::Achievements], cuenta(0));
    ventana->subtitulo->name = "ventanalogros.subtitulo";
    lista = std::make_unique<ListaLogros>(juego, capa);
    lista->alContar = [this](int n) { ventana->subtitulo->text = lista->subtitulo; };
    eng::Node& tarro = eng::newImage(capa, "tarro.png", 100, 120);
    tarro.xScale = tarro.yScale = 0.55f;
    tarro.x = 34;
    tarro.y = H - 42;
    botonok = std::make_unique<Boton>(
        juego, capa, OpcionesBoton{.x = W / 2, .y = H - 24, .ancho = 120, .alto = 40, .texto = juego.textos[Texto::Ok], .estilo = 5});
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
    Juego& j = juego_;
    botonok->capa.visible = false;  // once
    j.transicionconnubes(0.9f, 1000);
    eng::Node& c = capa;
    j.eng.to(c, {.alpha = 0.f}, {.delay = 500, .onComplete = [&c] { c.visible = false; }});
    j.pantallaranking->mostrarRanking();
    return true;
}

Logros::Logros(Juego& juego) : juego_(juego) {}
Logros::~Logros() = default;

void Logros::quitar() { ventana.reset(); }

void Logros::mostrarLogros() {
    Juego& j = juego_;
    // Behind the clouds: the window is built the first time, which takes longer.
    j.transicionconnubes(0.9f, 1000);
    if (!ventana) {
        j.eng.timers().after(500, [this] {
            if (!ventana) {
                ventana = std::make_unique<VentanaLogros>(juego_, *juego_.glogrosfijo);
                ventana->capa.visible = false;
            }
        });
        j.eng.timers().after(1000, [this] { abrir(); });
    } else {
        j.eng.timers().after(500, [this] { abrir(); });
    }
}

void Logros::abrir() {
    Juego& j = juego_;
    if (!ventana) return;  // a run started meanwhile
    VentanaLogros& v = *ventana;
    PantallaRanking& r = *j.pantallaranking;
    Jugador& p = j.jugadores[size_t(j.jugadorseleccionado)];
    // The held ones shown, with their count.
    j.ocultarbanner2();
    const int tiene = contarunoscadena(p.logros);
    v.ventana->titulo->text = j.textos[Texto::Achievements];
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
    j.saveJugadores();
    // The window comes in; Ok waits for the last to light.
    j.glogrosfijo->visible = true;
    v.capa.visible = true;
    v.capa.alpha = 0;
    j.eng.to(v.capa, {.alpha = 1.f}, {.time = 500});
    v.botonok->capa.visible = false;
    // The new ones light from the highest number down.
    std::vector<int> lista = r.logrosaactivar;
    std::sort(lista.begin(), lista.end(), std::greater<int>());
    if (!lista.empty()) {
        r.logrosaactivar.clear();
        j.eng.timers().after(300, [this, lista, tiene] {
            if (ventana) ventana->lista->enciendeLogros(lista, tiene);
        }, &v.capa);
        j.eng.timers().after(2500 * int(lista.size()) + 300, [this] {
            if (!ventana) return;
            eng::Node& ok = ventana->botonok->capa;
            ok.visible = true;
            ok.alpha = 0;
            juego_.eng.to(ok, {.alpha = 1.f}, {.time = 200});
        }, &v.capa);
    } else {
        v.botonok->capa.visible = true;
        v.botonok->capa.alpha = 1;
    }
}

}  // namespace zelmor
