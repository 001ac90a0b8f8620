// The scaled sizes of pictures within their budget: a screen that shows more than the budget
// holds keeps what it draws instead of scaling it all again every frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/soft/sized_pictures.hpp"
#include "tests/unit/superficies.hpp"

namespace {

TEST(SizedPictures, AScreenOverTheBudgetMakesOnlyWhatIsNew) {
    prueba::Lienzo target(64, 64);
    SDL_Surface* pictures[4];
    for (SDL_Surface*& p : pictures) p = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    // room for two 32 x 32 sizes; the screen shows three, and a fourth that grows every frame
    // (a pulsing name) is drawn first
    eng::SizedPictures sized(target.renderer, 2 * 32 * 32 * 4);
    for (uint64_t frame = 1; frame <= 20; ++frame) {
        ASSERT_NE(sized.get(eng::SizedPictures::of(pictures[3]), 20 + int(frame), 20 + int(frame), frame), nullptr);
        for (int i = 0; i < 3; ++i) ASSERT_NE(sized.get(eng::SizedPictures::of(pictures[i]), 32, 32, frame), nullptr);
    }
    EXPECT_EQ(sized.makes(), 3u + 20u) << "what every frame draws was made again";
    EXPECT_LE(sized.count(), 4u);
    // once the screen changes, what it no longer draws goes to make room
    for (uint64_t frame = 21; frame <= 23; ++frame)
        sized.get(eng::SizedPictures::of(pictures[0]), int(frame) - 5, int(frame) - 5, frame);
    EXPECT_LE(sized.bytes(), size_t(2 * 32 * 32 * 4));
    for (SDL_Surface* p : pictures) SDL_FreeSurface(p);
}

}  // namespace
