// A tinted or faded copy on the software renderer blends what SDL's own tinting blends, within
// the rounding of its plain blend, over pixels of every opacity; a texture it cannot read is
// left to SDL.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/sdl/soft/tinted.hpp"
#include "tests/unit/superficies.hpp"

namespace {

constexpr int kW = 150, kH = 70;  // taller than the scratch's rows

struct Target : prueba::Lienzo {
    Target() : Lienzo(kW, kH) {}
};

// A picture with every opacity from clear to solid across, colours down; a grey ground.
SDL_Texture* picture(SDL_Renderer* r, int access) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, access, kW, kH);
    uint32_t pixels[kW * kH];
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            pixels[y * kW + x] = uint32_t(x * 255 / (kW - 1)) << 24 | uint32_t(y * 3) << 16 | uint32_t(255 - y) << 8 | 0x40;
    SDL_UpdateTexture(t, nullptr, pixels, kW * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

void ground(Target& t) {
    SDL_SetRenderDrawColor(t.renderer, 90, 160, 200, 255);
    SDL_RenderClear(t.renderer);
}

int worstChannel(const Target& a, const Target& b) {
    int worst = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int s = 0; s < 24; s += 8)
                worst = std::max(worst, std::abs(int((a.at(x, y) >> s) & 0xff) - int((b.at(x, y) >> s) & 0xff)));
    return worst;
}

TEST(Tinted, BlendsWhatSdlsTintingBlends) {
    const SDL_Color cases[] = {{255, 255, 255, 128}, {255, 255, 255, 1}, {200, 80, 255, 255}, {30, 200, 120, 77}};
    for (const SDL_Color c : cases) {
        Target ours, sdls;
        ground(ours);
        ground(sdls);
        SDL_Texture* a = picture(ours.renderer, SDL_TEXTUREACCESS_STREAMING);
        SDL_Texture* b = picture(sdls.renderer, SDL_TEXTUREACCESS_STREAMING);
        eng::Tinted tinted(ours.renderer);
        const SDL_Rect src{10, 3, 120, 66}, dst{20, 1, 120, 66};
        ASSERT_TRUE(tinted.copy(a, src, dst, c));
        SDL_SetTextureColorMod(b, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(b, c.a);
        SDL_RenderCopy(sdls.renderer, b, &src, &dst);
        SDL_RenderPresent(ours.renderer);
        SDL_RenderPresent(sdls.renderer);
        EXPECT_LE(worstChannel(ours, sdls), 2) << "tint " << int(c.r) << " " << int(c.g) << " " << int(c.b) << " "
                                               << int(c.a);
        // the picture itself is left as it was: a plain copy of it after the tinted one is plain
        SDL_Texture* plain = picture(sdls.renderer, SDL_TEXTUREACCESS_STREAMING);
        ground(ours);
        ground(sdls);
        SDL_RenderCopy(ours.renderer, a, &src, &dst);
        SDL_RenderCopy(sdls.renderer, plain, &src, &dst);
        SDL_RenderPresent(ours.renderer);
        SDL_RenderPresent(sdls.renderer);
        EXPECT_EQ(worstChannel(ours, sdls), 0);
        SDL_DestroyTexture(plain);
        SDL_DestroyTexture(a);
        SDL_DestroyTexture(b);
    }
}

TEST(Tinted, LeavesToSdlWhatItCannotRead) {
    Target t;
    SDL_Texture* target = picture(t.renderer, SDL_TEXTUREACCESS_TARGET);
    SDL_Texture* streaming = picture(t.renderer, SDL_TEXTUREACCESS_STREAMING);
    eng::Tinted tinted(t.renderer);
    EXPECT_FALSE(tinted.copy(target, {0, 0, 10, 10}, {0, 0, 10, 10}, {255, 255, 255, 100}));
    EXPECT_FALSE(tinted.copy(streaming, {kW - 5, 0, 10, 10}, {0, 0, 10, 10}, {255, 255, 255, 100}))
        << "past the picture's edge";
    SDL_DestroyTexture(target);
    SDL_DestroyTexture(streaming);
}

}  // namespace
