// Blending straight into the window's pixels leaves every pixel as SDL's own blending would:
// the rows over both kinds of window pixels, and copies into a window (tinted, clipped, after
// what was queued before them) against the same copies drawn by SDL.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/sdl/soft/blend.hpp"
#include "engine/sdl/soft/tinted.hpp"
#include "tests/unit/superficies.hpp"

namespace {

constexpr int kW = 150, kH = 70;

// Random colours, a third of them clear or solid, the rest of any opacity.
std::vector<uint32_t> pixels(uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint32_t> p(size_t(kW) * kH);
    for (size_t i = 0; i < p.size(); ++i) {
        p[i] = rng();
        if (i % 6 == 0) p[i] &= 0xffffffu;
        if (i % 6 == 1) p[i] |= 0xff000000u;
    }
    return p;
}

TEST(Blend, RowsBlendBitForBitAsSdl) {
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
        std::vector<uint32_t> src = pixels(1), dst = pixels(2), ours = dst;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(src.data(), kW, kH, 32, kW * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* d = SDL_CreateRGBSurfaceWithFormatFrom(dst.data(), kW, kH, 32, kW * 4, format);
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        ASSERT_EQ(SDL_BlitSurface(s, nullptr, d, nullptr), 0);
        for (int y = 0; y < kH; ++y) eng::blendRow(&src[size_t(y) * kW], &ours[size_t(y) * kW], kW);
        long differ = 0;
        for (size_t i = 0; i < dst.size(); ++i) differ += dst[i] != ours[i];
        EXPECT_EQ(differ, 0) << SDL_GetPixelFormatName(format);
        SDL_FreeSurface(s);
        SDL_FreeSurface(d);
    }
}

struct Window : ::testing::Test {
    Window() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);  // never a real window from a test
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // copies wait in SDL's queue
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("blend", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    }
    ~Window() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

SDL_Texture* picture(SDL_Renderer* r, int access, const std::vector<uint32_t>& p) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, access, kW, kH);
    SDL_UpdateTexture(t, nullptr, p.data(), kW * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// The same drawing: a ground, a box filled (queued), then copies inside a clip, one tinted.
void scene(SDL_Renderer* r, SDL_Texture* t, eng::Blender* blender, eng::Tinted* tinted) {
    SDL_SetRenderDrawColor(r, 90, 160, 200, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawColor(r, 250, 20, 20, 255);
    const SDL_Rect box{30, 10, 60, 40};
    SDL_RenderFillRect(r, &box);
    const SDL_Rect clip{5, 5, 120, 60};
    SDL_RenderSetClipRect(r, &clip);
    const SDL_Rect src{10, 3, 120, 66}, dst{20, 1, 120, 66}, small{0, 0, 40, 30}, there{100, 45, 40, 30};
    const SDL_Color tint{200, 80, 255, 160};
    if (blender) {
        ASSERT_TRUE(blender->copy(t, src, dst, {255, 255, 255, 255}));
        ASSERT_TRUE(blender->copy(t, small, there, tint));
    } else {
        SDL_RenderCopy(r, t, &src, &dst);
        ASSERT_TRUE(tinted->copy(t, small, there, tint));
    }
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderPresent(r);
}

TEST_F(Window, CopiesIntoTheWindowDrawWhatSdlDraws) {
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    ASSERT_NE(shown, nullptr);
    prueba::Lienzo sdls(kW, kH, shown->format->format);
    const std::vector<uint32_t> p = pixels(3);
    SDL_Texture* ours = picture(renderer, SDL_TEXTUREACCESS_STREAMING, p);
    SDL_Texture* theirs = picture(sdls.renderer, SDL_TEXTUREACCESS_STREAMING, p);
    eng::Blender blender(renderer);
    eng::Tinted tinted(sdls.renderer);
    ASSERT_NO_FATAL_FAILURE(scene(renderer, ours, &blender, nullptr));
    ASSERT_NO_FATAL_FAILURE(scene(sdls.renderer, theirs, nullptr, &tinted));
    long differ = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            differ += ((static_cast<const uint32_t*>(shown->pixels)[y * shown->pitch / 4 + x] ^ sdls.at(x, y)) & 0xffffffu) != 0;
    EXPECT_EQ(differ, 0);

    // what it cannot read, or a target other than the window, is left to SDL
    SDL_Texture* target = picture(renderer, SDL_TEXTUREACCESS_TARGET, p);
    const SDL_Rect r{0, 0, 10, 10};
    EXPECT_FALSE(blender.copy(target, r, r, {255, 255, 255, 255}));
    SDL_SetRenderTarget(renderer, target);
    EXPECT_FALSE(blender.copy(ours, r, r, {255, 255, 255, 255}));
    SDL_SetRenderTarget(renderer, nullptr);
}

}  // namespace
