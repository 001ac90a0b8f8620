#include "engine/sdl/soft/damage_check.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/sdl/scene_renderer.hpp"

namespace eng {

namespace {
// A kept layer is blended once where its nodes were blended one by one, and SDL's blending
// rounds down a little each time: a few levels of colour, never more. (The window's own
// opacity is not shown.)
constexpr int kLevels = 8;

int apart(uint32_t a, uint32_t b) {
    int most = 0;
    for (int s = 0; s < 24; s += 8) most = std::max(most, std::abs(int((a >> s) & 0xff) - int((b >> s) & 0xff)));
    return most;
}
}  // namespace

DamageCheck::~DamageCheck() {
    if (whole_) SDL_DestroyTexture(whole_);
}

long DamageCheck::afterPartial(SceneRenderer& scene, const Node& root, const Viewport& viewport, Color background) {
    if (++partial_ % every_ != 0) return 0;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != w_ || h != h_ || !whole_) {
        if (whole_) SDL_DestroyTexture(whole_);
        whole_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        w_ = w, h_ = h;
        shown_.resize(size_t(w) * size_t(h));
        drawn_.resize(size_t(w) * size_t(h));
    }
    if (!whole_ || w <= 0 || h <= 0) return 0;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shown_.data(), w * 4) != 0) return 0;
    if (SDL_SetRenderTarget(renderer_, whole_) != 0) return 0;
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer_);
    scene.draw(root, viewport);
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, drawn_.data(), w * 4) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (!read) return 0;
    ++checked_;
    long off = 0;
    int most = 0;
    for (size_t i = 0; i < shown_.size(); ++i) {
        const int d = apart(shown_[i], drawn_[i]);
        off += d > kLevels;
        most = std::max(most, d);
    }
    if (off > 0) {
        ++missed_;
        SDL_Log("damage check: %ld pixels differ from the whole frame (by up to %d levels), partial frame %ld", off, most,
                partial_);
    }
    return off;
}

}  // namespace eng
