// The status bar `objstatus`: the strip across the top during play with the player's best
// level, name (cross-fading with the class), best score, the horseshoes in hand and the pause
// icon. A tap anywhere on the top of the screen pauses.
#pragma once
#include "engine/engine.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {


class StatusBar {
public:
    static constexpr int kCadaTransicion = 8000;  // ms between name-to-class cross-fades
    static constexpr int kClaseVisible = 6000;    // ms the class stays before the name returns

    // Builds the bar into `gstatusbar` (with `gbannerstatusbar` moved inside it), hidden, and
    // starts the cross-fade for the life of the app.
    explicit StatusBar(const Contexto& c);
    StatusBar(const StatusBar&) = delete;
    StatusBar& operator=(const StatusBar&) = delete;

    eng::Node* capa = nullptr;        // `gstatusbar`
    eng::Node* fondo = nullptr;       // the strip, faded at its lower edge, in the class colour
    eng::Node* botonpausa = nullptr;
    eng::Node* herradura = nullptr;
    eng::Node* por = nullptr;         // the "X" between horseshoe and count, hidden
    eng::Node* vidas = nullptr;       // the horseshoes in hand
    eng::Node* nivel = nullptr;
    eng::Node* nombre = nullptr;
    eng::Node* clase = nullptr;       // the class, or the best time in time attack
    eng::Node* bestscore = nullptr;
    eng::Node* sensor = nullptr;      // the invisible touch area over the top 50 units

    // Refreshes the bar and the menu's name plate for the selected player.
    void actualizarStatus();
    // The name fades out as the class fades in; the name comes back 6 s later.
    void transicionstatus();
    // The name at once in place of the class (a new best score).
    void mostrarNombre();
    // The sizes and places that go by language (the status bar's part of `traducirinstrucciones`).
    void aplicarTamanos();

private:
    Contexto c_;
    eng::TimerHandle tmrtransicion_ = 0;
};

}  // namespace zelmor
