// The players screen `objscreenplayers`: the eight slots of the device, the selector under the
// one who plays, and Edit and Ok. Reached from the menu's name plate; leads back to the menu.
#pragma once
#include <array>
#include <memory>

#include "engine/engine.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {

class Boton;

class PantallaJugadores {
public:
    static constexpr int kEntrada = 500;  // ms, the screen's fade-in
    static constexpr int kSelector = 100; // ms, the selector's slide to another row
    static constexpr int kEsperaEdicion = 200;  // ms before an unnamed owner is asked for a name

    // Builds the screen in its own group over the layers, hidden.
    explicit PantallaJugadores(const Contexto& c);
    ~PantallaJugadores();
    PantallaJugadores(const PantallaJugadores&) = delete;
    PantallaJugadores& operator=(const PantallaJugadores&) = delete;

    struct Fila {
        eng::Node* marco = nullptr;     // the faint frame, which takes the touch
        eng::Node* etiqueta = nullptr;  // the name, or what a free slot reads
    };

    eng::Node* capa = nullptr;
    eng::Node* titulo = nullptr;  // "Select player"
    eng::Node* selector = nullptr;
    std::array<Fila, 9> filas{};  // 1..8
    std::unique_ptr<Boton> botonedit, botonok;

    // From the menu's plate and back from the edit screen: the players screen, or the edit
    // screen of slot 1 while the owner has no name and fewer than two players have scored.
    void seleccionarJugadores();
    // The eight labels and the selector under the selected row.
    void atualizaScreenPlayers();
    // A touch on a row.
    void selectplayer(int fila);
    // The two buttons' actions.
    void ok();
    void editar();
    // The language switch: title and buttons.
    void traducir();

    float yFila(int fila) const;

private:
    void ocultar();
    Contexto c_;
    eng::TimerHandle tmreditar_ = 0;
};

}  // namespace zelmor
