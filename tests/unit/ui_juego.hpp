// A whole game on the headless backend for the widget and menu tests: a fake clock moved frame
// by frame, recorded sounds, queued alerts and a private documents folder.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/headless/headless_platform.hpp"
#include "game/shell/juego.hpp"

namespace zelmor::pruebaui {

// Gives a test a running game it can drive by hand. The fields of Dispositivo feed the device
// info, the viewport and the edition flag; JuegoDePrueba then builds platform, engine and game in
// that order, since the later ones take references to the earlier, and sends ApplicationStart.
// From there a test moves time with avanzar(), sends touches, and reads the results from the game
// or the recorded audio.
struct Dispositivo {
    int ancho = 640, alto = 960;
    std::string idioma = "en";
    bool deluxe = false;
};

class JuegoDePrueba {
public:
    explicit JuegoDePrueba(Dispositivo d = {}, const std::string& datos = "") {
        std::string plantilla = (std::filesystem::temp_directory_path() / "zelmor-ui-XXXXXX").string();
        if (mkdtemp(plantilla.data())) documentos = plantilla;
        // Saved data must be on disk before the game is built and started; an empty string leaves
        // no file, as on a fresh install.
        if (!datos.empty()) {
            std::FILE* f = std::fopen((documentos / "data.txt").c_str(), "wb");
            std::fputs(datos.c_str(), f);
            std::fclose(f);
        }
        eng::DeviceInfo info;
        info.pixelWidth = d.ancho;
        info.pixelHeight = d.alto;
        info.language = d.idioma;
        plataforma = std::make_unique<eng::HeadlessPlatform>(info, documentos, 1767225600);
        motor = std::make_unique<eng::Engine>(*plataforma, audio, fuentes, eng::Assets{ZELMOR_ASSET_DIR},
                                              eng::Viewport::fit(d.ancho, d.alto));
        BuildFlags flags;
        flags.isdeluxe = d.deluxe;
        juego = std::make_unique<Juego>(*motor, flags, 7);
        motor->systemEvent(eng::SystemEvent::ApplicationStart);
    }
    ~JuegoDePrueba() {
        // The game goes before the engine it refers to, and both before their folder is deleted.
        juego.reset();
        motor.reset();
        std::error_code ec;
        // The error_code form reports a failed delete without throwing out of the destructor.
        std::filesystem::remove_all(documentos, ec);
    }

    // Game time, frame by frame at 30 a second.
    void avanzar(int ms) {
        const int64_t fin = motor->now() + ms;
        // Frame times come from the frame count, so rounding never piles up: 33, 66, 100. From
        // time 0, avanzar(100) runs three frames and avanzar(20) none.
        while ((cuadro + 1) * 1000 / 30 <= fin) {
            ++cuadro;
            motor->frame(cuadro * 1000 / 30);
        }
    }
    void tocar(eng::Phase fase, float x, float y) { motor->touch(fase, x, y); }
    void tap(float x, float y) {
        tocar(eng::Phase::Began, x, y);
        tocar(eng::Phase::Ended, x, y);
    }
    int sonidosCristal() {
        int n = 0;
        // Counts names that begin with "cristal". Taking the list drains it, other sounds
        // included, so a second call sees only newer ones.
        for (auto& s : audio.take()) n += s.rfind("cristal", 0) == 0;
        return n;
    }

    Juego& operator*() { return *juego; }
    Juego* operator->() { return juego.get(); }

    std::filesystem::path documentos;
    eng::RecordingAudio audio;
    eng::EstimatedFonts fuentes;
    std::unique_ptr<eng::HeadlessPlatform> plataforma;
    std::unique_ptr<eng::Engine> motor;
    std::unique_ptr<Juego> juego;
    int64_t cuadro = 0;
};

// A touch phase as the engine hands it to a handler.
inline eng::TouchEvent toque(eng::Phase fase, float x = 0, float y = 0) {
    eng::TouchEvent e;
    e.phase = fase;
    // Start and current point coincide, so the event carries no drag.
    e.x = e.xStart = x;
    e.y = e.yStart = y;
    return e;
}

}  // namespace zelmor::pruebaui
