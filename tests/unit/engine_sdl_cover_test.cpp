// The parts of a picture that show anything: every texel with some opacity, and its neighbours,
// lies in exactly one rectangle; the air around a shape is left out; a solid picture is whole.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "engine/sdl/cover.hpp"

namespace {

using eng::coverOf;

struct Texel {
    int x, y, alpha;
};

SDL_Surface* picture(int w, int h, std::vector<Texel> texels, Uint32 format = SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 0));
    for (const Texel& t : texels) {
        const SDL_Rect r{t.x, t.y, 1, 1};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, 200, 100, 50, Uint8(t.alpha)));
    }
    return s;
}

// How many rectangles hold the centre of texel (x, y) of a w x h picture.
int holding(const std::vector<SDL_FRect>& rects, int w, int h, int x, int y) {
    const float u = (float(x) + 0.5f) / float(w), v = (float(y) + 0.5f) / float(h);
    int n = 0;
    for (const SDL_FRect& r : rects) n += u >= r.x && u < r.x + r.w && v >= r.y && v < r.y + r.h;
    return n;
}

TEST(Cover, HoldsEveryShowingTexelAndItsNeighboursOnceAndLeavesTheAirOut) {
    const int w = 200, h = 120;
    std::vector<Texel> shown = {{0, 0, 255}, {199, 119, 1}, {47, 60, 255}, {48, 60, 255}, {100, 8, 30}};
    for (int y = 70; y < 100; ++y)
        for (int x = 120; x < 180; ++x) shown.push_back({x, y, 255});
    SDL_Surface* s = picture(w, h, shown);
    const std::vector<SDL_FRect> rects = coverOf(s);
    SDL_FreeSurface(s);

    float area = 0;
    for (const SDL_FRect& r : rects) area += r.w * r.h;
    EXPECT_LT(area, 0.5f) << rects.size() << " rectangles";
    for (const Texel& t : shown)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = t.x + dx, y = t.y + dy;
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                EXPECT_EQ(holding(rects, w, h, x, y), 1) << "texel " << x << "," << y;
            }
    // no rectangle anywhere else overlaps another
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) ASSERT_LE(holding(rects, w, h, x, y), 1) << x << "," << y;
}

TEST(Cover, SolidEmptyAndOpaqueFormats) {
    std::vector<Texel> all;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) all.push_back({x, y, 255});
    struct Case {
        const char* what;
        SDL_Surface* s;
        size_t rects;
    } cases[] = {
        {"solid", picture(40, 40, all), 1},
        {"nothing shows", picture(40, 40, {}), 0},
        {"another 32-bit order", picture(64, 64, {{3, 3, 255}}, SDL_PIXELFORMAT_BGRA32), 1},
        {"no opacity channel", SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 24, SDL_PIXELFORMAT_RGB24), 1},
    };
    for (Case& c : cases) {
        const std::vector<SDL_FRect> rects = coverOf(c.s);
        EXPECT_EQ(rects.size(), c.rects) << c.what;
        if (std::strcmp(c.what, "another 32-bit order") == 0 && !rects.empty()) {
            EXPECT_LT(rects[0].w * rects[0].h, 0.1f);  // only the corner that shows
        } else if (c.rects == 1) {
            EXPECT_EQ(rects[0].w * rects[0].h, 1.f) << c.what;
        }
        SDL_FreeSurface(c.s);
    }
}

}  // namespace
