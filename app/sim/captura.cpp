// Fonts and shots for the simulator: the same faces and drawing code as the window.
#include "app/sim/captura.hpp"

#include <SDL.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/sdl/offscreen.hpp"
#include "engine/sdl/picture_files.hpp"
#include "engine/sdl/snapshots.hpp"
#include "engine/sdl/ttf_fonts.hpp"

namespace sim {

// Makes the simulator's fonts, captures and PNG files with the SDL backend, behind engine
// interfaces that leave SDL out of the callers. A Pictures from makePictures puts its drawing off
// until it is needed, so developPictures runs before a scene that may show captures is rendered.
// Failure is told by strings: pngBytes gives no bytes, renderShot gives a reason.
std::unique_ptr<eng::Fonts> makeFonts(float pixelScale) { return std::make_unique<eng::TtfFonts>(pixelScale); }

std::unique_ptr<eng::Pictures> makePictures(eng::Assets& assets, eng::Fonts& fonts, const std::filesystem::path& dir,
                                            float pixelScale) {
    auto snapshots = std::make_unique<eng::Snapshots>(assets, dynamic_cast<eng::TextRasterizer*>(&fonts), dir,
                                                      [pixelScale] { return pixelScale; });
    snapshots->drawLater(true);
    return snapshots;
}

// The cast is unchecked: only a Snapshots, as makePictures returns, may come here.
void developPictures(eng::Pictures& pictures) { static_cast<eng::Snapshots&>(pictures).develop(); }

std::string pngBytes(int width, int height, const std::filesystem::path& scratch) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return "";
    auto* px = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows lie pitch bytes apart, which may be more than width * 4.
            uint8_t* p = px + y * s->pitch + x * 4;
            // With width 3 the red runs 0, 127, 255; max keeps a side of one pixel from dividing
            // by zero.
            p[0] = uint8_t(255 * x / std::max(1, width - 1));
            p[1] = uint8_t(255 * y / std::max(1, height - 1));
            p[2] = 160;
            p[3] = 255;
        }
    const bool saved = eng::pictures::savePng(s, scratch.c_str());
    // Freed before the result is looked at, so that a failed save leaks nothing.
    SDL_FreeSurface(s);
    if (!saved) return "";
    std::ifstream in(scratch, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::error_code ec;
    std::filesystem::remove(scratch, ec);
    return bytes;
}

std::string renderShot(eng::Node& root, eng::Assets& assets, eng::Fonts& fonts, int pixelWidth, int pixelHeight,
                       const std::string& file) {
    auto* raster = dynamic_cast<eng::TextRasterizer*>(&fonts);
    eng::Offscreen offscreen(assets, raster);
    const SDL_Surface* picture = offscreen.render(root, pixelWidth, pixelHeight);
    if (!picture) return "the picture could not be drawn";
    // saved here rather than by Offscreen::shot, which would print the reason a second time
    if (!eng::pictures::savePng(const_cast<SDL_Surface*>(picture), file.c_str())) return SDL_GetError();
    return "";
}

}  // namespace sim
