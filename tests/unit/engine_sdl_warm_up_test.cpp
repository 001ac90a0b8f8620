// The drawing warm-up leaves no mark: each kind is drawn out of sight, the blend mode is put back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/sdl/warm_up.hpp"

namespace {

using eng::warmUpDrawing;

TEST(WarmUpTest, EveryKindDrawsOutOfSightAndLeavesTheRendererAsItWas) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 32, 24, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    auto* px = static_cast<Uint32*>(target->pixels);
    for (int i = 0; i < target->w * target->h; ++i) px[i] = 0xff000000u | Uint32(i * 2654435761u >> 8);
    const std::vector<Uint32> before(px, px + target->w * target->h);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_ADD);

    int kinds = 0;
    while (warmUpDrawing(r, kinds)) ++kinds;
    SDL_RenderFlush(r);

    EXPECT_EQ(kinds, 14);  // three texture formats by four shapes of side, and two plain fills
    EXPECT_FALSE(warmUpDrawing(r, -1));
    SDL_BlendMode mode;
    SDL_GetRenderDrawBlendMode(r, &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_ADD);
    EXPECT_EQ(std::memcmp(before.data(), px, before.size() * 4), 0) << "a warm-up quad showed";
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

}  // namespace
