// Drawing only what changed leaves the same pixels as drawing it all: a scene of pictures,
// shapes and texts changed step after step, drawn both ways and compared.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "engine/engine.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/sdl/damage.hpp"
#include "engine/sdl/scene_renderer.hpp"
#include "engine/sdl/ttf_fonts.hpp"
#include "tests/unit/superficies.hpp"

namespace {

namespace fs = std::filesystem;
using namespace eng;

constexpr int kW = 320, kH = 480;
constexpr Color kBlack{0, 0, 0, 255};

struct Target : prueba::Lienzo {
    Target() : Lienzo(kW, kH, SDL_PIXELFORMAT_RGBA32) {}
};

struct DamageTest : ::testing::Test {
    fs::path dir = prueba::freshDir("zelmor-damage");
    HeadlessPlatform platform{dir / "docs"};
    RecordingAudio audio;
    TtfFonts fonts{1};
    Engine engine{platform, audio, fonts, Assets(dir), Viewport::fit(kW, kH)};
    Viewport vp = Viewport::fit(kW, kH);

    ~DamageTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void picture(const std::string& name, Color c) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
        const SDL_Rect blob{4, 6, 22, 20};
        SDL_FillRect(s, &blob, SDL_MapRGBA(s->format, c.r, c.g, c.b, 160));
        ASSERT_EQ(IMG_SavePNG(s, (dir / name).c_str()), 0);
        SDL_FreeSurface(s);
    }
};

TEST_F(DamageTest, AStillTreeNeedsNothingAndAMoveItsOldAndNewBoxes) {
    Node& a = newRect(engine.root(), 50, 50, 20, 20);
    newRect(engine.root(), 250, 400, 20, 20);
    Damage d;
    EXPECT_FALSE(d.look(engine.root(), vp, kW, kH));  // the first look is whole
    EXPECT_TRUE(d.look(engine.root(), vp, kW, kH));
    EXPECT_TRUE(d.rects().empty());
    a.x = 60;
    ASSERT_TRUE(d.look(engine.root(), vp, kW, kH));
    ASSERT_EQ(d.rects().size(), 1u);  // old and new box, side by side, as one
    const SDL_Rect r = d.rects()[0];
    EXPECT_LE(r.x, 40);
    EXPECT_GE(r.x + r.w, 70);
    EXPECT_LT(r.w * r.h, kW * kH / 10);
    newRect(engine.root(), 10, 10, 5, 5);  // a node that came
    EXPECT_FALSE(d.look(engine.root(), vp, kW, kH));
    EXPECT_FALSE(d.look(engine.root(), vp, kW / 2, kH / 2));  // another target size
}

// Boxes (as OpenGL redraws them) and 16-pixel tiles (as the software renderer does, where a
// node that comes or goes is damage like any other).
class DamageWays : public DamageTest, public ::testing::WithParamInterface<int> {};

TEST_P(DamageWays, DrawingWhatChangedEqualsDrawingItAll) {
    picture("a.png", {255, 40, 40, 255});
    picture("b.png", {40, 90, 255, 255});
    Node& root = engine.root();
    Node& sky = newRect(root, 160, 240, 320, 480);
    sky.color = {120, 180, 230, 255};
    Node& group = newGroup(root);
    Node& cloud = newImage(group, "a.png", 90, 60);
    Node& other = newImage(group, "b.png", 60, 60);
    Node& box = newRect(root, 100, 300, 80, 40);
    box.cornerRadius = 8;
    box.strokeWidth = 8;
    box.strokeColor = {250, 250, 250, 255};
    Node& line = newLine(root, {20, 420}, {200, 440}, 4);
    Node& label = newText(root, "Play", 200, 100, 30);

    Target part, whole;
    SceneRenderer incremental(part.renderer, engine.assets(), &fonts), full(whole.renderer, engine.assets(), &fonts);
    Damage damage(GetParam());
    std::mt19937 rng(7);
    auto any = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    int partial = 0;
    for (int step = 0; step < 60; ++step) {
        switch (step % 6) {
            case 0: cloud.x = any(-40, 360), cloud.y = any(0, 480); break;
            case 1: other.rotation = any(0, 360), other.alpha = any(0, 1); break;
            case 2: group.alpha = any(0.3f, 1); break;
            case 3: box.x = any(0, 320), line.points[1].y = any(400, 470); break;
            case 4: label.text = step % 12 ? "Play" : "Again"; break;
            case 5: other.visible = !other.visible, group.y = any(-20, 20); break;
        }
        if (damage.look(root, vp, kW, kH, &incremental)) {
            ++partial;
            incremental.redraw(root, vp, damage.rects(), kBlack);
        } else {
            SDL_SetRenderDrawColor(part.renderer, 0, 0, 0, 255);
            SDL_RenderClear(part.renderer);
            incremental.draw(root, vp);
        }
        SDL_SetRenderDrawColor(whole.renderer, 0, 0, 0, 255);
        SDL_RenderClear(whole.renderer);
        full.draw(root, vp);
        SDL_RenderPresent(part.renderer);
        SDL_RenderPresent(whole.renderer);
        int differ = 0;
        for (int y = 0; y < kH; ++y)
            differ += std::memcmp(static_cast<uint8_t*>(part.surface->pixels) + y * part.surface->pitch,
                                  static_cast<uint8_t*>(whole.surface->pixels) + y * whole.surface->pitch, kW * 4) != 0;
        ASSERT_EQ(differ, 0) << "rows differ after step " << step;
    }
    EXPECT_GT(partial, GetParam() ? 45 : 20);  // most steps drew only a part
}

INSTANTIATE_TEST_SUITE_P(BoxesAndTiles, DamageWays, ::testing::Values(0, 16));

}  // namespace
