// The level clock: it starts at the first jump or three seconds after the level starts, ticks
// every second, sounds the last five seconds, arms the move hint, and ends the run at zero.
#include "game/board/tablero.hpp"
#include "game/core/reglas.hpp"
#include "game/rules/marcador.hpp"
#include "game/shell/juego.hpp"
#include "game/timeattack/timeattack.hpp"

namespace zelmor {

void Juego::arrancaelreloj() {
    if (!_parado) return;
    eng.timers().cancel(relojes.tmrreloj);
    if (!timeattack) relojes.tmrreloj = eng.timers().every(1000, [this] { tictacnivel(); });
    relojes.juego.empezar(eng.now());
    if (timeattack) contrarreloj->arrancar();
    _tmrayudaactivo = true;
    _parado = false;
}

void Juego::tictacnivel() {
    if (juegodetenido || !tablero1) return;
    Tablero& t = *tablero1;
    t.tiempo -= 1;
    marcador->tiempo->text = numeroTexto(t.tiempo);
    const Segundo segundo = segundoDelReloj(t.tiempo, t.estaCompletado);
    if (segundo == Segundo::Agotado) {
        tiempoAgotado();
    } else if (segundo == Segundo::Ultimos) {
        play("tiempo.mp3");
        eng::Node& reloj = *marcador->tiempo;
        const float escala = 0.25f;  // the clock is drawn large and shown at a quarter
        eng.tweens().cancelAll(reloj);
        reloj.xScale = reloj.yScale = escala;
        eng.from(reloj, {.xScale = escala * 4, .yScale = escala * 4, .alpha = 0.8f}, {.time = 210});
    } else {
        // A newcomer slow on the first boards is offered the help once.
        if (t.tiempo == 32 && t.pintados < 5 && (t.nivel == 2 || t.nivel == 3) && !ayuda3mostrada) mostrarayuda3();
        if (_tmrayudaactivo) {
            if (!timeattack && t.nivel < 50 && t.tiempo > 5) {
                eng.timers().cancel(relojes.tmrayuda);
                relojes.tmrayuda = eng.timers().after(retrasoPista(t.nivel), [this] { ayudaconflechas(); });
            }
            _tmrayudaactivo = false;
        }
    }
}

}  // namespace zelmor
