// The run and the level lifecycle (being written; these entry points let the tree link).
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
void Juego::cobrarHerradura() {}
void Juego::controlVidas() {}
void Juego::showvidas() {}
void Juego::mostrarmenu() {}
void Juego::hacerpausa() {}

}  // namespace zelmor
