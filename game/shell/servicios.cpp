// Where the run meets the outside services: the calls the rules make by their own names, and
// what a purchase credits.
#include <algorithm>

#include "game/shell/juego.hpp"

namespace zelmor {

namespace {
constexpr long long kMaxExistencias = 1'000'000'000;  // what the saved file keeps of a count
int sumar(int actual, int n) { return int(std::min<long long>(kMaxExistencias, (long long)actual + n)); }
}  // namespace

void Juego::showbannerextra() { publicidad.showbannerextra(); }
void Juego::ocultarbanner2() { publicidad.ocultarbanner2(); }
void Juego::showfullscreenAD(const std::string& lugar) { publicidad.showfullscreenAD(lugar); }
void Juego::cargafullscreenAD(const std::string& lugar) { publicidad.cargafullscreenAD(lugar); }
void Juego::subirRecord() { redjuego.subirRecord(jugadores[1].bestscore); }

// The windows' counting effects come with the lives window and the try-again screen; the
// counts, the harp and the save are here.
void Juego::herradurascompradas(int n) {
    vidas = sumar(vidas, n);
    play("arpa1.mp3");
    saveJugadores();
}

void Juego::tryagaincomprados(int n) {
    vidasretry = sumar(vidasretry, n);
    play("arpa1.mp3");
    saveJugadores();
    tienda.retrylibre = true;
}

}  // namespace zelmor
