// Empty cells and squares still to paint must read apart at a glance on any backdrop: drawn
// over a white cloud (the backdrop where they looked alike), on every size of board.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/sdl/offscreen.hpp"
#include "game/board/tablero.hpp"
#include "tests/unit/juego_de_prueba.hpp"

namespace zelmor {
namespace {

// Mean brightness (0..255) of the middle half of a cell, in a picture of the whole screen at two
// pixels a unit; `margen` is how far the screen reaches left of the content's x = 0.
double brillo(const SDL_Surface* s, const Tablero& t, Cord c, float margen) {
    double suma = 0;
    int n = 0;
    for (int i = 0; i < 8; ++i)
        for (int k = 0; k < 8; ++k) {
            const float x = t.xinicio + (float(c.col) + 0.25f + 0.5f * float(i) / 7) * t.tamanocuadro;
            const float y = t.yinicio + (float(c.fila) + 0.25f + 0.5f * float(k) / 7) * t.tamanocuadro;
            const auto* fila = static_cast<const uint8_t*>(s->pixels) + int(y * 2) * s->pitch;
            Uint32 v;
            std::memcpy(&v, fila + int((x + margen) * 2) * 4, 4);
            Uint8 r, g, b, a;
            SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
            suma += 0.299 * r + 0.587 * g + 0.114 * b;
            ++n;
        }
    return suma / n;
}

TEST(BoardVacias, EmptyCellsAndUnpaintedSquaresDifferOverACloud) {
    struct Caso {
        int nivel, ancho, alto;
    };
    // 3 x 3 to 9 x 9, the 9 x 11 board, and a tablet's 10 x 10
    for (const Caso c : {Caso{1, 640, 960}, {2, 640, 960}, {3, 640, 960}, {4, 640, 960}, {5, 640, 960},
                         {6, 640, 960}, {7, 640, 960}, {8, 640, 960}, {8, 768, 1024}}) {
        prueba::JuegoDePrueba j({.ancho = c.ancho, .alto = c.alto, .arrancar = false});
        Juego& juego = j.juego;
        juego.gmenu->visible = false;
        // a cloud right behind the board, whiter than any real one
        eng::Node& nube = eng::newRect(*juego.gfondo, juego._W / 2, juego._H / 2, juego._WT * 2, juego._H * 2);
        nube.color = {255, 255, 255, 255};
        juego.partida.nivel = c.nivel;
        juego.empezarpartida();
        j.avanzarJusto(1200);  // the board has faded in
        const Tablero& t = *juego.tablero1;
        const std::string caso = std::to_string(t.columnas) + " x " + std::to_string(t.filas);

        eng::Offscreen pantalla(j.motor.assets(), nullptr);
        const SDL_Surface* s = pantalla.render(j.motor.root(), int(juego._WT * 2), int(juego._H * 2));
        ASSERT_NE(s, nullptr) << caso;
        double vacia = 0, sinpintar = 0;
        int vacias = 0, sinpintars = 0;
        for (int i = 1; i <= t.laberinto.celdas(); ++i) {
            const double b = brillo(s, t, getCordenTabla(t.laberinto, i), (juego._WT - juego._W) / 2);
            if (t.laberinto[i] == 0) vacia += b, ++vacias;
            if (t.laberinto[i] == 1) sinpintar += b, ++sinpintars;
        }
        ASSERT_GT(sinpintars, 0) << caso;
        if (vacias == 0) continue;  // a board with every cell a square
        vacia /= vacias;
        sinpintar /= sinpintars;
        // the frosted square stays the light one; the empty cell takes the board's shade
        EXPECT_GT(sinpintar - vacia, 25) << caso << ": unpainted " << sinpintar << ", empty " << vacia;
    }
}

}  // namespace
}  // namespace zelmor
