// The renderer's limits as SDL and OpenGL report them, and the window kept within them.
#include "engine/sdl/window_limit.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace eng {

PixelSize largestDrawable(SDL_Renderer* renderer) {
    PixelSize p{kLargestWindowSide, kLargestWindowSide};
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return p;
    if (info.max_texture_width > 0) p.width = std::min(p.width, info.max_texture_width);
    if (info.max_texture_height > 0) p.height = std::min(p.height, info.max_texture_height);
    if (std::strcmp(info.name, "software") == 0) {
        p.width = std::min(p.width, kLargestSoftwareWindowSide);
        p.height = std::min(p.height, kLargestSoftwareWindowSide);
    }
    if (std::strncmp(info.name, "opengl", 6) == 0) {
        using GetIntegerv = void (*)(unsigned, int*);
        auto glGetIntegerv = reinterpret_cast<GetIntegerv>(SDL_GL_GetProcAddress("glGetIntegerv"));
        int dims[2] = {0, 0};
        if (glGetIntegerv) glGetIntegerv(0x0D3A, dims);  // GL_MAX_VIEWPORT_DIMS
        if (dims[0] > 0) p.width = std::min(p.width, dims[0]);
        if (dims[1] > 0) p.height = std::min(p.height, dims[1]);
    }
    return p;
}

bool keepWithin(SDL_Window* window, SDL_Renderer* renderer, PixelSize largest) {
    // The limits are in pixels, the window's size in screen units (a HiDPI screen has two
    // pixels to the unit).
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0 || w <= 0 || h <= 0 || pw <= 0 || ph <= 0) return false;
    const double sx = double(pw) / w, sy = double(ph) / h;
    const int maxW = std::max(1, int(largest.width / sx)), maxH = std::max(1, int(largest.height / sy));
    SDL_SetWindowMaximumSize(window, maxW, maxH);
    if (w <= maxW && h <= maxH) return false;
    SDL_SetWindowSize(window, std::min(w, maxW), std::min(h, maxH));
    return true;
}

}  // namespace eng
