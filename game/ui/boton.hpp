// The board-styled button `boton` used by every screen: a wooden plank (or a plain rounded
// rectangle) with a shadowed label, an optional one- or two-frame icon and its own sparkle
// field. It tilts and shrinks a little while pressed; the screen's own `touch` does the rest.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/node.hpp"
#include "engine/touch.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {

class Sparkle;

// A colour as the screens write it: red, green, blue and, where allowed, alpha, 0..255.
// `a` below 0 means only three components were given.
struct ColorLista {
    int r = 255, g = 255, b = 255, a = -1;
};

// The icon list: picture, its size, scale and opacity.
struct Icono {
    std::string imagen = "vacio.png";
    float ancho = 1, alto = 1;
    float escala = 1;
    float opacidad = 1;
};

// What a button is made of, by name; the defaults are the game's blue button with a white,
// shadowed label.
struct OpcionesBoton {
    float x = 0, y = 0;          // its centre
    float ancho = 0, alto = 0;
    std::string texto;
    float tam = 30;              // the label's font size
    ColorLista fondo{18, 80, 173};
    ColorLista colortexto{255, 255, 255};
    bool sombra = true;          // the label's dark copy behind it
    float radio = 12;            // the rounded rectangle's corners
    // The board: none "botontablon1.png"; 1 the plain coloured rectangle; 2..5
    // "botontablon2..5.png"; anything else no board at all.
    std::optional<int> estilo;
    std::optional<Icono> icono;  // none: the empty picture
    std::string icono2;          // the second frame of a two-state icon
};

class Boton {
public:
    Boton(const Contexto& c, eng::Node& padre, const OpcionesBoton& o);
    ~Boton();
    Boton(const Boton&) = delete;
    Boton& operator=(const Boton&) = delete;

    // The button's group, placed at its centre: screens move, hide and fade it.
    eng::Node& capa;
    eng::Node* rectangulo = nullptr;  // the rounded rectangle (shown in style 1 only)
    eng::Node* tablon = nullptr;      // the board picture
    eng::Node* sombra = nullptr;      // the label's dark copy
    eng::Node* texto = nullptr;       // the label
    eng::Node* icono = nullptr;       // frames of the icon
    std::unique_ptr<Sparkle> brillo;  // hidden until `animar`
    const float tamoriginal;          // the font size given at construction

    // The screen's action. It runs after the press look for every phase that lands on the
    // button; returning true claims the touch.
    std::function<bool(Boton& boton, const eng::TouchEvent& evento)> touch;

    void cambiarTexto(const std::string& t);
    void cambiaGfx();                      // the icon's next frame, wrapping to the first
    void disminuirTamTexto(float d);       // both texts at `tamoriginal` - d
    void aumentarTamTexto();               // both texts at `tamoriginal`, placed for the language
    void tamTextoMenos(float d);           // restored when d is 0, else d smaller
    void animar();                         // the button's own sparkles, 100 steps
    void pararanimacion();

private:
    void presionar(const eng::TouchEvent& e);
    Contexto c_;
    float escalaicono_ = 1;
};

}  // namespace zelmor
