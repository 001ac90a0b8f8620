// The record screen `objcompartir`: the record's value pulsing in a sparkling box, the class
// banner (crossing over to the new class on a promotion), the rank stamp slamming down and,
// for an experienced player, a Share button. A tap anywhere closes it once it takes taps.
#pragma once
#include <memory>

#include "game/shell/contexto.hpp"

namespace eng {
class Node;
}

namespace zelmor {

class Compartir;
class Boton;
class Sparkle;
class Sello;
class BannersNivel;
class Felicidades;

class PantallaCompartir {
public:
    // `creaCompartir(tipo)`: 1 a best score, 2 a best time. Built in `gcompartirfijo`, opaque.
    PantallaCompartir(const Contexto& c, Compartir& dueno, int tipo);
    ~PantallaCompartir();
    PantallaCompartir(const PantallaCompartir&) = delete;
    PantallaCompartir& operator=(const PantallaCompartir&) = delete;

    const int tipo;
    eng::Node* gcompartir = nullptr;
    eng::Node* texto1 = nullptr;  // the title
    eng::Node* record = nullptr;  // the value
    eng::Node* sensor = nullptr;  // the whole screen's tap area
    std::unique_ptr<Felicidades> felic;
    std::unique_ptr<Sparkle> fondo;
    std::unique_ptr<BannersNivel> banner;
    std::unique_ptr<Sello> sello;
    std::unique_ptr<Boton> botoncompartirf;

    // The screen's timed steps from its showing: promotion, tap area, share offer, stamp.
    void mostrar();
    // `mostrarsello`: the stamp of `posicion` comes down after 2000 ms.
    void mostrarsello(int posicion);
    // `apretarrecuadro4` / `ocultarCompartir`: the fade out, then the end of the run goes on.
    void apretarrecuadro4();

private:
    void pulso();
    Contexto c_;
    Compartir& dueno_;
    bool cerrando_ = false;
};

}  // namespace zelmor
