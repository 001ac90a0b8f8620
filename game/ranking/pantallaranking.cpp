// Preparing and showing the ranking screen, and the rank and achievements it works out.
#include "game/ranking/pantallaranking.hpp"

#include <span>

#include "game/core/clasificacion.hpp"
#include "game/core/fantasmas.hpp"
#include "game/core/logros.hpp"
#include "game/ranking/ranking.hpp"
#include "game/shell/juego.hpp"
#include "game/shell/marcobugambilias.hpp"
#include "game/ui/boton.hpp"
#include "game/ui/nublado.hpp"

namespace zelmor {

namespace {
std::span<const Jugador> todos(const Juego& j) { return std::span<const Jugador>(j.jugadores).subspan(1); }
}  // namespace

// The layer stays hidden until the screen is shown, so that a list prepared at game over is
// built out of sight.
PantallaRanking::PantallaRanking(Juego& juego) : juego_(juego) { juego.granking->visible = false; }
PantallaRanking::~PantallaRanking() = default;

int PantallaRanking::getposicion() const { return zelmor::getposicion(todos(juego_), juego_.jugadorseleccionado); }

bool PantallaRanking::consiguioLogros(int posicion) {
    const Jugador& p = juego_.jugadores[size_t(juego_.jugadorseleccionado)];
    logrosaactivar = zelmor::consiguioLogros(p.logros, posicion, p.bestscore, p.bestlevel, p.besttime);
    return !logrosaactivar.empty();
}

MarcoBugambilias& PantallaRanking::crearMarco() {
    if (!marco) {
        marco = std::make_unique<MarcoBugambilias>(juego_, *juego_.granking);
        marco->capa.name = "gmarco";
        marco->logrosenespera = [this] { return !logrosaactivar.empty(); };
    }
    return *marco;
}

void PantallaRanking::preparaRanking() {
    Juego& j = juego_;
    const Jugador& p = j.jugadores[size_t(j.jugadorseleccionado)];
    // The ghosts afresh: the count is decided now while the player is below the fourth ghost,
    // after an early version or while nobody has points; else the count in force stands.
    if (p.bestscore < puntosfantasma(4) || j.versionantigua || j.zerarranking) {
        const int c = decideFantasmas(j);
        creaFantasmas(j, c, j.textos);
        j.versionantigua = false;
    } else {
        creaFantasmas(j, j.nfantasmas, j.textos);
    }
    // The rank over every record, and what it earns.
    const std::vector<Jugador> orden = ordenarJugadores(todos(j));
    posicionjugador = zelmor::getposicion(orden, j.jugadorseleccionado);
    consiguioLogros(posicionjugador);
    ranking1.reset();
    ranking1 = std::make_unique<Ranking>(j, *j.granking, orden, j.jugadorseleccionado);
    j.rankingactualizado = true;
    // Shown inside the layer at no opacity, under the frame.
    ranking1->capa.visible = true;
    ranking1->capa.alpha = 0;
    if (marco) marco->capa.toFront();
    if (p.bestscore > 0) ranking1->mostrarslot();
    j.eng.to(ranking1->capa, {.alpha = 1.f}, {.time = 1000});
}

void PantallaRanking::mostrarRanking() {
    Juego& j = juego_;
    // The signboards up, the frame's Play hidden until the list is there.
    if (marco) {
        marco->subeCarteles();
        marco->botonmenu->capa.alpha = 0;
    }
    j.ocultarbanner2();
    // The layer comes in; it zooms in unless the achievements window stands over it.
    eng::Node& g = *j.granking;
    g.visible = true;
    g.alpha = 0;
    if (!j.cargologros()) {
        g.xScale = g.yScale = 1.5f;
        g.x = -80;
        g.y = -100;
        j.eng.to(g, {.x = 0.f, .y = 0.f, .xScale = 1.f, .yScale = 1.f}, {.time = 500});
    }
    j.eng.to(g, {.alpha = 1.f}, {.time = 500});
    // A stale list is rebuilt behind the clouds; a current one is only scrolled again.
    if (!j.rankingactualizado) {
        if (ranking1) ranking1->capa.alpha = 0;
        MarcoBugambilias& m = crearMarco();
        m.botonmenu->capa.alpha = 0;
        j.transicionconnubes(0.5f, 1000);
        if (j.nublado) g.insert(j.nublado->capa);
        m.capa.toFront();
        j.eng.timers().after(1000, [this] {
            preparaRanking();
            if (marco) marco->bajarCartel2();
        });
    } else {
        if (j.jugadores[size_t(j.jugadorseleccionado)].bestscore > 0)
            j.eng.timers().after(1000, [this] { mostrarslot(); });
        MarcoBugambilias& m = crearMarco();
        m.capa.toFront();
        m.bajarCartel2();
    }
    // The frame's texts in the language in force.
    marco->botonmenu->cambiarTexto(j.textos[Texto::Play]);
    marco->titulo->text = j.textos[Texto::RankingTitle];
    marco->aplicarTamanoTitulo();
    // The ghosts for the next time they are shown, and the state saved.
    decideFantasmas(j);
    creaFantasmas(j, j.nfantasmas, j.textos);
    j.saveJugadores();
}

void PantallaRanking::mostrarslot() {
    if (ranking1) ranking1->mostrarslot();
}

void PantallaRanking::quitar() { ranking1.reset(); }

}  // namespace zelmor
