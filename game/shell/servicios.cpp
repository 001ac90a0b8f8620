// Where the run meets the outside services: the calls the rules make by their own names.
// What a purchase credits is beside the window it counts up in (game/rules/vidas, reintento).
#include "game/shell/juego.hpp"

namespace zelmor {

void Juego::showbannerextra() { publicidad.showbannerextra(); }
void Juego::ocultarbanner2() { publicidad.ocultarbanner2(); }
void Juego::showfullscreenAD(const std::string& lugar) { publicidad.showfullscreenAD(lugar); }
void Juego::cargafullscreenAD(const std::string& lugar) { publicidad.cargafullscreenAD(lugar); }
void Juego::subirRecord() { redjuego.subirRecord(jugadores[1].bestscore); }

}  // namespace zelmor
