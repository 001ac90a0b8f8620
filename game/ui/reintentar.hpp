// The try-again screen `marcadorretry`: after a lost level, the knight comes back as an angel
// and offers to play the level again for one credit, or to buy credits when there are none.
// Built when it opens, destroyed after the flight of the retry or the fade of the close.
#pragma once
#include <array>
#include <memory>

#include "engine/node.hpp"
#include "engine/timers.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {

class Boton;
class Felicidades;

class PantallaReintentar {
public:
    // `creareintentar`: every piece in the try-again layer, and the knight floating.
    explicit PantallaReintentar(const Contexto& c);
    ~PantallaReintentar();
    PantallaReintentar(const PantallaReintentar&) = delete;
    PantallaReintentar& operator=(const PantallaReintentar&) = delete;

    eng::Node* capa = nullptr;  // inside `greintentarfijo`
    eng::Node* instruccion = nullptr;
    eng::Node* caballo = nullptr;  // the resurrected knight, two frames
    eng::Node* gemelo = nullptr;   // its twin, for the flight
    eng::Node* contador = nullptr; // the credits
    eng::Node* cerrar = nullptr;
    std::unique_ptr<Boton> botonretry;
    eng::Node* grupocompra = nullptr;  // badge, small angel, pack size and price over the button
    eng::Node* tamanopack = nullptr;
    eng::Node* precio = nullptr;
    eng::Node* sinconexion = nullptr;  // "Store purchases are not available"
    std::unique_ptr<Felicidades> rayos;
    std::array<eng::Node*, 4> nubes{};

    // The counts and offers as the credits and the store stand, the fade in and the harp.
    void abrir();
    // A purchase: the close goes, the button reads "Try again" again, the count climbs.
    void comprados(long long viejo, int n);

    void animarRetry();    // the knight floats every 1700 ms
    void desanimarRetry();
    void animarangel();

private:
    void tocarRetry();
    void tocarCerrar();
    void volar();
    Contexto c_;
    eng::TimerHandle tmranimar_ = 0, tmrpulso_ = 0;
};

}  // namespace zelmor
