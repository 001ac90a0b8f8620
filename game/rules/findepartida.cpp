// The end of a run: the clock at zero breaks the board and drops the pennant, a new best
// score is written and saved, and after a tap the run ends and what follows is chosen.
#include "game/board/tablero.hpp"
#include "game/rules/marcador.hpp"
#include "game/shell/juego.hpp"
#include "game/shell/statusbar.hpp"

namespace zelmor {

void Juego::tiempoAgotado() {
    Tablero& t = *tablero1;
    Jugador& j = *partida.jugador;
    fasejuego = kTiempoAgotado;
    _tmrayudaactivo = false;
    t.ocultarflechas();
    reintentar = true;
    escuhargaviotas(1);  // the level is over: the sea and the birds come back
    // A new best score
    if (partida.score > j.bestscore) {
        rankingactualizado = false;
        j.bestlevel = partida.nivel;
        j.bestscore = partida.score;
        const Estatus e = getStatus(j.bestlevel, double(j.bestscore), textos);
        j.clase = e.clase;
        j.status = e.nombre;
        j.color = e.color;
        reintentar = false;
        objstatus->mostrarNombre();
        tirarfoto(1);
    }
    if (tiempomejorado) rankingactualizado = false;
    t.romper();
    noticias.tiempoAgotado();
    parar();
    if (partida.nivel > _nivelherradura) registrarultimonivel(*this, partida.nivel);
    saveJugadores();
    eng.to(*objstatus->botonpausa, {.alpha = 0.f}, {.time = 100});
    if (!rankingactualizado) eng.timers().after(600, [this] { preparaRanking(); });
    relojes.tmrgameover = eng.timers().after(1000, [this] { esperartoquefinal(); });
}

void Juego::esperartoquefinal() {
    if (!timeattack) {
        decidirReintento();
        if (jugadorseleccionado == 1 && partida.jugador->bestscore > startbestscore) subirRecord();
    }
    // a full-screen tap area that waits for the tap that ends the run
    eng::Node& area = eng::newRect(*gfondonegro, _W / 2, _H / 2, _WT * 2, _H * 2);
    area.alpha = 0;
    area.hitTestable = true;
    area.name = "toquefinal";
    area.onTouch = [this](eng::Node& self, const eng::TouchEvent& e) {
        if (e.phase != eng::Phase::Ended) return true;
        self.removeSelf();
        if (reintentar && !timeattack) {
            mostrarReintentar();
        } else {
            if (tablero1) tablero1->borrarayuda();
            terminarpartida();
        }
        return true;
    };
}

void Juego::terminarpartida() {
    estajugando = false;
    _minimoalphaarcoiris = 0;
    _maximoalphaarcoiris = 0.9f;
    ocultarbanner2();
    marcador->hidegameover();
    for (eng::Node* capa : {gmarcadores, gstatusbar}) eng.to(*capa, {.alpha = 0.f}, {.time = 800});
    if (tablero1) eng.to(*tablero1->capa, {.alpha = 0.f}, {.time = 800});
    eng.timers().after(800, [this] {
        gmarcadores->visible = false;
        gmarcadores->alpha = 1;
        gstatusbar->visible = false;
        gstatusbar->alpha = 1;
        if (tablero1) {
            tablero1->borrarayuda();
            tablero1.reset();
        }
    });
    const bool hayrecord = (partida.record || tiempomejorado) && (partida.nivel > 3 || partida.nivel == 0);
    if (hayrecord || testcompartir) {
        if (muestraranking) eng.timers().after(500, [this] { mostrarCompartir(); });
        else mostrarCompartir();
        muestraranking = true;
    } else {
        despuesdelapartida();
    }
}

void Juego::despuesdelapartida() {
    if (consiguioLogros()) {
        eng.timers().after(10, [this] { mostrarLogros(); });
    } else if (muestraranking) {
        eng.timers().after(10, [this] { mostrarRanking(); });
    } else if (timeattack) {
        eng.timers().after(50, [this] { mostrarmenu(); });
    } else {
        transicionconnubes(0.5f, 1000);
        eng.timers().after(900, [this] { play(); });
    }
}

}  // namespace zelmor
