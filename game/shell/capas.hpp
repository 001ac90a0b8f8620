// The display layers, back to front. Every screen and effect draws into its own layer.
#pragma once
#include "engine/node.hpp"

namespace zelmor {

struct Capas {
    eng::Node* gfondo = nullptr;             // the scenery
    eng::Node* gbrillos = nullptr;           // white square glows
    eng::Node* glogo = nullptr;              // menu logo and flowers (moved into gmenu)
    eng::Node* gmenu = nullptr;              // the main menu
    eng::Node* gbotones = nullptr;           // menu buttons (moved into gmenu)
    eng::Node* ganuncios = nullptr;          // our own promotion banner
    eng::Node* gjuegofijo = nullptr;         // holds gtablero during play
    eng::Node* gtablero = nullptr;           // the board in play, its status bar and scoreboard
    eng::Node* gpausa = nullptr;             // the pause screen
    eng::Node* gmarcadores = nullptr;        // scoreboard and game-over pennant
    eng::Node* gmarcadornextlevel = nullptr; // the level card
    eng::Node* gbrillosr = nullptr;          // red square glows
    eng::Node* granking = nullptr;
    eng::Node* gcompartirfijo = nullptr;
    eng::Node* glogrosfijo = nullptr;
    eng::Node* gsettingsfijo = nullptr;
    eng::Node* gvidasfijo = nullptr;
    eng::Node* greintentarfijo = nullptr;
    eng::Node* gdestellos = nullptr;         // glints
    eng::Node* gplus = nullptr;              // score pop-ups
    eng::Node* gfrentemax = nullptr;         // the level card's tap area
    eng::Node* gstatusbar = nullptr;
    eng::Node* gbannerstatusbar = nullptr;   // moved into gstatusbar
    eng::Node* galerta2 = nullptr;           // time-record strip
    eng::Node* galerta = nullptr;            // new-record strip
    eng::Node* gfondonegro = nullptr;        // dark veil behind notices
};

// Creates the 26 groups in their order inside `stage`, each named after its global.
void crearCapas(Capas& capas, eng::Node& stage);
// The layer by its global's name, for the simulator; nullptr when there is none.
eng::Node* capaPorNombre(const Capas& capas, const std::string& nombre);

}  // namespace zelmor
