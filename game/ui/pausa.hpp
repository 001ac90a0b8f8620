// The pause screen `objpausa`: it halts a level in play (or hides the level card), and offers
// the sound switch, Resume and Exit to the main menu. The sound switch lives here because the
// settings screen shares it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/timers.hpp"

namespace zelmor {

class Juego;
class Boton;

class Pausa {
public:
    // Builds the screen in `gpausa`, hidden.
    explicit Pausa(Juego& juego);
    ~Pausa();
    Pausa(const Pausa&) = delete;
    Pausa& operator=(const Pausa&) = delete;

    eng::Node* capa = nullptr;    // `gpausa`
    eng::Node* titulo = nullptr;  // "Game paused"
    std::unique_ptr<Boton> botonsonido, botonresume, botonexit;

    // The chronometer of time attack: the ms it had left when paused and when resumed, and how
    // long the last pause lasted, so that its next tick can leave the paused span out.
    int cronometropause = 0;
    int cronometroresume = 0;
    int tiempoenpausa = 0;

    // Stops play and shows the screen; nothing while a level is ending or its clock ran out.
    void hacerpausa();
    // The two buttons' actions.
    void resume();
    void exit();
    // The sound on or off, with the pictures of every sound button that exists.
    void cambiarsonido();

    // A timer of the run held by someone else (a help overlay closed while paused) that Resume
    // is to release with the pause's own.
    void retener(eng::TimerHandle h) { pausados_.push_back(h); }

    // The language switch: title and buttons' texts and sizes.
    void traducir(const std::string& idioma);

private:
    void pausarrelojes();
    void reanudarrelojes();
    Juego& juego_;
    std::vector<eng::TimerHandle> pausados_;  // the run's timers this pause stopped
    int64_t inicio_ = 0;                       // the clock when the pause began
    float volumen_ = 1;                        // the volume the player had before muting
};

}  // namespace zelmor
