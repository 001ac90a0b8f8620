// The device profile and the logical screen: what the game knows of the device it runs on.
#pragma once
#include <cstdint>
#include <string>

#include "engine/engine.hpp"

namespace zelmor {

struct Perfil {
    std::string model;
    std::string arquitectura;
    std::string idiomadispositivo;  // the device's language, "pt-PT" taken as "pt"
    std::string pais;
    int pixelancho = 640, pixelalto = 960;
    double relpantalla = 1.5;
    bool iPad = false;
    bool tablet = false;
    bool device_alargado = false;
    bool devicelento = false;
    float _W = 320;
    float _H = 480;
    float _WT = 320;
    float originX = 0;  // content x of the screen's left edge (negative on wider screens)
    bool navidad = false;
};

// Screen metrics and the tablet adjustments, from the device and how the content area fits.
Perfil calcularPerfil(const eng::DeviceInfo& device, const eng::Viewport& viewport, int64_t wallClockSeconds);

// The current month is December on the device's clock.
bool esNavidad(int64_t wallClockSeconds);

}  // namespace zelmor
