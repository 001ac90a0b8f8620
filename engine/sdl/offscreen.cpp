// The software-rendered screenshot.
#include "engine/sdl/offscreen.hpp"

#include <SDL.h>

#include <cstdio>

#include "engine/engine.hpp"
#include "engine/sdl/picture_files.hpp"
#include "engine/sdl/scene_renderer.hpp"

namespace eng {

Offscreen::Offscreen(Assets& assets, TextRasterizer* text) : assets_(assets), text_(text) {}

Offscreen::~Offscreen() { release(); }

// Also clears up a half-made set: each part is tested, and the pointers are nulled so a later call
// frees nothing twice.
void Offscreen::release() {
    scene_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

const SDL_Surface* Offscreen::render(const Node& root, int pw, int ph, Color background) {
    return render(root, pw, ph, Viewport::fit(pw, ph), background);
}

const SDL_Surface* Offscreen::render(const Node& root, int pw, int ph, const Viewport& viewport, Color background) {
    if (pw <= 0 || ph <= 0) return nullptr;
    // The three parts are rebuilt only for a new size, so shots of one size share the scene
    // renderer and its caches. Going from 640 x 960 to 320 x 480 frees the old surface, and a
    // pointer returned earlier with it.
    if (!surface_ || surface_->w != pw || surface_->h != ph) {
        release();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_RGBA32);
        // Without a surface renderer_ stays null, so the one test below covers both failures.
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) {
            std::fprintf(stderr, "shot: %s\n", SDL_GetError());
            release();
            return nullptr;
        }
        scene_ = std::make_unique<SceneRenderer>(renderer_, assets_, text_);
    }
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);
    scene_->draw(root, viewport);
    // SDL may queue draws; presenting carries them out, so the surface holds the finished picture
    // before it is returned or saved.
    SDL_RenderPresent(renderer_);
    return surface_;
}

bool Offscreen::shot(const Node& root, int pw, int ph, const std::filesystem::path& file, Color background) {
    const SDL_Surface* s = render(root, pw, ph, background);
    if (!s) return false;
    if (!pictures::savePng(surface_, file.c_str())) {
        std::fprintf(stderr, "shot %s: %s\n", file.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace eng
