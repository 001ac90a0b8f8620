// Playing without a mouse. During a level a cursor moves over the board's squares with the
// arrows (or WASD, or a controller's d-pad and stick) and Enter (Space, A) taps the square under
// it; on every screen Tab and Shift+Tab (or the arrows, off the board) move a focus over what can
// be pressed, in reading order, and Enter presses it. A press is a tap at the middle of what the
// key points at, so a key does just what a finger would. Esc (B, Start) pauses a level in play.
// Cursor and focus show once a key is used and hide again when the mouse moves.
#pragma once
#include <string>
#include <vector>

#include "engine/focus.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {

class Tablero;

class Teclado {
public:
    explicit Teclado(const Contexto& c);
    ~Teclado();
    Teclado(const Teclado&) = delete;
    Teclado& operator=(const Teclado&) = delete;

    void tecla(eng::Key k);
    void ratonMovido();  // the pointer takes over: cursor and focus hide

    // Where they are, for the simulator and the tests.
    int colcursor = 0, filacursor = 0;  // the board cursor's cell
    bool cursorvisible() const;
    eng::Node* enfocado() const;        // what the focus is on while it shows, else nullptr
    // "C,R" of the cursor's cell, or "hidden"; the focused object by its name or else its first
    // text ("Play"), or "none".
    std::string cursor() const;
    std::string foco() const;

private:
    bool cursorVivo() const;
    bool enTablero() const;             // a level in play takes the arrows on its board
    void moverCursor(int dc, int df);
    void mostrarCursor();
    void pulsarCelda();
    void moverFoco(int paso);           // +1 next, -1 previous; shows it first
    void pulsarFoco();
    void mostrarAnillo(bool ver);
    void seguir();                      // every frame while the focus shows
    void pulsar(eng::Vec2 p);

    Contexto c_;
    eng::Node* anillo_ = nullptr;       // the focus ring, on top of every layer
    eng::Node* cursor_ = nullptr;       // the board cursor, in the board's layer
    const Tablero* tableroCursor_ = nullptr;  // the board the cursor was made for
    eng::Node* foco_ = nullptr;         // what the focus is on (may be gone: compared only)
    eng::TimerHandle seguir_ = 0;
    std::vector<eng::Tappable> lista_;
};

}  // namespace zelmor
