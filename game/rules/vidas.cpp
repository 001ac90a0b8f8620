// Horseshoes: the charge at level 5 lives with the level start; here the blacksmith makes
// spent ones again, one per interval that grows with how far the player recently got.
#include <cmath>

#include "game/shell/juego.hpp"
#include "game/shell/menu.hpp"
#include "game/shell/statusbar.hpp"

namespace zelmor {

namespace {
// 899 s -> "14:59", 65 -> "1:05", 45 -> "45", 3605 -> "1:00:05"
std::string textoCuentaAtras(long long segundos) {
    const long long h = segundos / 3600, m = (segundos % 3600) / 60, s = segundos % 60;
    auto dos = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    if (h > 0) return std::to_string(h) + ":" + dos(m) + ":" + dos(s);
    if (m > 0) return std::to_string(m) + ":" + dos(s);
    return std::to_string(s);
}
}  // namespace

void Juego::controlVidas() {
    if (vidas < topevidas) {
        const long long ahora = eng.platform().wallClockSeconds();
        const long long transcurrido = ahora - fechaultimavida;
        if (nivelmedio < _nivelherradura + 1) nivelmedio = _nivelherradura + 1;
        long long intervalo = (long long)std::floor((nivelmedio - _nivelherradura) * 60 * reltiempoparavida);
        intervalo = std::max<long long>(std::min<long long>(intervalo, tiempoparavidamaximo), tiempoparavidaminimo);
        tiempoparavida = int(intervalo);
        const long long nuevas = intervalo > 0 ? (long long)std::floor(double(transcurrido) / double(intervalo)) : 0;
        if (nuevas > 0) {
            vidas = int(std::min<long long>(vidas + nuevas, topevidas));
            fechaultimavida = ahora;
            saveJugadores();
        }
        if (vidas < topevidas) {
            resto = intervalo - (transcurrido - nuevas * intervalo);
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
