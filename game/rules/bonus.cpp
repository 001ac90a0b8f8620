// A completed board: a possible time record, the time bonus counted into the score step by
// step, and the card of the next level. The clock left is kept in whole tenths and the score
// in whole points, so 0.7 s left is exactly 70 points.
#include "game/board/tablero.hpp"
#include "game/core/reglas.hpp"
#include "game/rules/marcador.hpp"
#include "game/core/numeros.hpp"
#include "game/core/shownumero.hpp"
#include "game/shell/juego.hpp"
#include "game/timeattack/timeattack.hpp"
#include "game/ui/tarjeta.hpp"

namespace zelmor {

namespace {
const eng::Color kAzulRecord{18, 80, 173, 220};
constexpr float kEscalaReloj = 0.25f;  // the clock is drawn large and shown at a quarter
}

void Juego::tablerocompletado() {
    if (!tablero1) return;
    if (timeattack) {
        contrarreloj->completado();
        return;
    }
    Tablero& t = *tablero1;
    t.estaCompletado = true;
    _tmrayudaactivo = false;
    eng.timers().cancel(relojes.tmrbrilloceldas);
    eng.timers().cancel(relojes.tmrayuda);
    relojes.tmrayuda = 0;
    if (!devicelento) showBrillo();
    noticias.puntos();
    // A full-size board faster than ever is a time record, at once
    const double segundos = t.resttotal / 1000.0;
    if (t.nivel > 7 && segundos < partida.jugador->besttime) {
        marcador->alertarecordtiempo(textos[Texto::TimeRecord], 40, shownumero(segundos, 2), 48);
        eng.timers().after(1000, [this] {
            galerta->visible = false;  // the first strip stays out of the picture
            tirarfoto(3);
            galerta->visible = true;
        });
        tiempomejorado = true;
        partida.jugador->besttime = segundos;
    }
    // The time left, in whole tenths, never below zero
    decimasrestantes = decimasRestantes(tiempolimitenivel, t.resttotal);
    t.tiempo = decimasrestantes / 10.0;
    marcador->tiempo->text = shownumero(t.tiempo, 1);
    play("nivelcompletado.mp3");
    play("cheer.mp3");
    t.ocultarflechas();
    BrillaTablero(2);
    relojes.tmrlevelCompleted = eng.timers().after(1500, [this] {
        eng.timers().cancel(relojes.tmrreloj);
        relojes.tmrbonus = eng.timers().every(10, [this] { sumarbonus(); });
    });
}

void Juego::sumarbonus() {
    if (juegodetenido || !estajugando || !tablero1) return;
    Tablero& t = *tablero1;
    const int nivel = t.nivel;
    if (decimasrestantes > 0) {
        const PasoBonus paso = pasoBonus(decimasrestantes, nivel, devicelento);
        decimasrestantes = paso.decimas;
        partida.score += paso.puntos;
        t.tiempo = decimasrestantes / 10.0;
        noticias.pasoBonus(paso.destellos);
        return;
    }
    // the count is over
    const Jugador& j = *partida.jugador;
    if (partida.score > j.bestscore) {
        if (!partida.record && j.bestscore > 0) marcador->alertarecord(textos[Texto::NewRecord], 40, kAzulRecord);
        partida.record = true;
    }
    marcador->tiempo->xScale = marcador->tiempo->yScale = kEscalaReloj;
    marcador->puntos->xScale = marcador->puntos->yScale = 1;
    eng.timers().cancel(relojes.tmrbonus);
    relojes.tmrbonus = 0;
    gbrillos->visible = false;
    fasejuego = kNivelTerminado;
    eng.to(*t.capa, {.alpha = 0.f}, {.time = 500});
    relojes.tmrnextlevel = eng.timers().after(500, [this] { nextLevel(); });
}

void Juego::nextLevel() {
    partida.nivel += 1;
    nivelalcanzado(*this, partida.nivel);
    mostrarIglesias();
    mostrartarjetanivel();
}

void Juego::mostrartarjetanivel() {
    const int nivel = partida.nivel;
    escuhargaviotas(1);
    if (nivel >= 5) _minimoalphaarcoiris = 0;
    if (nivel >= 8) _maximoalphaarcoiris = 0.2f;
    fasejuego = kTarjeta;
    if (nivel >= 6) {
        showbannerextra();
        if (nivel % 2 == 0) showfullscreenAD("Level Start");
    }
    tarjeta->mostrartarjeta(nivel, tablero1 ? tablero1->nexttiempo : 0);
    relojes.tmrtarjeta = eng.timers().after(500, [this] { tarjeta->Activabotrectangulo(); });
}

}  // namespace zelmor
