// Helpers of the drawing tests: a fresh temporary folder, one pixel of a surface read back, and
// a surface drawn on by SDL's software renderer.
#pragma once
#include <SDL.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/geometry.hpp"

namespace prueba {

inline std::filesystem::path freshDir(const std::string& prefix) {
    std::string t = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    return mkdtemp(t.data());
}

inline eng::Color pixel(const SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    Uint32 v = 0;
    std::memcpy(&v, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    eng::Color c;
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// A picture of w x h pixels in `format` and the software renderer that draws on it.
struct Lienzo {
    Lienzo(int w, int h, Uint32 format = SDL_PIXELFORMAT_ARGB8888)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)), renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~Lienzo() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Lienzo(const Lienzo&) = delete;
    Lienzo& operator=(const Lienzo&) = delete;
    void clear() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    // The pixel at (x, y) of a 32-bit picture as it is stored.
    uint32_t at(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[size_t(y) * size_t(surface->pitch / 4) + size_t(x)];
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

}  // namespace prueba
