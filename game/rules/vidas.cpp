// Horseshoes: the charge at level 5 lives with the level start; here the blacksmith makes
// spent ones again, one per interval that grows with how far the player recently got.
#include "game/core/reglas.hpp"
#include "game/shell/juego.hpp"
#include "game/shell/menu.hpp"
#include "game/shell/statusbar.hpp"

namespace zelmor {

void Juego::controlVidas() {
    if (vidas < topevidas) {
        const long long ahora = eng.platform().wallClockSeconds();
        const Regeneracion r = regenerar(vidas, topevidas, ahora, fechaultimavida, nivelmedio, _nivelherradura,
                                         reltiempoparavida, tiempoparavidamaximo, tiempoparavidaminimo);
        nivelmedio = r.nivelmedio;
        tiempoparavida = r.intervalo;
        if (r.nuevas > 0) {
            vidas = r.vidas;
            fechaultimavida = ahora;
            saveJugadores();
        }
        if (vidas < topevidas) {
            resto = r.resto;
            cuentaatras = textos[36] + ": " + textoCuentaAtras(resto);
        } else {
            cuentaatras = textos[40];
        }
    }
    objstatus->vidas->text = std::to_string(vidas);
}

// Until the lives window exists, a native alert says what it would: no horseshoe left, and
// when the blacksmith has the next one ready. Closing it leads to the menu: a run that ended on
// its last horseshoe left nothing else on the screen.
void Juego::showvidas() {
    play("horse.mp3");
    controlVidas();
    eng.platform().alert(textos[41], textos[35] + "\n" + cuentaatras, {textos[8]}, [this](int) {
        if (fasejuego != kMenu) menu->mostrarmenu(false);
    });
}

}  // namespace zelmor
