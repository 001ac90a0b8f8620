// The desktop game: the command line, a window, the real game, 30 frames a second.
// `zelmor --bench-startup` is for make bench: from the second frame on, each frame prints when it
// began and whether the frame before it was drawn with the menu taking taps; a few frames after
// the first such frame the game quits.
// Exit status: 0 played and quit, 1 could not start (no display, no data), 2 a wrong command line.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/zelmor/opciones.hpp"
#include "app/zelmor/ventana.hpp"
#include "engine/desktop/desktop_services.hpp"
#include "engine/sdl/desktop.hpp"
#include "engine/sdl/snapshots.hpp"
#include "engine/sdl/startup_trace.hpp"
#include "game/sesion/sesion.hpp"
#include "game/shell/juego.hpp"

namespace {

namespace fs = std::filesystem;

fs::path esteprograma(const char* argv0) {
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path(argv0) : p;
}

}  // namespace

int main(int argc, char** argv) {
    eng::traceStartup("main");
    const zelmor::Opciones o = zelmor::leerOpciones(std::vector<std::string>(argv + 1, argv + argc));
    if (!o.error.empty()) {
        std::fprintf(stderr, "zelmor: %s\n%s", o.error.c_str(), zelmor::textoUso());
        return 2;
    }
    if (o.ayuda) {
        std::fputs(zelmor::textoUso(), stdout);
        return 0;
    }
    if (o.version) {
        std::fputs(zelmor::textoVersion().c_str(), stdout);
        return 0;
    }
    const char* entorno = std::getenv("ZELMOR_DATA_DIR");
    const auto datos = eng::Assets::find({.option = o.datos,
                                          .optionName = "--data",
                                          .environment = entorno ? entorno : "",
                                          .environmentName = "ZELMOR_DATA_DIR",
                                          .program = esteprograma(argv[0]),
                                          .shareName = "zelmor",
                                          .installed = ZELMOR_INSTALLED_DATA_DIR,
                                          .buildTree = ZELMOR_ASSET_DIR});
    if (!datos.error.empty()) {
        std::fprintf(stderr, "zelmor: %s\n", datos.error.c_str());
        return o.datos.empty() ? 1 : 2;
    }
    const fs::path& dir = datos.dir;
    zelmor::BuildFlags build;
    if (const char* edicion = std::getenv("ZELMOR_BUILD")) {
        std::string error;
        if (!zelmor::leerEdicion(edicion, build, error)) {
            std::fprintf(stderr, "zelmor: %s\n", error.c_str());
            return 2;
        }
    }
    const fs::path ventanaArchivo = zelmor::archivoVentana();
    zelmor::Ventana ventana = zelmor::leerVentana(ventanaArchivo);
    if (o.ancho > 0) {
        ventana.ancho = o.ancho;
        ventana.alto = o.alto;
    }
    if (o.pantallacompleta) ventana.pantallacompleta = true;
    try {
        eng::Desktop desktop({.title = "Zelmor",
                              .assetDir = dir,
                              .iconFile = dir / "zelmor-icon.png",
                              .windowWidth = ventana.ancho,
                              .windowHeight = ventana.alto,
                              .fullscreen = ventana.pantallacompleta});
        eng::DesktopServices services(desktop.platform(), zelmor::productosDePrueba(zelmor::makeEdicion(build)));
        eng::Engine engine(desktop.platform(), desktop.audio(), desktop.fonts(), eng::Assets(dir), desktop.viewport(),
                           &services);
        services.drawAdvertsOn(engine.root());
        eng::Snapshots snapshots(engine.assets(), dynamic_cast<eng::TextRasterizer*>(&desktop.fonts()),
                                 desktop.platform().tempDir(), [&desktop] { return desktop.viewport().scale; });
        services.drawPicturesWith(snapshots);
        // every launch deals a new game
        const auto seed = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
        eng::traceStartup("engine");
        zelmor::Juego juego(engine, build, seed);
        eng::traceStartup("game");
        // the screensaver may come on the menu and on the pause screen, not in the middle of a level
        engine.timers().every(1000, [&] { desktop.keepAwake(juego.fasejuego != zelmor::kMenu && !juego.estaenpausa); });
        int64_t drawn = 0, left = -1;  // the bench's timer reads them while the game runs
        if (o.benchStartup) {
            engine.timers().every(1, [&] {
                const bool menu = juego.juegocargado && juego.gmenu->effectivelyVisible() && juego.gmenu->effectiveAlpha() > 0;
                const bool shown = desktop.framesDrawn() > drawn;
                drawn = desktop.framesDrawn();
                std::printf("frame %lld drawn %d menu %d\n",
                            (long long)std::chrono::steady_clock::now().time_since_epoch().count(), shown, menu);
                if (left < 0 && shown && menu) left = 3;
                if (left >= 0 && left-- == 0) desktop.quit();
            });
        }
        const int status = desktop.run(engine);
        const auto w = desktop.windowState();
        if (!o.benchStartup) zelmor::guardarVentana(ventanaArchivo, {w.width, w.height, w.fullscreen});
        return status;
    } catch (const eng::NoDisplay& e) {
        std::fprintf(stderr, "zelmor: %s; start it from a desktop session, or set SDL_VIDEODRIVER\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelmor: %s\n", e.what());
        return 1;
    }
}
