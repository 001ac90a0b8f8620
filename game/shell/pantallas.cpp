// Building the long-lived screens at start-up, in the order later steps rely on.
#include "game/shell/pantallas.hpp"

#include "game/shell/juego.hpp"

#include "game/board/tablero.hpp"
#include "game/compartir/compartir.hpp"
#include "game/timeattack/timeattack.hpp"
#include "game/promociones/promociones.hpp"
#include "game/settings/pantallasettings.hpp"
#include "game/logros/ventanalogros.hpp"
#include "game/ranking/pantallaranking.hpp"
#include "game/ui/caidaherradura.hpp"
#include "game/ui/reintentar.hpp"
#include "game/ui/ventanavidas.hpp"

#include "game/players/editarjugador.hpp"
#include "game/ui/aviso.hpp"
#include "game/ui/ayuda.hpp"
#include "game/players/pantallajugadores.hpp"
#include "game/rules/marcador.hpp"
#include "game/shell/menu.hpp"
#include "game/shell/statusbar.hpp"
#include "game/ui/efectos.hpp"
#include "game/ui/fondo.hpp"
#include "game/ui/nublado.hpp"
#include "game/ui/pausa.hpp"
#include "game/ui/tarjeta.hpp"
#include "game/ui/teclado.hpp"

namespace zelmor {

Pantallas::Pantallas() = default;
Pantallas::~Pantallas() = default;

void Pantallas::construirPantallas(Juego& juego) {
    // The scenery, before every screen that lies over it; 10. the scoreboard; 11. hidden:
    // effect pools, status bar, pause screen, alert strips, players screens, main menu, glint
    // pool, level card; 12. the main menu shown.
    fondo1 = std::make_unique<Fondo>(juego, *juego.gfondo);
    aviso = std::make_unique<Aviso>(juego);  // an alert of the loading (a damaged file) shows at once
    marcador = std::make_unique<Marcador>(juego);
    brillos = std::make_unique<Brillos>(juego);
    objstatus = std::make_unique<StatusBar>(juego);
    objpausa = std::make_unique<Pausa>(juego);
    marcador->crearalertas();
    objscreenplayers = std::make_unique<PantallaJugadores>(juego);
    editarjugadores = std::make_unique<EditarJugador>(juego);
    menu = std::make_unique<Menu>(juego);
    destellos = std::make_unique<Destellos>(juego);
    tarjeta = std::make_unique<TarjetaNivel>(juego, 1, 45);
    teclado = std::make_unique<Teclado>(juego);
    ayuda = std::make_unique<Ayuda>(juego);
    menu->mostrarmenu();
}

void Juego::mostrarmenu() { menu->mostrarmenu(); }
void Juego::hacerpausa() { objpausa->hacerpausa(); }

}  // namespace zelmor
