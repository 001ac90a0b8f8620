// A text shown scaled down is drawn into a picture at the pixels it covers, not at its set
// size: the scoreboard's clock is set four times too large and shown at a quarter, and the
// bonus count gives it a new content every frame.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/sdl/scene_renderer.hpp"

namespace {

namespace fs = std::filesystem;
using namespace eng;

// A text picture of 10 x 4 units at the asked scale, and the scales that were asked for.
struct Rasters : TextRasterizer {
    std::vector<float> scales;
    SDL_Surface* rasterize(const std::string&, float, float, Align, float scale) override {
        scales.push_back(scale);
        return SDL_CreateRGBSurfaceWithFormat(0, int(10 * scale), int(4 * scale), 32, SDL_PIXELFORMAT_RGBA32);
    }
};

struct TextScale : ::testing::Test {
    fs::path dir = [] {
        std::string t = (fs::temp_directory_path() / "zelmor-textscale-XXXXXX").string();
        return fs::path(mkdtemp(t.data()));
    }();
    HeadlessPlatform platform{dir};
    RecordingAudio audio;
    EstimatedFonts fonts;
    Viewport vista = Viewport::fit(1280, 1920);  // 4 pixels a unit
    Engine engine{platform, audio, fonts, Assets(dir), vista};
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    Rasters rasters;

    ~TextScale() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

TEST_F(TextScale, ATextIsRasterisedAtTheScaleItIsShownAtAndNeverFiner) {
    ASSERT_NE(renderer, nullptr);
    SceneRenderer scene(renderer, engine.assets(), &rasters);
    Node& group = newGroup(engine.root());
    Node& clock = newText(group, "45", 160, 68, 192);
    struct Case {
        float group, text, expected;
    };
    for (const Case& c : {Case{1, 0.25f, 1}, Case{1, 1, 4}, Case{1, 1.1f, 4}, Case{2, 1, 4}, Case{0.5f, 0.25f, 0.5f},
                          Case{1, 0.3f, 4 * 0.353553f}}) {
        group.xScale = group.yScale = c.group;
        clock.xScale = clock.yScale = c.text;
        clock.text = "t" + std::to_string(rasters.scales.size());  // a new content: drawn again
        scene.draw(engine.root(), vista);
        ASSERT_FALSE(rasters.scales.empty());
        EXPECT_NEAR(rasters.scales.back(), c.expected, 1e-3) << "group " << c.group << ", text " << c.text;
    }
}

TEST_F(TextScale, AScaleTransitionDrawsTheTextAFewTimesAtMost) {
    ASSERT_NE(renderer, nullptr);
    SceneRenderer scene(renderer, engine.assets(), &rasters);
    Node& clock = newText(engine.root(), "44", 160, 68, 192);
    // the bonus count's pop: from 0.3 of a quarter up to a quarter
    for (int frame = 0; frame <= 20; ++frame) {
        clock.xScale = clock.yScale = 0.25f * (0.3f + 0.7f * float(frame) / 20);
        scene.draw(engine.root(), vista);
    }
    EXPECT_LE(scene.textRasters(), 4u);
    EXPECT_FLOAT_EQ(rasters.scales.back(), 1);
}

}  // namespace
