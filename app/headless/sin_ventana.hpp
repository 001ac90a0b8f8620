// One launch of the game with no window: the headless platform (device facts, a documents
// folder, a wall clock), the engine over the audio, faces and pictures the caller brings, and
// the game, started as the app starts it. The simulator, the unit tests' fixture, the
// benchmarks and the tools all make their game here.
#pragma once
#include <cstdint>
#include <filesystem>

#include "engine/engine.hpp"
#include "engine/headless/headless_platform.hpp"
#include "game/shell/juego.hpp"

namespace zelmor {

struct Lanzamiento {
    eng::DeviceInfo dispositivo;
    std::filesystem::path documentos;
    int64_t reloj = eng::kDefaultWallClock;  // the device's wall clock at launch, epoch seconds
    BuildFlags banderas;                     // the edition and the build's switches
    uint64_t semilla = 1;                    // the game's random generator
    eng::Services* servicios = nullptr;      // none: the device has no outside services
    bool arrancar = true;                    // the platform's ApplicationStart after start-up, as the app sends it
};

class JuegoSinVentana {
public:
    JuegoSinVentana(const Lanzamiento& l, eng::Audio& audio, eng::Fonts& letras, eng::Assets dibujos);
    // The board goes first: it lets go of its layers and timers while the game still holds them.
    ~JuegoSinVentana();
    JuegoSinVentana(const JuegoSinVentana&) = delete;
    JuegoSinVentana& operator=(const JuegoSinVentana&) = delete;

    eng::HeadlessPlatform plataforma;
    eng::Engine motor;
    Juego juego;
};

}  // namespace zelmor
