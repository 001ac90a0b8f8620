// The game's operations that hand over to a screen: the help overlays, the effect pools, the
// scenery's moods, the cloud cover, the players' screen, the settings screen, the version
// notice and the record's pictures and screen.
#include "game/board/tablero.hpp"
#include "game/compartir/compartir.hpp"
#include "game/players/pantallajugadores.hpp"
#include "game/promociones/promociones.hpp"
#include "game/settings/pantallasettings.hpp"
#include "game/shell/juego.hpp"
#include "game/ui/ayuda.hpp"
#include "game/ui/efectos.hpp"
#include "game/ui/fondo.hpp"
#include "game/ui/nublado.hpp"

namespace zelmor {

void Juego::actualizarVersion() { promociones->actualizarVersion(); }
void Juego::tirarfoto(int n) { compartir->tirarfoto(n); }
void Juego::mostrarCompartir() { compartir->mostrarCompartir(); }

void Juego::PlayAyuda5() { ayuda->PlayAyuda5(); }

void Juego::mostrarayuda3() {
    if (timeattack) return;
    ocultaayuda();
    ayuda->PlayAyuda3();
    play("horse.mp3");
    ayuda3mostrada = true;
}

void Juego::ayudaconflechas() {
    if (!juegodetenido && tablero1) tablero1->mostrarflechas();
}

void Juego::showBrillo() { if (brillos) brillos->showBrillo(); }

void Juego::BrillaTablero(int k) { if (brillos) brillos->BrillaTablero(k); }

void Juego::showDestellos(int n) {
    if (destellos) destellos->showDestellos(n);
    else sonidoCristal();
}

void Juego::mostrarIglesias() { if (fondo1) fondo1->mostrarIglesias(); }

void Juego::segundonivel() { if (fondo1) fondo1->segundonivel(); }

void Juego::ocultarIglesias(int d) { if (fondo1) fondo1->ocultarIglesias(d); }

void Juego::escuhargaviotas(int f) { if (fondo1) fondo1->escuhargaviotas(f); }

void Juego::transicionconnubes(float opacidad, int duracion) {
    nublado.reset();  // the previous cover goes at once
    nublado = std::make_unique<Nublado>(*this, eng.root());
    nublado->transparencia = opacidad;
    nublado->nublar();
    nublado->despejarDespues(duracion);
}

void Juego::seleccionarJugadores() { objscreenplayers->seleccionarJugadores(); }

void Juego::crearSettings() {
    objsettings.reset();
    objsettings = std::make_unique<PantallaSettings>(*this);
}

}  // namespace zelmor
