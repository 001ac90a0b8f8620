#include "engine/sdl/soft/turned.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>
#include <vector>

namespace eng {

namespace {
constexpr long kBandFrom = 160000;  // pixels: below, one thread turns faster than several start
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr long kMostBands = 1;  // no threads to turn on
#else
constexpr long kMostBands = 4;
#endif
}  // namespace

bool turnInto(const SDL_Surface* source, SDL_Surface* into, const Affine& toInto) {
    if (!source || !into || source->format->BytesPerPixel != 4 || into->format->BytesPerPixel != 4) return false;
    const Affine back = toInto.inverse();
    if (back.a == 0 && back.b == 0 && back.c == 0 && back.d == 0) return false;
    const int sw = source->w, sh = source->h;
    const auto* src = static_cast<const uint8_t*>(source->pixels);
    auto texel = [&](int x, int y) {
        x = std::clamp(x, 0, sw - 1);
        y = std::clamp(y, 0, sh - 1);
        return reinterpret_cast<const uint32_t*>(src + y * source->pitch)[x];
    };
    auto rows = [&](int from, int to) {
        for (int y = from; y < to; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(into->pixels) + y * into->pitch);
            Vec2 p = back.apply({0.5f, float(y) + 0.5f});  // and a step of (back.a, back.b) a pixel
            for (int x = 0; x < into->w; ++x, p.x += back.a, p.y += back.b) {
                if (!(p.x >= 0 && p.y >= 0 && p.x < float(sw) && p.y < float(sh))) {
                    row[x] = 0;
                    continue;
                }
                // between the centres of the four nearest texels, in 256ths
                const float fx = p.x - 0.5f, fy = p.y - 0.5f;
                const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
                const uint32_t kx = uint32_t((fx - float(x0)) * 256 + 0.5f), ky = uint32_t((fy - float(y0)) * 256 + 0.5f);
                const uint32_t t00 = texel(x0, y0), t10 = texel(x0 + 1, y0), t01 = texel(x0, y0 + 1),
                               t11 = texel(x0 + 1, y0 + 1);
                if ((t00 | t10 | t01 | t11) == 0) {  // the air around a flower or a cloud
                    row[x] = 0;
                    continue;
                }
                uint32_t out = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    auto ch = [shift](uint32_t t) { return (t >> shift) & 0xff; };
                    const uint32_t top = ch(t00) * (256 - kx) + ch(t10) * kx, bottom = ch(t01) * (256 - kx) + ch(t11) * kx;
                    out |= ((top * (256 - ky) + bottom * ky + 32768) >> 16) << shift;
                }
                row[x] = out;
            }
        }
    };
    // a large picture (a flower of the menu growing into place, a new one every frame) is
    // turned in bands of rows side by side; each row is the same whoever fills it
    const long pixels = long(into->w) * into->h;
    const int bands = pixels < kBandFrom ? 1 : int(std::min<long>(kMostBands, pixels / (kBandFrom / 2)));
    std::vector<std::future<void>> others;
    const int step = (into->h + bands - 1) / bands;
    for (int b = 1; b < bands; ++b)
        others.push_back(std::async(std::launch::async, rows, std::min(b * step, into->h), std::min((b + 1) * step, into->h)));
    rows(0, std::min(step, into->h));
    for (auto& o : others) o.get();
    return true;
}

}  // namespace eng
