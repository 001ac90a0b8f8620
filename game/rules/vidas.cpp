// Horseshoes: the charge at level 5 lives with the level start; here the blacksmith makes
// spent ones again, the lives window opens and closes, a purchase or the update gift adds
// some, and a spent one falls off the status bar.
#include "game/core/herrero.hpp"
#include "game/rules/marcador.hpp"
#include "game/promociones/promociones.hpp"
#include "game/shell/juego.hpp"
#include "game/shell/menu.hpp"
#include "game/shell/statusbar.hpp"
#include "game/ui/caidaherradura.hpp"
#include "game/ui/ventanavidas.hpp"

namespace zelmor {

void Juego::controlVidas() {
    if (vidas < topevidas) {
        const ReglasHerrero reglas{_nivelherradura, reltiempoparavida, tiempoparavidaminimo, tiempoparavidamaximo,
                                   topevidas};
        nivelmedio = nivelMedioUsado(nivelmedio, _nivelherradura);
        const Herrado h = herrar(vidas, fechaultimavida, eng.platform().wallClockSeconds(), nivelmedio, reglas);
        tiempoparavida = h.tiempoparavida;
        vidas = h.vidas;
        fechaultimavida = h.fechaultimavida;
        resto = h.resto;
        if (h.guardar) saveJugadores();
    }
    if (vidas < topevidas) {
        cuentaatras = textos[Texto::NextIn] + ": " + textoCuentaAtras(resto);
    } else {
        resto = 0;
        cuentaatras = textos[Texto::FullOfHorseshoes];
    }
    if (marcadorvidas) marcadorvidas->mostrar(vidas, cuentaatras);
    objstatus->vidas->text = std::to_string(vidas);
}

void Juego::showvidas() {
    controlVidas();  // the countdown as of now, not of the last second
    marcadorvidas.reset();  // an open one goes first: it hides the layer as it leaves
    promociones->mostrobannerdeluxe = false;
    marcadorvidas = std::make_unique<VentanaVidas>(*this);
    if (tienda.ProductosValidos.empty()) {
        tienda.cargarTienda();
        tienda.retrylibre = true;
    }
    marcadorvidas->abrir();
}

void Juego::cerrarVidas() { marcadorvidas.reset(); }

void Juego::sonidoherrero() {
    if (vidas < topevidas) play("herrero.mp3", 10);
}

// A purchase completed: the horseshoes and the save at once, the count-up only while the
// window is there to show it.
void Juego::herradurascompradas(int n) {
    const int viejo = vidas;
    vidas = sumarExistencias(vidas, n);
    if (marcadorvidas) marcadorvidas->contar(viejo, vidas - viejo);
    play("arpa1.mp3");
    objstatus->vidas->text = std::to_string(vidas);
    saveJugadores();
}

// The update gift of players coming from "1_0_1". It is saved at once: a launch that quits
// before its next save would give it again. A full stock gets it too, as the alert says.
void Juego::DarRegalo() {
    regalopendiente = false;
    const int regalo = regaloDeActualizacion(ultversion);
    if (regalo <= 0) return;
    vidas = sumarExistencias(vidas, regalo);
    saveJugadores();
    play("arpa1.mp3");
    objstatus->vidas->text = std::to_string(vidas);
    eng.platform().alert("Thanks for update!", std::to_string(regalo) + " Horseshoes for free !", {textos[Texto::Ok]},
                         [](int) {});
}

void Juego::PerderHerradura() {
    if (!caida)
        caida = std::make_unique<CaidaHerradura>(
            eng, std::array<eng::Node*, 4>{marcador->herradurafall, marcador->herradurafall2, marcador->herradurafall3,
                                           marcador->herradurafall4});
    caida->empezar(objstatus->herradura->x, objstatus->herradura->y);
}

}  // namespace zelmor
