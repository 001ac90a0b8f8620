// The achievements window: the selected player's twelve achievements in the wooden frame, the
// count held in its subtitle, the new ones lit one after another, and Ok back to the ranking.
// Built at its first opening, kept until the next run starts.
#pragma once
#include <memory>

#include "engine/engine.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {

class Ventana;
class ListaLogros;
class Boton;

class VentanaLogros {
public:
    // `creaLogros`: the veil, the frame with title and subtitle, the list, the jar and Ok.
    VentanaLogros(const Contexto& c, eng::Node& padre);
    ~VentanaLogros();
    VentanaLogros(const VentanaLogros&) = delete;
    VentanaLogros& operator=(const VentanaLogros&) = delete;

    eng::Node& capa;
    std::unique_ptr<Ventana> ventana;
    std::unique_ptr<ListaLogros> lista;
    std::unique_ptr<Boton> botonok;

private:
    bool tocarOk(const eng::TouchEvent& e);
    Contexto c_;
};

// Opening the window (`mostrarLogros`) and what it earns; the game calls it, it builds the
// window it needs.
class Logros {
public:
    explicit Logros(const Contexto& c);
    ~Logros();
    Logros(const Logros&) = delete;
    Logros& operator=(const Logros&) = delete;

    std::unique_ptr<VentanaLogros> ventana;  // built at the first opening (`cargologros`)

    void mostrarLogros();
    // A run starts: the window goes.
    void quitar();

private:
    void abrir();
    Contexto c_;
};

}  // namespace zelmor
