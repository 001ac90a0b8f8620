// The captures, the record screen's showing and its hand-back to the end of the run, and the
// Share button's window.
#include "game/compartir/compartir.hpp"

#include "game/compartir/pantallacompartir.hpp"
#include "game/compartir/ventanashare.hpp"
#include "game/ranking/pantallaranking.hpp"
#include "game/ui/boton.hpp"

namespace zelmor {


Compartir::Compartir(const Contexto& c) : c_(c) {}
Compartir::~Compartir() = default;

void Compartir::tirarfoto(int n) {
    if (n < 1 || n > 3) return;
    // A capture that cannot be made leaves none, rather than the picture of an older record.
    static const char* const nombres[] = {"", "capture1", "capture2", "capture3"};
    capture[size_t(n)] =
        c_.eng.services().pictures().capture(c_.eng.root(), {0, 0, c_.perfil._W, 480}, kCapturaMostrada, nombres[n]);
}

void Compartir::mostrarCompartir() {
    int tipo = 2;
    if (c_.sesion.partida.record && !c_.sesion.timeattack) {
        tipo = 1;
        c_.sesion.partida.record = false;
    } else {
        c_.sesion.tiempomejorado = false;
        c_.sesion.partida.record = false;
    }
    objcompartir.reset();
    objcompartir = std::make_unique<PantallaCompartir>(c_, *this, tipo);
    objcompartir->mostrar();
}

void Compartir::desactivaCompartir() {
    objcompartir.reset();
    c_.acciones.terminarpartida();
}

void Compartir::compartir(int tipo) {
    if (c_.datos.jugadorseleccionado != 1) {
        c_.eng.platform().alert("", c_.textos[Texto::OnlyForPlayer1], {c_.textos[Texto::Ok]}, [](int) {});
        return;
    }
    c_.play("foto.mp3");
    if (objcompartir) objcompartir->botoncompartirf->capa.visible = false;
    objshare.reset();
    objshare = std::make_unique<VentanaShare>(c_, *this, tipo);
    c_.eng.timers().after(200, [this, tipo] {
        if (!objshare) return;
        objshare->mostrar();
        // The flow after the run goes on under the window, unless a time record or the
        // achievements are still to come from this record screen.
        const bool tiempopendiente = tipo == 1 && c_.sesion.tiempomejorado;
        if (!tiempopendiente && c_.pantallas.pantallaranking->logrosaactivar.empty() && objcompartir) objcompartir->apretarrecuadro4();
    });
}

bool Compartir::atras() {
    if (!objshare || !objshare->capa->visible) return false;
    objshare->ocultar();
    return true;
}

void Compartir::quitar() {
    objcompartir.reset();
    objshare.reset();
}

}  // namespace zelmor
