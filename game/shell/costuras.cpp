// The seams of screens and services that arrive later: each is called where the game calls it
// and does nothing yet, so a later screen plugs in without touching its callers.
#include "game/shell/juego.hpp"

namespace zelmor {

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

}  // namespace zelmor
