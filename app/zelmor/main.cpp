// The desktop game: a window, the real game, 30 frames a second.
#include <chrono>
#include <cstdio>
#include <exception>

#include "engine/sdl/desktop.hpp"
#include "game/shell/juego.hpp"

int main(int, char** argv) {
    try {
        const auto dir = eng::Assets::locate(argv[0], ZELMOR_ASSET_DIR);
        eng::Desktop desktop({.title = "Zelmor", .assetDir = dir});
        eng::Engine engine(desktop.platform(), desktop.audio(), desktop.fonts(), eng::Assets(dir), desktop.viewport());
        // every launch deals a new game
        const auto seed = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
        zelmor::Juego juego(engine, zelmor::BuildFlags{}, seed);
        return desktop.run(engine);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelmor: %s\n", e.what());
        return 1;
    }
}
