// The edit screen `editarjugadores`: names, renames or deletes the selected slot. A one-line
// text field holds the name; the screen always returns to the players screen.
#pragma once
#include <array>
#include <memory>

#include "engine/engine.hpp"
#include "game/i18n/textos.hpp"
#include "game/core/jugador.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {

class Boton;

// Closes the gap a deleted slot leaves: slot 1 is emptied in place (it is the device owner's);
// any other slot takes the players below it one place up, each with its new slot number as
// `id`, and slot 8 becomes free. Slots 9..16 (the ghosts) are left alone.
std::array<Jugador, 17>& borrajugadorvacio(std::array<Jugador, 17>& jugadores, int slot, const Textos& textos);

class EditarJugador {
public:
    static constexpr float kAlfaCampo = 0.5f;  // the field is half transparent
    static constexpr int kEntrada = 500;       // ms, the screen's fade-in
    static constexpr int kSalida = 100;        // ms, the fade-out when it closes

    // Builds the screen in its own group over the layers, hidden, with its text field.
    explicit EditarJugador(const Contexto& c);
    ~EditarJugador();
    EditarJugador(const EditarJugador&) = delete;
    EditarJugador& operator=(const EditarJugador&) = delete;

    eng::Node* capa = nullptr;
    eng::Node* titulo = nullptr;       // "Edit player #N"
    eng::Node* etiqueta = nullptr;     // "Name"
    eng::Node* descripcion = nullptr;  // who sees this player's best score
    std::unique_ptr<eng::TextField> campo;
    std::unique_ptr<Boton> botondelete, botonok;

    // Opens the screen on `slot`, which becomes the selected slot.
    void editarJugador(int slot);
    // The keyboard on the field: typing goes there.
    void focoenCampo();
    // The two buttons' actions.
    void ok();
    void borrar();
    // The language switch: title, label, description and buttons.
    void traducir();

private:
    void ponerTitulo();
    void cerrar(std::function<void()> despues);
    void eliminar();        // the slot deleted, after the "Yes"
    void seguirPantalla();  // the field follows the screen's visibility and opacity
    Contexto c_;
    int slot_ = 1;
    bool cerrando_ = false;  // a second tap during the fade-out does nothing
    eng::TimerHandle tmrseguir_ = 0;
};

}  // namespace zelmor
