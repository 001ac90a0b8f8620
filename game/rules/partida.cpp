// Starting a run and each of its levels: the Play button's `play`, `empezarpartida` and the
// board's `jugar`, and the horseshoe charge at level 5.
#include <utility>

#include "game/board/tablero.hpp"
#include "game/compartir/compartir.hpp"
#include "game/rules/marcador.hpp"
#include "game/core/numeros.hpp"
#include "game/shell/juego.hpp"
#include "game/shell/statusbar.hpp"
#include "game/ui/ayuda.hpp"

namespace zelmor {

bool Juego::hayVidas() const { return vidas > 0 || unlimited; }

void Juego::play() {
    // A clean run state
    juegodetenido = false;
    partida.record = false;
    partida.nivel = 1;
    partida.score = 0;
    partida.haypuntos = true;
    eng::Node& pausa = *objstatus->botonpausa;
    pausa.xScale = pausa.yScale = 1.5f;
    eng.to(pausa, {.xScale = 1.f, .yScale = 1.f, .alpha = 0.25f}, {.time = 200, .delay = 200});
    // No horseshoe: the lives window instead
    if (!hayVidas()) {
        showvidas();
        return;
    }
    if (herradurasgastadas > 0) showbannerextra();
    // A due version notice stops the run before it starts
    if (avisarversion) {
        actualizarVersion();
        avisarversion = false;
        return;
    }
    timeattack = false;
    gmenu->visible = false;
    quitarRanking();
    compartir->quitar();
    startbestscore = partida.jugador->bestscore;
    startbestlevel = partida.jugador->bestlevel;
    muestraranking = false;
    posicioninicial = jugadores.size() > 8 && !jugadores[9].nombre.empty() ? getposicion() : 0;
    objstatus->actualizarStatus();
    segundonivel();
    marcador->puntos->text = "0";
    gstatusbar->visible = true;
    fallos = {};
    ayuda3mostrada = false;
    ayuda->nuevaPartida();
    yasemovio = false;
    tiempomejorado = false;
    empezarpartida();
}

void Juego::empezarpartida() {
    // No horseshoes to count in the deluxe edition
    if (unlimited) {
        objstatus->herradura->visible = false;
        objstatus->por->visible = false;
        objstatus->vidas->visible = false;
    }
    if (timeattack) {
        partida.nivel = 0;
        partida.score = 0;
        partida.record = false;
        jugar(0);
    } else {
        jugar(partida.nivel);
    }
    estajugando = true;
    fasejuego = kJugando;
    // Level 5 (and time attack) costs a horseshoe
    if (partida.nivel == _nivelherradura || partida.nivel == 0) cobrarHerradura();
    if (partida.nivel == 1) eng.from(*gbrillos, {.alpha = 0.f}, {.time = 100, .delay = 600});
    // The clock starts at the first jump or three seconds after the level starts
    const int retrasoayuda = partida.jugador->bestlevel > 1 ? 5000 : 2000;
    eng.timers().cancel(relojes.tmrinicio);
    _parado = true;
    relojes.tmrinicio = eng.timers().after(3000, [this] { arrancaelreloj(); });
    if (!timeattack && partida.nivel < 3 && !yasemovio) {
        eng.timers().cancel(relojes.tmrayuda5);
        relojes.tmrayuda5 = eng.timers().after(retrasoayuda, [this] { mostrarayuda5(); });
    }
    // The tall board leaves no room for the banner on a short screen
    if (tablero1 && tablero1->filas > 10 && !device_alargado) ocultarbanner2();
}

void Juego::jugar(int n) {
    puntosnivel = presentarnumero(100LL * n);
    escuhargaviotas(0);
    if (n == 0) {
        marcador->nivel->visible = false;
        marcador->puntos->visible = false;
        marcador->tiempo->text = "0";
        _minimoalphaarcoiris = 0;
        _maximoalphaarcoiris = 0.2f;
    } else {
        marcador->nivel->visible = true;
        marcador->puntos->visible = true;
    }
    marcador->nivel->text = textos[Texto::Level] + " " + std::to_string(n);
    // The opening of a run
    if (n <= 1) {
        _minimoalphaarcoiris = 0.6f;
        _maximoalphaarcoiris = 0.9f;
        eng.timers().after(550, [this] { play("entrada.mp3"); });
        eng.timers().after(1500, [this] { play("colgantecristal.mp3"); });
    }
    if (!gmarcadores->visible) {
        gmarcadores->visible = true;
        gstatusbar->visible = true;
        eng.from(*gmarcadores, {.alpha = 0.f}, {.time = 400});
        eng.from(*gstatusbar, {.alpha = 0.f}, {.time = 400});
    } else {
        eng.from(*marcador->tiempo, {.alpha = 0.f}, {.time = 500});
    }
    gbrillos->visible = true;
    _tmrayudaactivo = false;
    // The board's origin
    _yinicio = n == 1 ? 90.f : (n == 2 || n == 3) ? 89.f : 88.f;
    // The old board goes
    if (tablero1) {
        tablero1->borrarayuda();
        tablero1.reset();
    }
    gtablero->alpha = 1;
    // The new board, then the status bar and the scoreboard above it
    tablero1 = std::make_unique<Tablero>(*this, n);
    if (tiemporeintento > 0) {
        tablero1->tiempo = std::exchange(tiemporeintento, 0);  // a replay keeps the level's time
    }
    gtablero->insert(*tablero1->capa);
    gtablero->insert(*gstatusbar);
    gtablero->insert(*gmarcadores);
    gjuegofijo->insert(*gtablero);
    marcador->tiempo->text = numeroTexto(tablero1->tiempo);
    tiempolimitenivel = int(tablero1->tiempo);
    puntosinicionivel = partida.score;
    tablero1->pintaPrimerCuadro();
    _parado = true;
    fallos = {};
}

void Juego::cobrarHerradura() {
    if (!unlimited && vidas > 0) {
        vidas--;
        objstatus->vidas->text = std::to_string(vidas);
        if (vidas == topevidas - 1) fechaultimavida = eng.platform().wallClockSeconds();
        PerderHerradura();
    }
    herradurasgastadas++;
    if (herradurasgastadas % herradurasparaganarretry == 0 && partida.nivel == _nivelherradura && vidasretry < toperetry)
        vidasretry++;
    saveJugadores();
}

}  // namespace zelmor
