// The seams of screens and services that arrive later: each is called where the game calls it
// and does nothing yet, so a later screen plugs in without touching its callers.
#include "game/shell/juego.hpp"

namespace zelmor {

void Juego::actualizarVersion() {}
void Juego::preparaRanking() {}
// Until the ranking screen exists, the run's end returns to the menu, where its Play waits.
void Juego::mostrarRanking() { mostrarmenu(); }
int Juego::getposicion() { return 0; }
void Juego::tirarfoto() {}
// Until the record screen exists, it closes as soon as it opens: the records are cleared and the
// end of the run goes on.
void Juego::mostrarCompartir() {
    eng.timers().after(0, [this] {
        partida.record = false;
        tiempomejorado = false;
        terminarpartida();
    });
}
bool Juego::consiguioLogros() { return false; }
void Juego::mostrarLogros() {}

}  // namespace zelmor
