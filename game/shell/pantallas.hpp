// The long-lived screens and widgets of the game, built hidden at start-up and kept for the
// life of the app. Each is a module class in its folder that keeps its display group in `capa`.
#pragma once
#include <memory>

namespace zelmor {

class Juego;
class Marcador;
class Pausa;
class TarjetaNivel;
class Menu;
class StatusBar;
class PantallaJugadores;
class EditarJugador;
class Fondo;
class Nublado;
class Brillos;
class Destellos;
class Aviso;
class Teclado;
class Ayuda;
class Tablero;
class TimeAttack;
class Compartir;
class PantallaSettings;
class Promociones;
class PantallaRanking;
class Logros;
class VentanaVidas;
class CaidaHerradura;
class PantallaReintentar;

struct Pantallas {
    Pantallas();
    ~Pantallas();
    std::unique_ptr<Tablero> tablero1;         // the board of the level in play
    std::unique_ptr<Marcador> marcador;        // scoreboard, game-over pennant, alert strips
    std::unique_ptr<Pausa> objpausa;           // the pause screen
    std::unique_ptr<TarjetaNivel> tarjeta;     // the level card
    std::unique_ptr<StatusBar> objstatus;      // the status bar of play
    std::unique_ptr<PantallaJugadores> objscreenplayers;  // who plays: the eight slots
    std::unique_ptr<EditarJugador> editarjugadores;       // naming or deleting a slot
    std::unique_ptr<Menu> menu;                // the main menu
    std::unique_ptr<Fondo> fondo1;             // the scenery, in gfondo
    std::unique_ptr<Nublado> nublado;          // the latest cloud cover (its group: `gnublado`)
    std::unique_ptr<Brillos> brillos;          // pools of board glows, error glows, score pop-ups
    std::unique_ptr<Destellos> destellos;      // the glint pool
    std::unique_ptr<Aviso> aviso;              // the alerts, in the game's style, over everything
    std::unique_ptr<Teclado> teclado;          // the keyboard's and controller's cursor and focus
    std::unique_ptr<Ayuda> ayuda;              // the help overlays, built when they open
    // The settings screen while it is open (game/settings), and the promotions (game/promociones).
    std::unique_ptr<PantallaSettings> objsettings;
    std::unique_ptr<Promociones> promociones;
    // Time attack's own run (game/timeattack) and the record and share screens (game/compartir).
    std::unique_ptr<TimeAttack> contrarreloj;
    std::unique_ptr<Compartir> compartir;
    // The ranking and the achievements (game/ranking, game/logros), made at start-up.
    std::unique_ptr<PantallaRanking> pantallaranking;
    std::unique_ptr<Logros> logros;
    // The horseshoes and the try-again credits, each while it exists.
    std::unique_ptr<VentanaVidas> marcadorvidas;       // the lives window
    std::unique_ptr<CaidaHerradura> caida;             // the falling horseshoe
    std::unique_ptr<PantallaReintentar> marcadorretry;  // the try-again screen

    // The scenery of start-up step 4, then steps 10 to 12: builds the screens in their order,
    // then shows the menu.
    void construirPantallas(Juego& juego);
};

}  // namespace zelmor
