// The captures, the record screen's showing and its hand-back to the end of the run, and the
// Share button's window.
#include "game/compartir/compartir.hpp"

#include "game/compartir/pantallacompartir.hpp"
#include "game/compartir/ventanashare.hpp"
#include "game/ranking/pantallaranking.hpp"
#include "game/shell/juego.hpp"
#include "game/ui/boton.hpp"

namespace zelmor {

void Juego::tirarfoto(int n) { compartir->tirarfoto(n); }
void Juego::mostrarCompartir() { compartir->mostrarCompartir(); }

Compartir::Compartir(Juego& juego) : juego_(juego) {}
Compartir::~Compartir() = default;

void Compartir::tirarfoto(int n) {
    if (n < 1 || n > 3) return;
    Juego& j = juego_;
    // A capture that cannot be made leaves none, rather than the picture of an older record.
    static const char* const nombres[] = {"", "capture1", "capture2", "capture3"};
    capture[size_t(n)] = j.eng.services().pictures().capture(j.eng.root(), {0, 0, j._W, 480}, nombres[n]);
}

void Compartir::mostrarCompartir() {
    Juego& j = juego_;
    int tipo = 2;
    if (j.partida.record && !j.timeattack) {
        tipo = 1;
        j.partida.record = false;
    } else {
        j.tiempomejorado = false;
        j.partida.record = false;
    }
    objcompartir.reset();
    objcompartir = std::make_unique<PantallaCompartir>(j, *this, tipo);
    objcompartir->mostrar();
}

void Compartir::desactivaCompartir() {
    objcompartir.reset();
    juego_.terminarpartida();
}

void Compartir::compartir(int tipo) {
    Juego& j = juego_;
    if (j.jugadorseleccionado != 1) {
        j.eng.platform().alert("", j.textos[Texto::OnlyForPlayer1], {j.textos[Texto::Ok]}, [](int) {});
        return;
    }
    j.play("foto.mp3");
    if (objcompartir) objcompartir->botoncompartirf->capa.visible = false;
    objshare.reset();
    objshare = std::make_unique<VentanaShare>(j, *this, tipo);
    j.eng.timers().after(200, [this, &j, tipo] {
        if (!objshare) return;
        objshare->mostrar();
        // The flow after the run goes on under the window, unless a time record or the
        // achievements are still to come from this record screen.
        const bool tiempopendiente = tipo == 1 && j.tiempomejorado;
        if (!tiempopendiente && j.pantallaranking->logrosaactivar.empty() && objcompartir) objcompartir->apretarrecuadro4();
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
