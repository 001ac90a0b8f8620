// The game's calls into the ranking and the achievements, as the run and the screens make them.
#include "game/core/fantasmas.hpp"
#include "game/core/logros.hpp"
#include "game/logros/ventanalogros.hpp"
#include "game/ranking/pantallaranking.hpp"
#include "game/shell/juego.hpp"

namespace zelmor {

void Juego::preparaRanking() { pantallaranking->preparaRanking(); }
void Juego::mostrarRanking() { pantallaranking->mostrarRanking(); }
int Juego::getposicion() { return pantallaranking->getposicion(); }

// The rank is worked out afresh: after a time-attack run the one found last may be stale, or
// another player's.
bool Juego::consiguioLogros() {
    PantallaRanking& r = *pantallaranking;
    r.posicionjugador = r.getposicion();
    return r.consiguioLogros(r.posicionjugador);
}

void Juego::mostrarLogros() { logros->mostrarLogros(); }
bool Juego::cargologros() const { return logros->ventana != nullptr; }

void Juego::desbloquearLogro(int n) {
    if (n < 1 || n > kLogros) return;
    redjuego.desbloquearLogro(kTablaLogros[size_t(n)].refapple, ajustes.idslogrosandroid[size_t(n)]);
}

void Juego::quitarRanking() {
    pantallaranking->quitar();
    logros->quitar();
}

void Juego::traducirFantasmas() { zelmor::traducirFantasmas(*this, textos); }

}  // namespace zelmor
