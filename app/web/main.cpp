// The game in a browser: the desktop's window and services over the page's canvas, one frame
// each time the browser calls back. The page (index.html) has unpacked the data into /data and
// the lasting storage into the data folder before this runs.
#include <emscripten.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "engine/desktop/desktop_services.hpp"
#include "engine/sdl/desktop.hpp"
#include "engine/sdl/snapshots.hpp"
#include "game/board/tablero.hpp"
#include "game/shell/consulta.hpp"
#include "game/shell/juego.hpp"

namespace {

// Everything the game is made of, on the heap: main() returns to the browser after the first
// frame is set up, and the page keeps the game as long as it is open.
struct Partida {
    eng::Desktop desktop{{.title = "Zelmor", .assetDir = "/data"}};
    zelmor::BuildFlags build;
    eng::DesktopServices services{desktop.platform(), zelmor::productosDePrueba(zelmor::makeEdicion(build))};
    eng::Engine engine{desktop.platform(), desktop.audio(), desktop.fonts(), eng::Assets("/data"), desktop.viewport(),
                       &services};
    eng::Snapshots snapshots{engine.assets(), dynamic_cast<eng::TextRasterizer*>(&desktop.fonts()),
                             desktop.platform().tempDir(), [this] { return desktop.viewport().scale; }};
    // every launch deals a new game
    zelmor::Juego juego{engine, build, uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())};

    Partida() {
        services.drawAdvertsOn(engine.root());
        services.drawPicturesWith(snapshots);
    }
};

Partida* partida = nullptr;
bool primerCuadro = true;

void cuadro(void*) {
    if (partida->desktop.msToNextFrame() > 0) return;
    if (!partida->desktop.step(partida->engine)) {
        emscripten_cancel_main_loop();
        partida->desktop.end(partida->engine);
        EM_ASM({ if (Module.zelmorEnded) Module.zelmorEnded(); });
        return;
    }
    if (primerCuadro) {
        primerCuadro = false;
        EM_ASM({ if (Module.zelmorFirstFrame) Module.zelmorFirstFrame(); });
    }
}

}  // namespace

#ifdef ZELMOR_WEB_HOOK
// For the browser's tests: what the simulator's `get NAME` prints, without the name.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zelmor_get(const char* nombre) {
    static std::string valor;
    if (!partida) return "";
    const auto v = zelmor::consultar(partida->juego, nombre);
    valor = v ? *v : "?";
    return valor.c_str();
}

// Where the centre of cell (column, row) of the board in play is, as "X,Y" in the content's
// units (320 across), as the simulator's `tapcell` taps it; empty with no board.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zelmor_cell(int columna, int fila) {
    static std::string valor;
    valor.clear();
    if (!partida || !partida->juego.tablero1) return "";
    const eng::Vec2 c = partida->juego.tablero1->centroCelda(columna, fila);
    valor = std::to_string(c.x) + "," + std::to_string(c.y);
    return valor.c_str();
}
#endif

int main() {
    try {
        partida = new Partida;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelmor: %s\n", e.what());
        EM_ASM({ if (Module.zelmorFailed) Module.zelmorFailed(UTF8ToString($0)); }, e.what());
        return 1;
    }
    partida->desktop.begin(partida->engine);
    // The browser's own frame callback, as often as the screen refreshes; the game runs a frame
    // when one is due, 30 a second, as on the desktop.
    emscripten_set_main_loop_arg(cuadro, nullptr, 0, false);
    return 0;
}
