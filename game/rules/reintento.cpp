// Try-again credits: whether a lost level is offered again, the opening of the try-again
// screen, the replay of the level and what a purchase credits.
#include "game/board/tablero.hpp"
#include "game/core/herrero.hpp"
#include "game/rules/marcador.hpp"
#include "game/core/numeros.hpp"
#include "game/shell/juego.hpp"
#include "game/shell/statusbar.hpp"
#include "game/ui/reintentar.hpp"

namespace zelmor {

void Juego::decidirReintento() {
    reintentar = ofrecerReintento(reintentar, timeattack, herradurasgastadas, herradurasgastadaspararesucitar,
                                  partida.nivel, _nivelresucitar);
}

void Juego::mostrarReintentar() {
    ocultarbanner2();
    marcador->hidegameover();
    borrarRetry();
    marcadorretry = std::make_unique<PantallaReintentar>(*this);
    if (tablero1) tablero1->borrarayuda();
    marcadorretry->abrir();
}

void Juego::borrarRetry() {
    if (marcadorretry) marcadorretry->desanimarRetry();
    marcadorretry.reset();
}

void Juego::preparareintentar() {
    borrarRetry();
    tienda.retrylibre = true;
}

void Juego::repetirnivel() {
    // 1. the pause button pops in
    eng::Node& pausa = *objstatus->botonpausa;
    pausa.xScale = pausa.yScale = 1.5f;
    eng.to(pausa, {.xScale = 1.f, .yScale = 1.f, .alpha = 0.25f}, {.time = 200, .delay = 200});
    // 2.
    tienda.retrylibre = true;
    fasejuego = kNivelTerminado;
    // 3. back to the start of the failed level
    partida.nivel -= 1;
    marcador->nivel->text = textos[Texto::Level] + " " + std::to_string(partida.nivel);
    partida.score = puntosinicionivel;
    marcador->puntos->text = presentarnumero(partida.score);
    // 4. the card announces, and the new board keeps, the time the level began with
    if (tablero1) tablero1->nexttiempo = tiempolimitenivel;
    tiemporeintento = tiempolimitenivel;
    // 5.
    borrarRetry();
    nextLevel();
}

// A purchase completed: the credits and the save at once, the count-up only while the screen
// is there to show it.
void Juego::tryagaincomprados(int n) {
    const int viejo = vidasretry;
    vidasretry = sumarExistencias(vidasretry, n);
    if (marcadorretry) marcadorretry->comprados(viejo, vidasretry - viejo);
    play("arpa1.mp3");
    saveJugadores();
    tienda.retrylibre = true;
}

}  // namespace zelmor
