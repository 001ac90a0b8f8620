// Who hears the session's news, and in which order: the run's own steps and the screens that
// draw what happened. Connected once, right after the screens are built.
#include "game/rules/marcador.hpp"
#include "game/shell/juego.hpp"
#include "game/ui/efectos.hpp"

namespace zelmor {

void Juego::conectarNoticias() {
    // A jump: the clock's first start and a passed best score, then the glow on the knight.
    noticias.salto.escuchar([this] { elcaballosemovio(); });
    noticias.salto.escuchar([this] { brillos->showBrillo(); });
    // A wrong tap: the red glow on the square tapped, then the snort and perhaps the help.
    noticias.fallo.escuchar([this](int) { brillos->showBrilloError(); });
    noticias.fallo.escuchar([this](int tipo) { elcaballoseequivoco(tipo); });
    // A new square's points: glints to the scoreboard, the points pop, the "+N" rises.
    noticias.puntos.escuchar([this] { showDestellos(3); });
    noticias.puntos.escuchar([this] { marcador->mostrarPuntos(); });
    noticias.puntos.escuchar([this] { brillos->showPlus(puntosnivel); });
    noticias.tableroCompletado.escuchar([this] { tablerocompletado(); });
    noticias.pasoBonus.escuchar([this](int n) {
        if (n > 0) showDestellos(n);
    });
    noticias.pasoBonus.escuchar([this](int) { marcador->pasoBonus(); });
    noticias.tiempoAgotado.escuchar([this] { marcador->tiempoAgotado(); });
}

}  // namespace zelmor
