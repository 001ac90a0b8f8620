// Blending straight into the window's pixels. SDL's software renderer blends a picture over
// the window one pixel at a time, at about 2 ns a pixel; the same sums over whole rows, which
// the compiler turns into vector instructions, take a fifth of that, and the idle menu's
// drawing is mostly such blends (the clouds, the rainbow, the kept layers). The sums are
// SDL's own, so every pixel comes out as SDL would have drawn it.
#pragma once
#include <cstdint>
#include <vector>

#include <SDL.h>

namespace eng {

// `n` pixels of 32 bits with alpha (ARGB) over `n` of 32 bits (RGB or ARGB), as SDL blends.
void blendRow(const uint32_t* from, uint32_t* to, int n);
// Their colours and opacity multiplied by `c` (x * m / 255, rounded down), into `to`.
void tintRow(const uint32_t* from, uint32_t* to, int n, SDL_Color c);

class Blender {
public:
    explicit Blender(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Blends `src` of a streaming texture of 32 bits with alpha (as the software path makes
    // them) into `dst`, of the same size, of the window, tinted by `c`, within the renderer's
    // clip. False when it cannot (the renderer draws into something else, or the texture is
    // of another kind): the caller lets SDL draw it.
    bool copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color c);

private:
    SDL_Renderer* renderer_;
    std::vector<uint32_t> row_;  // a tinted row
};

}  // namespace eng
