// Fonts and shots for the simulator: the same faces and drawing code as the window.
#include "app/sim/captura.hpp"

#include <SDL_error.h>
#include <SDL_image.h>

#include "engine/sdl/offscreen.hpp"
#include "engine/sdl/ttf_fonts.hpp"

namespace sim {

std::unique_ptr<eng::Fonts> makeFonts(float pixelScale) { return std::make_unique<eng::TtfFonts>(pixelScale); }

std::string renderShot(eng::Node& root, eng::Assets& assets, eng::Fonts& fonts, int pixelWidth, int pixelHeight,
                       const std::string& file) {
    auto* raster = dynamic_cast<eng::TextRasterizer*>(&fonts);
    eng::Offscreen offscreen(assets, raster);
    const SDL_Surface* picture = offscreen.render(root, pixelWidth, pixelHeight);
    if (!picture) return "the picture could not be drawn";
    // saved here rather than by Offscreen::shot, which would print the reason a second time
    if (IMG_SavePNG(const_cast<SDL_Surface*>(picture), file.c_str()) != 0) return IMG_GetError();
    return "";
}

}  // namespace sim
