// Preparing and showing the ranking screen, and the rank and achievements it works out.
#include "game/ranking/pantallaranking.hpp"

#include <span>

#include "game/core/clasificacion.hpp"
#include "game/core/fantasmas.hpp"
#include "game/core/logros.hpp"
#include "game/ranking/ranking.hpp"
#include "game/shell/marcobugambilias.hpp"
#include "game/ui/boton.hpp"
#include "game/ui/nublado.hpp"

namespace zelmor {

namespace {
std::span<const Jugador> todos(const DatosGuardados& d) { return std::span<const Jugador>(d.jugadores).subspan(1); }
}  // namespace

// The layer stays hidden until the screen is shown, so that a list prepared at game over is
// built out of sight.
PantallaRanking::PantallaRanking(const Contexto& c) : c_(c) { c_.capas.granking->visible = false; }
PantallaRanking::~PantallaRanking() = default;

int PantallaRanking::getposicion() const { return zelmor::getposicion(todos(c_.datos), c_.datos.jugadorseleccionado); }

bool PantallaRanking::consiguioLogros(int posicion) {
    const Jugador& p = c_.datos.jugadores[size_t(c_.datos.jugadorseleccionado)];
    logrosaactivar = zelmor::consiguioLogros(p.logros, posicion, p.bestscore, p.bestlevel, p.besttime);
    return !logrosaactivar.empty();
}

MarcoBugambilias& PantallaRanking::crearMarco() {
    if (!marco) {
        marco = std::make_unique<MarcoBugambilias>(c_, *c_.capas.granking);
        marco->capa.name = "gmarco";
        marco->logrosenespera = [this] { return !logrosaactivar.empty(); };
    }
    return *marco;
}

void PantallaRanking::preparaRanking() {
    const Jugador& p = c_.datos.jugadores[size_t(c_.datos.jugadorseleccionado)];
    // The ghosts afresh: the count is decided now while the player is below the fourth ghost,
    // after an early version or while nobody has points; else the count in force stands.
    if (p.bestscore < puntosfantasma(4) || c_.datos.versionantigua || c_.datos.zerarranking) {
        const int c = decideFantasmas(c_.datos);
        creaFantasmas(c_.datos, c, c_.textos);
        c_.datos.versionantigua = false;
    } else {
        creaFantasmas(c_.datos, c_.datos.nfantasmas, c_.textos);
    }
    // The rank over every record, and what it earns.
    const std::vector<Jugador> orden = ordenarJugadores(todos(c_.datos));
    posicionjugador = zelmor::getposicion(orden, c_.datos.jugadorseleccionado);
    consiguioLogros(posicionjugador);
    ranking1.reset();
    ranking1 = std::make_unique<Ranking>(c_, *c_.capas.granking, orden, c_.datos.jugadorseleccionado);
    c_.banderas.rankingactualizado = true;
    // Shown inside the layer at no opacity, under the frame.
    ranking1->capa.visible = true;
    ranking1->capa.alpha = 0;
    if (marco) marco->capa.toFront();
    if (p.bestscore > 0) ranking1->mostrarslot();
    c_.eng.to(ranking1->capa, {.alpha = 1.f}, {.time = 1000});
}

void PantallaRanking::mostrarRanking() {
    // The signboards up, the frame's Play hidden until the list is there.
    if (marco) {
        marco->subeCarteles();
        marco->botonmenu->capa.alpha = 0;
    }
    c_.acciones.ocultarbanner2();
    // The layer comes in; it zooms in unless the achievements window stands over it.
    eng::Node& g = *c_.capas.granking;
    g.visible = true;
    g.alpha = 0;
    if (!c_.acciones.cargologros()) {
        g.xScale = g.yScale = 1.5f;
        g.x = -80;
        g.y = -100;
        c_.eng.to(g, {.x = 0.f, .y = 0.f, .xScale = 1.f, .yScale = 1.f}, {.time = 500});
    }
    c_.eng.to(g, {.alpha = 1.f}, {.time = 500});
    // A stale list is rebuilt behind the clouds; a current one is only scrolled again.
    if (!c_.banderas.rankingactualizado) {
        if (ranking1) ranking1->capa.alpha = 0;
        MarcoBugambilias& m = crearMarco();
        m.botonmenu->capa.alpha = 0;
        c_.acciones.transicionconnubes(0.5f, 1000);
        if (c_.pantallas.nublado) g.insert(c_.pantallas.nublado->capa);
        m.capa.toFront();
        c_.eng.timers().after(1000, [this] {
            preparaRanking();
            if (marco) marco->bajarCartel2();
        });
    } else {
        if (c_.datos.jugadores[size_t(c_.datos.jugadorseleccionado)].bestscore > 0)
            c_.eng.timers().after(1000, [this] { mostrarslot(); });
        MarcoBugambilias& m = crearMarco();
        m.capa.toFront();
        m.bajarCartel2();
    }
    // The frame's texts in the language in force.
    marco->botonmenu->cambiarTexto(c_.textos[Texto::Play]);
    marco->titulo->text = c_.textos[Texto::RankingTitle];
    marco->aplicarTamanoTitulo();
    // The ghosts for the next time they are shown, and the state saved.
    decideFantasmas(c_.datos);
    creaFantasmas(c_.datos, c_.datos.nfantasmas, c_.textos);
    c_.acciones.saveJugadores();
}

void PantallaRanking::mostrarslot() {
    if (ranking1) ranking1->mostrarslot();
}

void PantallaRanking::quitar() { ranking1.reset(); }

}  // namespace zelmor
