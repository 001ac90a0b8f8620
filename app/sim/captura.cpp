// Fonts and shots for the simulator: the same faces and drawing code as the window.
#include "app/sim/captura.hpp"

#include "engine/sdl/offscreen.hpp"
#include "engine/sdl/ttf_fonts.hpp"

namespace sim {

std::unique_ptr<eng::Fonts> makeFonts(float pixelScale) { return std::make_unique<eng::TtfFonts>(pixelScale); }

bool renderShot(eng::Node& root, eng::Assets& assets, eng::Fonts& fonts, int pixelWidth, int pixelHeight,
                const std::string& file) {
    auto* raster = dynamic_cast<eng::TextRasterizer*>(&fonts);
    eng::Offscreen offscreen(assets, raster);
    return offscreen.shot(root, pixelWidth, pixelHeight, file);
}

}  // namespace sim
