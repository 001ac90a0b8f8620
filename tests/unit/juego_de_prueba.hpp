// A whole game on the headless backend for the screens' tests: a fresh documents folder, the
// recorded sounds, and the clock run frame by frame as the app runs it (frame n at n*1000/30).
#pragma once
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/engine.hpp"
#include "engine/headless/headless_platform.hpp"
#include "game/board/tablero.hpp"
#include "game/shell/juego.hpp"

namespace zelmor::prueba {

inline std::filesystem::path carpetaTemporal() {
    std::string t = (std::filesystem::temp_directory_path() / "zelmor-pantallas-XXXXXX").string();
    return ::mkdtemp(t.data());
}

struct JuegoDePrueba : ::testing::Test {
    std::filesystem::path docs = carpetaTemporal();
    eng::HeadlessPlatform platform{docs};
    eng::RecordingAudio audio;
    eng::EstimatedFonts fonts;
    eng::Engine engine{platform, audio, fonts, eng::Assets{ZELMOR_ASSET_DIR}, eng::Viewport::fit(640, 960)};
    Juego juego{engine, BuildFlags{}, 7};
    int64_t frame = 0;

    ~JuegoDePrueba() override {
        juego.tablero1.reset();
        std::error_code ec;
        std::filesystem::remove_all(docs, ec);
    }

    // Runs every frame up to and including the clock time `ms`.
    void hasta(int64_t ms) {
        while ((frame + 1) * 1000 / 30 <= ms) {
            ++frame;
            engine.frame(frame * 1000 / 30);
        }
    }
    void avanzar(int64_t ms) { hasta(engine.now() + ms); }

    bool sono(const std::string& file) const {
        for (auto& f : audio.played)
            if (f == file) return true;
        return false;
    }
    void tap(float x, float y) {
        engine.touch(eng::Phase::Began, x, y);
        engine.touch(eng::Phase::Ended, x, y);
    }
};

}  // namespace zelmor::prueba
