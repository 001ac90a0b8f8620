// Building the long-lived screens at start-up, in the order later steps rely on.
#include "game/shell/pantallas.hpp"

#include "game/shell/juego.hpp"

namespace zelmor {

Pantallas::Pantallas() = default;
Pantallas::~Pantallas() = default;

void Pantallas::construirPantallas(Juego& juego) {
    (void)juego;
    // 10. the scoreboard; 11. hidden: effect pools, status bar, pause screen, alert strips,
    // players screens, main menu, level card; 12. the main menu shown.
}

}  // namespace zelmor
