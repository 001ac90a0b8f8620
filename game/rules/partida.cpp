// The run and the level lifecycle: start of a run and of each level, the clock, jumps and
// wrong taps, the completed board and its time bonus, the next level.
#include "game/board/tablero.hpp"
#include "game/shell/juego.hpp"

namespace zelmor {

bool Juego::hayVidas() const { return vidas > 0 || unlimited; }
void Juego::play() {}
void Juego::empezarpartida() {}
void Juego::jugar(int) {}
void Juego::arrancaelreloj() {}
void Juego::tictacnivel() {}
void Juego::elcaballosemovio() {}
void Juego::elcaballoseequivoco() {}
void Juego::tablerocompletado() {}
void Juego::showpoints() {}
void Juego::showAyuda(int) {}
void Juego::ocultaayuda() {}
void Juego::mostrarayuda5() {}
void Juego::sumarbonus() {}
void Juego::nextLevel() {}
void Juego::mostrartarjetanivel() {}
void Juego::pararrelojes() {}
void Juego::tiempoAgotado() {}
void Juego::esperartoquefinal() {}
void Juego::terminarpartida() {}
void Juego::despuesdelapartida() {}

}  // namespace zelmor
