// Squares: their picture, their frames, and the tap that hands them to their board.
#include "game/board/cuadro.hpp"

#include "engine/touch.hpp"
#include "game/board/tablero.hpp"

namespace zelmor {

Cuadro::Cuadro(eng::Node& grupo, Tablero& t, int col, int fil, int id)
    : tablero(t), columna(col), fila(fil), idlaberinto(id), ancho(t.tamanocuadro + 1), color(kBLANCO) {
    imagen = &eng::newFrames(grupo, {kBLANCO, t.color}, ancho, ancho);
    imagen->anchorX = imagen->anchorY = 0;
    imagen->x = t.xinicio + float(columna) * t.tamanocuadro;
    imagen->y = t.yinicio + float(fila) * t.tamanocuadro;
    imagen->alpha = 0.9f;
    if (idlaberinto == 1) {
        // The knight starts here: the square counts as painted from the outset.
        color = t.color;
        t.laberinto[idlaberinto] = 2;
        imagen->alpha = 1;
    }
    // Only the phase that begins a touch is a tap; the rest of it is swallowed with it.
    imagen->onTouch = [this](eng::Node&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Began && tablero.aceptaToques()) tablero.comprovarSalto(*this);
        return true;
    };
}

bool Cuadro::pintado() const { return tablero.laberinto[idlaberinto] == 2; }

void Cuadro::pintar(float opacidad) {
    imagen->frame = 1;
    imagen->alpha = opacidad;
}

}  // namespace zelmor
