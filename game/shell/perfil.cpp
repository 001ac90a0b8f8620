// Device profile: ratio, tablet or elongated, the usable height, and the December check.
#include "game/shell/perfil.hpp"

#include <cmath>
#include <ctime>

namespace zelmor {

// Works out, from raw device and viewport readings, a logical screen 320 units wide whose height
// follows the pixel ratio, plus flags for tablets, elongated and slow devices and for December.
// The size is settled first; the later model checks change only the tablet flag.
bool esNavidad(int64_t wallClockSeconds) {
    const std::time_t t = std::time_t(wallClockSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_mon counts from 0, so 11 is December.
    return local.tm_mon == 11;
}

Perfil calcularPerfil(const eng::DeviceInfo& d, const eng::Viewport& v, int64_t wallClockSeconds) {
    Perfil p;
    p.model = d.model;
    p.arquitectura = d.arch;
    p.idiomadispositivo = d.language == "pt-PT" ? "pt" : d.language;
    p.pais = d.country;
    p.pixelancho = d.pixelWidth;
    p.pixelalto = d.pixelHeight;
    p.relpantalla = d.pixelWidth > 0 ? double(d.pixelHeight) / d.pixelWidth : 1.5;

    if (d.model == "iPad" || d.model == "iPad Simulator") {
        p._H = 480;
        p.iPad = true;
    } else if (p.relpantalla < 1.5) {
        p.tablet = true;
        p._H = 480;
    } else {
        // A 1080 by 1920 screen has a ratio of 1.78, which gives a height of 569 units.
        p._H = float(std::lround(320 * p.relpantalla));
    }
    p._W = 320;
    // The 0.001 margin keeps float rounding from counting as extra width.
    p._WT = v.visibleWidth > p._W + 0.001f ? v.visibleWidth : p._W;
    p.originX = v.visibleWidth > p._W + 0.001f ? v.screenOriginX : 0;
    p.devicelento = d.arch == "ARM Neon";
    p.device_alargado = p.relpantalla > 1.65;

    // each adjustment overrides the one before; _H stays as computed
    if (p.iPad) p.tablet = true;
    if (d.model == "GT-I9300" || d.pixelHeight == 1280) p.tablet = false;
    for (const char* m : {"Galaxy Tab", "Kindle Fire", "KFTT", "KFJWI", "BNRV200"})
        if (d.model == m) p.tablet = true;

    p.navidad = esNavidad(wallClockSeconds);
    return p;
}

}  // namespace zelmor
