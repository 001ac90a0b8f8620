// The lives window `marcadorvidas`: no horseshoe left. It tells the wait for the blacksmith's
// next one and offers a pack, the deluxe edition and a review, each after its delay; the
// close button wakes after three seconds. Built at each opening, destroyed at its close.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/node.hpp"
#include "engine/timers.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {

class Boton;

class VentanaVidas {
public:
    static constexpr int kCerrarInactivo = 3000;  // ms before the close button answers

    // `crearMarcadorvidas`: the window's objects in the lives layer, hidden.
    explicit VentanaVidas(const Contexto& c);
    ~VentanaVidas();
    VentanaVidas(const VentanaVidas&) = delete;
    VentanaVidas& operator=(const VentanaVidas&) = delete;

    eng::Node* capa = nullptr;  // inside `gvidasfijo`
    eng::Node* titulo = nullptr;
    eng::Node* mensaje = nullptr;
    eng::Node* contador = nullptr;     // the horseshoes in hand
    eng::Node* cuentaatras = nullptr;  // "Next in: 14:59" or "Full of horseshoes"
    eng::Node* caballo = nullptr;      // the tired horse, two frames
    eng::Node* cerrar = nullptr;
    std::unique_ptr<Boton> botonpack, botondeluxe, botonrate;
    eng::Node* tamanopack = nullptr;   // the pack's size beside its horseshoe
    eng::Node* logodeluxe = nullptr;   // stands for the deluxe price while the store has none
    bool cerrable = false;             // the close button answers
    bool contando = false;             // a purchase is counting up: the count is its own

    // Fades the window in with its sounds, offers and the sleeping close button.
    void abrir();
    // The count and the countdown line (the one-second check).
    void mostrar(int vidas, const std::string& cuenta);
    // A purchase: the countdown line rests, the count climbs from `viejo` by `n`.
    void contar(long long viejo, int n);

private:
    void ofertas();
    void tocarCerrar();
    void tocarPack();
    Contexto c_;
};

}  // namespace zelmor
