// Tinted or faded copies on SDL's software renderer. SDL blends a picture with a colour or an
// opacity of its own through its generic per-pixel loop, several times slower than its plain
// blend: the menu's rainbow, fading in and out, cost a third of the idle menu's drawing. Here
// the tint is applied to the copied rows first, into a few rows of scratch, and those are
// blended plainly.
#pragma once
#include <SDL.h>

namespace eng {

class Tinted {
public:
    explicit Tinted(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~Tinted();
    Tinted(const Tinted&) = delete;
    Tinted& operator=(const Tinted&) = delete;

    // Blends `src` of the texture (a streaming one of 32 bits with alpha, as the software path
    // makes them) into `dst` of the same size, its colours and opacity multiplied by `c`.
    // False when it cannot: the caller lets SDL tint it.
    bool copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color c);

private:
    bool scratchFor(int w);

    SDL_Renderer* renderer_;
    SDL_Texture* scratch_ = nullptr;
    int width_ = 0;
};

}  // namespace eng
