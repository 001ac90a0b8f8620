// A whole game on the headless backend, on a screen of a chosen pixel size, for the tests of the
// scenery and the effect pools: recorded sounds, a private documents folder, and the clock run
// frame by frame as the app runs it (frame n at n*1000/30 ms).
#pragma once
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/headless/headless_platform.hpp"
#include "game/board/tablero.hpp"
#include "game/shell/juego.hpp"

namespace zelmor::prueba {

struct Pantalla {
    int ancho = 640, alto = 960;
    std::string modelo = "Desktop";
};
inline constexpr int kAlargado = 1136;  // 640 x 1136: a tall phone, `_H` 568

class Escena {
public:
    explicit Escena(Pantalla p = {}, uint64_t semilla = 7) {
        std::string plantilla = (std::filesystem::temp_directory_path() / "zelmor-escena-XXXXXX").string();
        if (::mkdtemp(plantilla.data())) documentos = plantilla;
        eng::DeviceInfo info;
        info.pixelWidth = p.ancho;
        info.pixelHeight = p.alto;
        info.model = p.modelo;
        plataforma = std::make_unique<eng::HeadlessPlatform>(info, documentos, 1767225600);
        motor = std::make_unique<eng::Engine>(*plataforma, audio, fuentes, eng::Assets{ZELMOR_ASSET_DIR},
                                              eng::Viewport::fit(p.ancho, p.alto));
        juego = std::make_unique<Juego>(*motor, BuildFlags{}, semilla);
        motor->systemEvent(eng::SystemEvent::ApplicationStart);
    }
    ~Escena() {
        juego->tablero1.reset();
        juego.reset();
        motor.reset();
        std::error_code ec;
        std::filesystem::remove_all(documentos, ec);
    }

    // Runs every frame up to `ms` later; returns the frames run.
    int avanzar(int64_t ms) {
        const int64_t fin = motor->now() + ms;
        int n = 0;
        while ((cuadro + 1) * 1000 / 30 <= fin) {
            ++cuadro;
            ++n;
            motor->frame(cuadro * 1000 / 30);
        }
        return n;
    }
    void unCuadro() {
        ++cuadro;
        motor->frame(cuadro * 1000 / 30);
    }

    // The board of a level as the run builds it, made the one in play.
    Tablero& tablero(int nivel) {
        juego->tablero1.reset();
        juego->tablero1 = std::make_unique<Tablero>(*juego, nivel);
        return *juego->tablero1;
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

// Every node under `n`, itself included.
inline int contarNodos(const eng::Node& n) {
    int c = 1;
    for (const auto& h : n.children()) c += contarNodos(*h);
    return c;
}

}  // namespace zelmor::prueba
