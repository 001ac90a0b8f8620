// Pausing and resuming the run: which phases can halt and what a halt holds.
#include "game/sesion/sesion.hpp"

namespace zelmor {

bool Sesion::pausar() {
    if (fasejuego == kNivelTerminado || fasejuego == kTiempoAgotado) return false;
    juegodetenido = true;
    // The level card has no clock to hold: it only stops taking taps.
    if (fasejuego < kNivelTerminado) {
        estaenpausa = true;
        relojes.pausar();
    }
    return true;
}

void Sesion::reanudar() {
    if (fasejuego < kNivelTerminado) {
        relojes.reanudar();
        estaenpausa = false;
    }
    juegodetenido = false;
}

}  // namespace zelmor
