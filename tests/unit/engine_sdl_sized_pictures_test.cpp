// The sizes a picture is scaled to on the software renderer: a picture that pulses through the
// same sizes again finds them made, and one that keeps growing holds only a share of the budget.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/soft/sized_pictures.hpp"
#include "tests/unit/superficies.hpp"

namespace {

constexpr size_t kBudget = size_t(8) << 20;

struct SizedPicturesTest : ::testing::Test {
    prueba::Lienzo target{64, 64};
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 100, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    eng::SizedPictures sized{target.renderer, kBudget};
    ~SizedPicturesTest() override {
        sized.clear();
        SDL_FreeSurface(picture);
    }
};

TEST_F(SizedPicturesTest, APulseMakesEachOfItsSizesOnce) {
    uint64_t frame = 1;
    for (int pulse = 0; pulse < 3; ++pulse) {
        for (int w = 100; w <= 110; ++w) ASSERT_NE(sized.get(eng::SizedPictures::of(picture), w, 20, frame++), nullptr);
        for (int w = 110; w >= 100; --w) ASSERT_NE(sized.get(eng::SizedPictures::of(picture), w, 20, frame++), nullptr);
    }
    EXPECT_EQ(sized.makes(), 11u);
}

TEST_F(SizedPicturesTest, AGrowingPictureKeepsItsLatestSizesWithinAShareOfTheBudget) {
    uint64_t frame = 1;
    for (int w = 100; w < 1100; w += 10) {
        ASSERT_NE(sized.get(eng::SizedPictures::of(picture), w, w, frame++), nullptr);
        EXPECT_LE(sized.bytes(), kBudget / 8 + size_t(w) * size_t(w) * 4) << w;
    }
    // the size drawn last is still there
    const size_t made = sized.makes();
    sized.get(eng::SizedPictures::of(picture), 1090, 1090, frame);
    EXPECT_EQ(sized.makes(), made);
}

}  // namespace
