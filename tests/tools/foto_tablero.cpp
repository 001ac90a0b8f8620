// Draws a level's board in the middle of play, with a move hint showing, into a PNG, to look
// at how squares, grid, knight, finger and outline line up.
// Usage: zelmor_foto_tablero FILE [LEVEL] [JUMPS] [SEED] [WIDTH HEIGHT]
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <queue>
#include <string>

#include "engine/engine.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/sdl/offscreen.hpp"
#include "engine/sdl/ttf_fonts.hpp"
#include "game/board/tablero.hpp"
#include "game/shell/juego.hpp"

namespace {

// The first jump of a shortest path over squares to the nearest unpainted one; 0 for none.
int siguientePaso(const zelmor::Tablero& t) {
    const zelmor::Laberinto& lab = t.laberinto;
    const int desde = zelmor::getPosenTabla(lab, t.colcaballo, t.filacaballo);
    std::map<int, int> primero{{desde, 0}};
    std::queue<int> cola;
    cola.push(desde);
    while (!cola.empty()) {
        const int c = cola.front();
        cola.pop();
        for (int n : zelmor::getPosdeSaltosPosibles(lab, c)) {
            if (lab[n] == 0 || primero.count(n)) continue;
            primero[n] = c == desde ? n : primero[c];
            if (lab[n] == 1) return primero[n];
            cola.push(n);
        }
    }
    return 0;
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

    std::string plantilla = (std::filesystem::temp_directory_path() / "zelmor-foto-XXXXXX").string();
    const std::filesystem::path docs = ::mkdtemp(plantilla.data());
    int rc = 1;
    {
        eng::HeadlessPlatform platform(docs);
        platform.info.pixelWidth = ancho;
        platform.info.pixelHeight = alto;
        const eng::Viewport vista = eng::Viewport::fit(ancho, alto);
        eng::RecordingAudio audio;
        eng::TtfFonts fonts(vista.scale);
        eng::Assets assets(ZELMOR_ASSET_DIR);
        eng::Engine engine(platform, audio, fonts, assets, vista);
        zelmor::Juego juego(engine, zelmor::BuildFlags{}, uint64_t(seed));
        int64_t reloj = 0;
        auto avanzar = [&](int ms) {
            for (const int64_t fin = reloj + ms; reloj < fin;) engine.frame(reloj = std::min<int64_t>(fin, reloj + 33));
        };

        // A level as the run starts it, the menu out of the way.
        if (juego.gmenu) juego.gmenu->visible = false;
        juego.partida.nivel = nivel;
        juego.empezarpartida();
        avanzar(1200);
        zelmor::Tablero& t = *juego.tablero1;
        for (int i = 0; i < saltos && !t.estaCompletado; ++i) {
            const int paso = siguientePaso(t);
            if (!paso) break;
            const zelmor::Cord c = zelmor::getCordenTabla(t.laberinto, paso);
            const float x = t.xinicio + (float(c.col) + 0.5f) * t.tamanocuadro;
            const float y = t.yinicio + (float(c.fila) + 0.5f) * t.tamanocuadro;
            engine.touch(eng::Phase::Began, x, y);
            engine.touch(eng::Phase::Ended, x, y);
            avanzar(400);
        }
        t.mostrarflechas();
        avanzar(500);  // the outline at full strength, the finger down

        eng::Offscreen pantalla(assets, &fonts);
        rc = pantalla.shot(engine.root(), ancho, alto, file) ? 0 : 1;
        juego.tablero1.reset();
    }
    std::error_code ec;
    std::filesystem::remove_all(docs, ec);
    std::filesystem::remove_all(docs.string() + ".tmp", ec);
    return rc;
}
