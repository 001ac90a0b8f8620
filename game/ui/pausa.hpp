// The pause screen `objpausa`: it halts a level in play (or hides the level card), and offers
// the sound switch, Resume and Exit to the main menu. The sound switch lives here because the
// settings screen shares it.
#pragma once
#include <memory>
#include <string>

#include "engine/node.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {

class Boton;

class Pausa {
public:
    // Builds the screen in `gpausa`, hidden.
    explicit Pausa(const Contexto& c);
    ~Pausa();
    Pausa(const Pausa&) = delete;
    Pausa& operator=(const Pausa&) = delete;

    eng::Node* capa = nullptr;    // `gpausa`
    eng::Node* titulo = nullptr;  // "Game paused"
    std::unique_ptr<Boton> botonsonido, botonresume, botonexit;

    // Halts the run (the session's one pause) and shows the screen; nothing while a level is
    // ending or its clock ran out.
    void hacerpausa();
    // The two buttons' actions.
    void resume();
    void exit();
    // The sound on or off, with the pictures of every sound button that exists.
    void cambiarsonido();

    // The language switch: title and buttons' texts and sizes.
    void traducir(const std::string& idioma);

private:
    Contexto c_;
    float volumen_ = 1;  // the volume the player had before muting
};

}  // namespace zelmor
