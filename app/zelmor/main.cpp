// The desktop game: a window, the real game, 30 frames a second.
// `zelmor --bench-startup` is for make bench: from the second frame on, each frame prints when it
// began and whether the frame before it was drawn with the menu taking taps; a few frames after
// the first such frame the game quits.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string_view>

#include "engine/desktop/desktop_services.hpp"
#include "engine/sdl/desktop.hpp"
#include "engine/sdl/snapshots.hpp"
#include "game/shell/juego.hpp"

int main(int argc, char** argv) {
    try {
        const auto dir = eng::Assets::locate(argv[0], ZELMOR_ASSET_DIR);
        eng::Desktop desktop({.title = "Zelmor", .assetDir = dir});
        const zelmor::BuildFlags build;
        eng::DesktopServices services(desktop.platform(), zelmor::productosDePrueba(zelmor::makeEdicion(build)));
        eng::Engine engine(desktop.platform(), desktop.audio(), desktop.fonts(), eng::Assets(dir), desktop.viewport(),
                           &services);
        services.drawAdvertsOn(engine.root());
        eng::Snapshots snapshots(engine.assets(), dynamic_cast<eng::TextRasterizer*>(&desktop.fonts()),
                                 desktop.platform().tempDir(), [&desktop] { return desktop.viewport().scale; });
        services.drawPicturesWith(snapshots);
        // every launch deals a new game
        const auto seed = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
        zelmor::Juego juego(engine, build, seed);
        int64_t drawn = 0, left = -1;  // the bench's timer reads them while the game runs
        if (argc == 2 && std::string_view(argv[1]) == "--bench-startup") {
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
        return desktop.run(engine);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelmor: %s\n", e.what());
        return 1;
    }
}
