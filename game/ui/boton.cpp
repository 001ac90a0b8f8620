// Building the button, its press look, and the operations screens call on it.
#include "game/ui/boton.hpp"

#include "game/ui/sparkle.hpp"

namespace zelmor {

namespace {

// A negative alpha means none was given and takes the caller's default, 110 for the rectangle and
// 255 for the text; every channel is then held to 0..255.
eng::Color color(ColorLista c, int alfaSinCuarto) {
    auto canal = [](int v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); };
    return {canal(c.r), canal(c.g), canal(c.b), canal(c.a < 0 ? alfaSinCuarto : c.a)};
}

// The board picture and its size for a style, from the rectangle's size.
struct Tablon {
    std::string imagen;
    float ancho, alto;
    bool visible;
};

// With style 2, a 120 by 46 button gets a plank of 1.1 x 120 + 8 = 140 by 1.2 x 46 + 8 = 63.2. The
// alert screen repeats this height formula for its layout, so the two must change together.
Tablon tablonDeEstilo(std::optional<int> estilo, float ancho, float alto) {
    const float w = 1.1f * ancho, h = 1.2f * alto;
    if (!estilo) {
        // a wide plank already fills the screen: no margin around it
        if (w > 299) return {"botontablon1.png", w, h, true};
        return {"botontablon1.png", w + 8, h + 8, true};
    }
    switch (*estilo) {
    // The plank is hidden here and the constructor shows the rounded rectangle in its place.
    case 1: return {"botontablon1.png", w, h, false};
    case 2: case 3: case 4: case 5:
        return {"botontablon" + std::to_string(*estilo) + ".png", w + 8, h + 8, true};
    default: return {"vacio.png", 1, 1, true};
    }
}

bool escrituraAsiatica(const std::string& idioma) {
    return idioma == "ja" || idioma == "zh-Hans" || idioma == "zh-Hant" || idioma == "ko";
}

}  // namespace

Boton::Boton(const Contexto& c, eng::Node& padre, const OpcionesBoton& o)
    : capa(eng::newGroup(padre)), tamoriginal(o.tam), c_(c) {
    const float x = o.x, y = o.y, ancho = o.ancho, alto = o.alto, tam = o.tam, radio = o.radio;
    const std::string& etiqueta = o.texto;
    const ColorLista fondo = o.fondo, colortexto = o.colortexto;
    const bool conSombra = o.sombra;
    const std::optional<int>& estilo = o.estilo;
    const std::optional<Icono>& conIcono = o.icono;
    const std::string& icono2 = o.icono2;
    // The group stands at the centre so that a turned button turns about itself.
    capa.x = x;
    capa.y = y;

    rectangulo = &eng::newRoundedRect(capa, 0, 0, ancho, alto, radio);
    rectangulo->color = color(fondo, 110);

    const Tablon t = tablonDeEstilo(estilo, ancho, alto);
    tablon = &eng::newImage(capa, t.imagen, t.ancho, t.alto);
    tablon->visible = t.visible;
    rectangulo->visible = estilo && *estilo == 1;

    // The shadow is a second copy of the label, one unit right and one down. It is built even when
    // unwanted, so the text methods can write to both without a check.
    sombra = &eng::newText(capa, etiqueta, 1, 0, tam);
    sombra->color = {60, 60, 60, 255};
    sombra->visible = conSombra;
    texto = &eng::newText(capa, etiqueta, 0, -1, tam);
    texto->color = color(colortexto, 255);

    // Without an icon a default one is still built, which keeps `icono` valid for the press look
    // and `cambiaGfx`.
    const Icono ic = conIcono.value_or(Icono{});
    std::vector<std::string> cuadros{ic.imagen};
    if (!icono2.empty()) cuadros.push_back(icono2);
    icono = &eng::newFrames(capa, std::move(cuadros), ic.ancho, ic.alto);
    // Kept because a press changes the node's scale, and the release needs the original to return
    // to.
    escalaicono_ = ic.escala;
    icono->xScale = icono->yScale = ic.escala;
    icono->alpha = ic.opacidad;

    brillo = std::make_unique<Sparkle>(c, capa, 0.f, 0.f, 1.1f * ancho, 1.2f * alto, 10.f);
    brillo->capa.visible = false;

    // The press look never claims: the same touch goes on to the group, where `touch` runs.
    auto presion = [this](eng::Node&, const eng::TouchEvent& e) {
        presionar(e);
        return false;
    };
    // Which of the two is visible depends on the style, so both carry the press look.
    tablon->onTouch = presion;
    rectangulo->onTouch = presion;
    capa.onTouch = [this](eng::Node&, const eng::TouchEvent& e) {
        // a copy, because the action may close the screen that owns this button
        const auto accion = touch;
        return accion ? accion(*this, e) : false;
    };
}

Boton::~Boton() = default;

// The pieces turn and shrink one by one, leaving the group's own rotation and scale to the screen.
// An icon built at scale 0.5 goes to 0.475 while pressed.
void Boton::presionar(const eng::TouchEvent& e) {
    eng::Node* const partes[] = {tablon, texto, sombra, icono};
    if (e.phase == eng::Phase::Began) {
        c_.acciones.sonidoCristal();
        tablon->alpha = 0.9f;
        const float giro = float(c_.random(1, 7) - 4);  // -3..+3 degrees
        for (eng::Node* p : partes) {
            const float escala = 0.95f * (p == icono ? escalaicono_ : 1.f);
            p->rotation = giro;
            p->xScale = p->yScale = escala;
        }
        return;
    }
    // Every phase other than Began ends the press look, not just the lift.
    tablon->alpha = 1;
    for (eng::Node* p : partes) {
        p->rotation = 0;
        p->xScale = p->yScale = (p == icono ? escalaicono_ : 1.f);
    }
}

void Boton::cambiarTexto(const std::string& t) {
    texto->text = t;
    sombra->text = t;
}

void Boton::cambiaGfx() { icono->nextFrame(); }

// Counts from the built size, not the current one, so repeated calls don't add up: a label built
// at 30 is 26 after each call with 4. Only Greek also moves the label; other languages keep their
// height.
void Boton::disminuirTamTexto(float d) {
    texto->fontSize = sombra->fontSize = tamoriginal - d;
    if (c_.datos.idioma == "el") {
        texto->y = -3;
        sombra->y = texto->y + 1;
    }
}

// Back to the built size, but not to the built position: the label starts at -1 and moves here to
// 1 or -3, with its shadow 3 or 1 below it.
void Boton::aumentarTamTexto() {
    texto->fontSize = sombra->fontSize = tamoriginal;
    if (escrituraAsiatica(c_.datos.idioma)) {
        texto->y = 1;
        sombra->y = texto->y + 3;
    } else {
        texto->y = -3;
        sombra->y = texto->y + 1;
    }
}

// The reset comes first because it sets the label's height for the language, which the shrinking
// alone does only for Greek. Zero or a negative `d` leaves the full size.
void Boton::tamTextoMenos(float d) {
    aumentarTamTexto();
    if (d > 0) disminuirTamTexto(d);
}

void Boton::animar() {
    brillo->capa.visible = true;
    brillo->animar();
}

void Boton::pararanimacion() {
    brillo->capa.visible = false;
    brillo->pararanimacion();
}


}  // namespace zelmor
