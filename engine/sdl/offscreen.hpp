// Screenshots without a display: a node tree drawn by SDL's software renderer into a picture
// of a given pixel size, with the same scene renderer as the window, and saved as a PNG.
// Works with the dummy video driver and without SDL's video subsystem at all.
#pragma once
#include <filesystem>
#include <memory>

#include "engine/assets.hpp"
#include "engine/engine.hpp"
#include "engine/geometry.hpp"
#include "engine/node.hpp"
#include "engine/sdl/text_raster.hpp"

struct SDL_Surface;
struct SDL_Renderer;

namespace eng {

class SceneRenderer;

class Offscreen {
public:
    // `text` may be null (texts are then left out); both must outlive this object.
    Offscreen(Assets& assets, TextRasterizer* text);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    // Draws root into a pixelWidth x pixelHeight picture, the content area letterboxed in it as
    // the window shows it; the picture lives until the next render. Null when it cannot be made.
    const SDL_Surface* render(const Node& root, int pixelWidth, int pixelHeight, Color background = {0, 0, 0, 255});
    // The same with the content placed by `viewport` (an area of it, at a scale of one's own).
    const SDL_Surface* render(const Node& root, int pixelWidth, int pixelHeight, const Viewport& viewport,
                              Color background);
    // render() and then save as PNG; false (with the reason on standard error) on failure.
    bool shot(const Node& root, int pixelWidth, int pixelHeight, const std::filesystem::path& file,
              Color background = {0, 0, 0, 255});

private:
    void release();

    Assets& assets_;
    TextRasterizer* text_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace eng
