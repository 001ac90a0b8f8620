// Drawing only what changed leaves the same pixels as drawing it all: a scene of pictures,
// shapes and texts changed step after step, drawn both ways and compared.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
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

// A cloud drifting behind a still, opaque panel (kept as a layer on the software renderer)
// changes nothing on the screen there: those tiles are neither drawn nor presented. Where the
// panel lets something through, and once the panel goes, the cloud shows where it is now.
TEST_F(DamageTest, AChangeBehindAnOpaqueKeptLayerIsLeftOutUntilItShows) {
    picture("a.png", {255, 255, 255, 255});
    Node& root = engine.root();
    newRect(root, 160, 240, 320, 480).color = {120, 180, 230, 255};
    Node& cloud = newImage(root, "a.png", 64, 64);
    cloud.y = 180;
    Node& panel = newRect(root, 160, 200, 160, 112);  // x 80 to 240, y 144 to 256
    panel.color = {200, 120, 60, 255};
    Node& glass = newRect(root, 160, 290, 160, 40);  // under the panel, half through
    glass.color = {255, 255, 255, 128};

    Target part, whole;
    SceneRenderer kept(part.renderer, engine.assets(), &fonts), full(whole.renderer, engine.assets(), &fonts);
    Damage damage(16);
    // draws a frame both ways; true when only tiles were drawn
    auto frame = [&] {
        const bool partial = damage.look(root, vp, kW, kH, &kept);
        if (partial) {
            if (!damage.rects().empty()) kept.redraw(root, vp, damage, kBlack);
        } else {
            part.clear();
            kept.draw(root, vp);
        }
        whole.clear();
        full.draw(root, vp);
        for (Target* t : {&part, &whole}) SDL_RenderPresent(t->renderer);
        return partial;
    };
    // pixels off by more than the rounding of blending the glass once as a layer
    auto differing = [&] {
        long n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int s = 0; s < 24; s += 8)
                    if (std::abs(int((part.at(x, y) >> s) & 0xff) - int((whole.at(x, y) >> s) & 0xff)) > 2) {
                        ++n;
                        break;
                    }
        return n;
    };
    const SDL_Rect inside{96, 160, 128, 80};  // the panel but its edge tiles
    cloud.x = 4;
    for (int f = 0; f < 15; ++f) {  // the panel and the glass settle into a layer
        cloud.x += 1;
        frame();
    }
    ASSERT_GT(kept.layerBuilds(), 0u);
    bool behind = false;
    for (int f = 0; f < 30; ++f) {
        cloud.x += 8;  // across the panel and out of it
        cloud.y = f < 15 ? 180 : 250;  // then behind the glass
        ASSERT_TRUE(frame()) << f;
        for (const SDL_Rect& r : damage.rects())
            EXPECT_FALSE(SDL_HasIntersection(&r, &inside)) << "drawn behind the panel, frame " << f;
        const SDL_Rect drawn{int(cloud.x) - 32, int(cloud.y) - 32, 64, 64};
        behind = behind || SDL_HasIntersection(&inside, &drawn);
        ASSERT_EQ(differing(), 0) << "frame " << f;
    }
    EXPECT_TRUE(behind);
    cloud.x = 120;
    cloud.y = 180;
    frame();
    panel.visible = false;  // what lay behind shows as it is now
    frame();
    EXPECT_EQ(differing(), 0);
}

// A picture that only a kept layer shows is shown all the same: it is not given back after a
// few seconds and read from its file again when the layer is drawn next.
TEST_F(DamageTest, APictureAKeptLayerShowsStaysLoaded) {
    picture("a.png", {255, 255, 255, 255});
    picture("b.png", {200, 120, 60, 255});
    Node& root = engine.root();
    newRect(root, 160, 240, 320, 480).color = {120, 180, 230, 255};
    Node& cloud = newImage(root, "a.png", 64, 64);
    cloud.y = 100;
    Node& sign = newImage(root, "b.png", 64, 64);
    sign.x = sign.y = 300;
    Node& label = newRect(root, 300, 300, 20, 10);
    Target part;
    SceneRenderer kept(part.renderer, engine.assets(), &fonts);
    Damage damage(16);
    auto frames = [&](int n) {
        for (int f = 0; f < n; ++f) {
            cloud.x = float((int(cloud.x) + 3) % 320);
            if (damage.look(root, vp, kW, kH, &kept)) {
                if (!damage.rects().empty()) kept.redraw(root, vp, damage, kBlack);
            } else {
                part.clear();
                kept.draw(root, vp);
            }
        }
    };
    frames(300);
    ASSERT_GT(kept.layerBuilds(), 0u);
    label.color = {0, 0, 0, 255};  // the layer goes: the sign draws itself again
    frames(30);
    EXPECT_EQ(kept.pictureLoads(), 2u);
}

}  // namespace
