// Draws a level's board in the middle of play, with a move hint showing, into a PNG, to look
// at how squares, grid, knight, finger and outline line up.
// Usage: zelmor_foto_tablero FILE [LEVEL] [JUMPS] [SEED] [WIDTH HEIGHT]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/sdl/offscreen.hpp"
#include "game/board/tablero.hpp"
#include "tests/unit/juego_de_prueba.hpp"

namespace {

// The first jump of a shortest path over squares to the nearest unpainted one; 0 for none.
int siguientePaso(const zelmor::Tablero& t) {
    return zelmor::pasoHaciaSinPintar(t.laberinto, zelmor::getPosenTabla(t.laberinto, t.colcaballo, t.filacaballo));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zelmor_foto_tablero FILE [LEVEL] [JUMPS] [SEED] [WIDTH HEIGHT]\n");
        return 2;
    }
    const std::string file = argv[1];
    const int nivel = argc > 2 ? std::atoi(argv[2]) : 8;
    const int saltos = argc > 3 ? std::atoi(argv[3]) : 6;
    const int seed = argc > 4 ? std::atoi(argv[4]) : 3;
    const int ancho = argc > 6 ? std::atoi(argv[5]) : 640, alto = argc > 6 ? std::atoi(argv[6]) : 960;

    // Drawn with the system's faces, as the desktop game draws.
    zelmor::prueba::JuegoDePrueba j({.ancho = ancho,
                                     .alto = alto,
                                     .semilla = uint64_t(seed),
                                     .arrancar = false,
                                     .letrasDelSistema = true});
    zelmor::Juego& juego = j.juego;

    // A level as the run starts it, the menu out of the way.
    if (juego.gmenu) juego.gmenu->visible = false;
    juego.partida.nivel = nivel;
    juego.empezarpartida();
    j.avanzarJusto(1200);
    zelmor::Tablero& t = *juego.tablero1;
    for (int i = 0; i < saltos && !t.estaCompletado; ++i) {
        const int paso = siguientePaso(t);
        if (!paso) break;
        const zelmor::Cord c = zelmor::getCordenTabla(t.laberinto, paso);
        const eng::Vec2 centro = t.centroCelda(c.col, c.fila);
        j.tap(centro.x, centro.y);
        j.avanzarJusto(400);
    }
    t.mostrarflechas();
    j.avanzarJusto(500);  // the outline at full strength, the finger down

    eng::Offscreen pantalla(j.motor.assets(), j.letras.get());
    return pantalla.shot(j.motor.root(), ancho, alto, file) ? 0 : 1;
}
