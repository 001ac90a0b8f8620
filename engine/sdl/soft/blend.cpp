#include "engine/sdl/soft/blend.hpp"

#include <algorithm>

// Where the processor has them (and the loader can choose), the rows are also compiled for
// AVX2 and the best that runs here is taken when the program starts.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__linux__) && !defined(__clang__)
#define ROWS_FOR_EACH_PROCESSOR __attribute__((target_clones("avx2", "default")))
#else
#define ROWS_FOR_EACH_PROCESSOR
#endif

namespace eng {

namespace {

// One pixel over another as SDL's software renderer blends them: each colour as
// s * a / 256 + d * (255 - a) / 256, each part rounded down, the opacity as s * 255 / 256 plus
// the same; a transparent pixel leaves the other as it is and an opaque one replaces it.
inline uint32_t over(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24, na = 255 - a;
    const uint32_t rb = ((((s & 0xff00ffu) * a) >> 8) & 0xff00ffu) + ((((d & 0xff00ffu) * na) >> 8) & 0xff00ffu);
    const uint32_t g = ((((s >> 8) & 0xffu) * a) >> 8) + ((((d >> 8) & 0xffu) * na) >> 8);
    const uint32_t alpha = ((a * 255) >> 8) + (((d >> 24) * na) >> 8);
    const uint32_t blended = alpha << 24 | g << 8 | rb;
    return a == 0 ? d : a == 255 ? s : blended;
}

// x * m / 255, rounded down, for x and m up to 255 (exact over that range).
inline uint32_t times(uint32_t x, uint32_t m) { return (x * m * 0x8081u) >> 23; }

}  // namespace

ROWS_FOR_EACH_PROCESSOR
void blendRow(const uint32_t* __restrict from, uint32_t* __restrict to, int n) {
    for (int i = 0; i < n; ++i) to[i] = over(from[i], to[i]);
}

ROWS_FOR_EACH_PROCESSOR
void tintRow(const uint32_t* __restrict from, uint32_t* __restrict to, int n, SDL_Color c) {
    const uint32_t a = c.a;
    if (c.r == 255 && c.g == 255 && c.b == 255) {
        for (int i = 0; i < n; ++i) to[i] = (from[i] & 0xffffffu) | times(from[i] >> 24, a) << 24;
        return;
    }
    const uint32_t r = c.r, g = c.g, b = c.b;
    for (int i = 0; i < n; ++i) {
        const uint32_t p = from[i];
        to[i] = times(p >> 24, a) << 24 | times((p >> 16) & 0xff, r) << 16 | times((p >> 8) & 0xff, g) << 8 |
                times(p & 0xff, b);
    }
}

bool Blender::copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color c) {
    if (SDL_GetRenderTarget(renderer_)) return false;  // a kept layer being drawn
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* target = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!target || (target->format->format != SDL_PIXELFORMAT_RGB888 && target->format->format != SDL_PIXELFORMAT_ARGB8888))
        return false;
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    if (SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING || SDL_GetTextureBlendMode(texture, &mode) != 0 ||
        mode != SDL_BLENDMODE_BLEND || src.x < 0 || src.y < 0 || src.x + src.w > tw || src.y + src.h > th ||
        src.w != dst.w || src.h != dst.h)
        return false;
    SDL_Rect d = dst;
    const SDL_Rect whole{0, 0, target->w, target->h};
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer_, &clip);
        if (!SDL_IntersectRect(&d, &clip, &d)) return true;
    }
    if (!SDL_IntersectRect(&d, &whole, &d) || c.a == 0) return true;
    const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
    if (!plain && row_.size() < size_t(d.w)) row_.resize(size_t(d.w));  // once, at the widest
    SDL_RenderFlush(renderer_);  // what was asked for before is drawn first
    // the software renderer hands out a streaming texture's own pixels when it is locked
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) {
        SDL_UnlockTexture(texture);
        return false;
    }
    const int sx = src.x + d.x - dst.x, sy = src.y + d.y - dst.y;
    for (int y = 0; y < d.h; ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) + size_t(sy + y) * size_t(pitch)) + sx;
        auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + size_t(d.y + y) * size_t(target->pitch)) + d.x;
        if (plain) {
            blendRow(from, to, d.w);
        } else {
            tintRow(from, row_.data(), d.w, c);
            blendRow(row_.data(), to, d.w);
        }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    SDL_UnlockTexture(texture);
    return true;
}

}  // namespace eng
