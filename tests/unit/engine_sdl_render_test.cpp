// The scene as it is drawn: pictures by variant, the placeholder of a missing one, shapes under
// rotation, texts drawn once and tinted, all read back from software-rendered shots.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/sdl/offscreen.hpp"
#include "engine/sdl/scene_renderer.hpp"
#include "engine/sdl/ttf_fonts.hpp"
#include "tests/unit/superficies.hpp"

namespace {

namespace fs = std::filesystem;
using namespace eng;

fs::path freshDir() { return prueba::freshDir("zelmor-render"); }
using prueba::pixel;

bool near(Color a, Color b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string str(Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

constexpr Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Color kGrey{90, 90, 90, 255}, kMagenta{255, 0, 255, 255}, kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

struct SceneTest : ::testing::Test {
    fs::path dir = freshDir();
    HeadlessPlatform platform{dir / "docs"};
    RecordingAudio audio;
    TtfFonts fonts{2};
    Engine engine{platform, audio, fonts, Assets(dir), Viewport::fit(640, 960)};
    Offscreen offscreen{engine.assets(), &fonts};

    ~SceneTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A picture of one colour, written now: the tests own their fixtures.
    void picture(const std::string& name, int size, Color c) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
        ASSERT_EQ(IMG_SavePNG(s, (dir / name).c_str()), 0);
        SDL_FreeSurface(s);
    }
    const SDL_Surface* shot(int w = 640, int h = 960) {
        const SDL_Surface* s = offscreen.render(engine.root(), w, h, kGrey);
        EXPECT_NE(s, nullptr);
        return s;
    }
};

TEST_F(SceneTest, PictureVariantFollowsThePixelScale) {
    picture("tile.png", 10, kRed);
    picture("tile@2x.png", 20, kGreen);
    picture("tile@4x.png", 40, kBlue);
    Node& n = newImage(engine.root(), "tile.png", 40, 40);
    n.x = 160;
    n.y = 240;
    const struct {
        int w, h;
        Color expected;
    } cases[] = {{320, 480, kRed}, {640, 960, kGreen}, {960, 1440, kGreen}, {1280, 1920, kBlue}};
    for (const auto& c : cases) {
        const SDL_Surface* s = shot(c.w, c.h);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(near(pixel(s, c.w / 2, c.h / 2), c.expected)) << c.w << "x" << c.h << ": " << str(pixel(s, c.w / 2, c.h / 2));
    }
}

TEST_F(SceneTest, ShotShowsPictureMissingPlaceholderShapesAndText) {
    picture("tile.png", 10, kRed);  // no @2x: the plain picture serves every scale
    Node& root = engine.root();
    Node& img = newImage(root, "tile.png", 40, 40);
    img.x = 40;
    img.y = 40;
    testing::internal::CaptureStderr();
    Node& absent = newImage(root, "absent.png", 40, 40);
    absent.x = 120;
    absent.y = 40;
    // a 40-unit square turned 45 degrees: a diamond reaching 28 units from its centre
    Node& diamond = newRect(root, 200, 200, 40, 40);
    diamond.rotation = 45;
    diamond.color = kBlue;
    // an L, listed from a corner that a fan of triangles would spread over its notch
    Node& ell = newPolygon(root, 80, 200, {{30, 30}, {30, 40}, {0, 40}, {0, 0}, {10, 0}, {10, 30}});
    ell.color = kGreen;
    Node& line = newLine(root, {20, 300}, {120, 300}, 6);
    line.color = kRed;
    Node& text = newText(root, "Zelmor", 200, 400, 30);
    text.color = {255, 255, 0, 255};

    const SDL_Surface* s = shot();
    ASSERT_NE(s, nullptr);
    shot();  // a second frame draws the same and reports nothing again
    const std::string reported = testing::internal::GetCapturedStderr();
    auto px = [&](float x, float y) { return pixel(s, int(x * 2), int(y * 2)); };  // content units at scale 2

    EXPECT_TRUE(near(px(40, 40), kRed)) << str(px(40, 40));
    EXPECT_TRUE(near(px(105, 25), kMagenta)) << str(px(105, 25));  // first check of the placeholder
    EXPECT_TRUE(near(px(115, 25), kBlack)) << str(px(115, 25));
    EXPECT_TRUE(near(px(100.5f, 40), kWhite)) << str(px(100.5f, 40));  // its frame
    size_t reports = 0;
    for (size_t at = reported.find("absent.png"); at != std::string::npos; at = reported.find("absent.png", at + 1)) ++reports;
    EXPECT_EQ(reports, 1u) << reported;

    EXPECT_TRUE(near(px(200, 226), kBlue)) << str(px(200, 226));  // a tip of the diamond
    EXPECT_TRUE(near(px(218, 218), kGrey)) << str(px(218, 218));  // a corner of the unturned square
    EXPECT_TRUE(near(px(70, 200), kGreen)) << str(px(70, 200));    // the L's upright
    EXPECT_TRUE(near(px(90, 215), kGreen)) << str(px(90, 215));    // its foot
    EXPECT_TRUE(near(px(90, 195), kGrey)) << str(px(90, 195));     // the notch
    EXPECT_TRUE(near(px(82, 192), kGrey)) << str(px(82, 192));
    EXPECT_TRUE(near(px(70, 300), kRed)) << str(px(70, 300));      // the thick line's middle
    EXPECT_TRUE(near(px(70, 306), kGrey)) << str(px(70, 306));

    // the text: yellow inside its measured box, nothing of it outside
    const Vec2 size = text.contentSize();
    ASSERT_GT(size.x, 40);
    int inside = 0, outside = 0;
    for (int y = 340; y < 460; ++y)
        for (int x = 100; x < 300; ++x) {
            const Color c = px(float(x), float(y));
            if (!(c.r > 200 && c.g > 200 && c.b < 80)) continue;
            const bool in = std::abs(x - 200) <= size.x / 2 + 1 && std::abs(y - 400) <= size.y / 2 + 1;
            (in ? inside : outside)++;
        }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

TEST_F(SceneTest, TextIsDrawnOnceAndTintedAfterwards) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr);
    {
        picture("tile.png", 10, kRed);
        SceneRenderer scene(r, engine.assets(), &fonts);
        Node& t = newText(engine.root(), "Score 120", 160, 100, 24);
        Node& img = newImage(engine.root(), "tile.png", 20, 20);
        const Viewport vp = Viewport::fit(640, 960);
        for (int frame = 0; frame < 5; ++frame) {
            t.color = {uint8_t(frame * 50), 0, 0, 255};  // a colour change needs no new picture
            t.rotation = float(frame * 10);
            img.x = float(frame);
            scene.draw(engine.root(), vp);
        }
        EXPECT_EQ(scene.textRasters(), 1u);
        EXPECT_EQ(scene.cachedPictures(), 1u);
        t.text = "Score 130";
        scene.draw(engine.root(), vp);
        EXPECT_EQ(scene.textRasters(), 2u);
        // the old score is given back once nobody has drawn it for a while
        for (int frame = 0; frame < 400; ++frame) scene.draw(engine.root(), vp);
        EXPECT_EQ(scene.cachedTexts(), 1u);
        EXPECT_EQ(scene.textRasters(), 2u);
        // so is a picture, with its drawn sizes, and it comes back when it is drawn again
        EXPECT_EQ(scene.cachedPictures(), 1u);
        img.visible = false;
        for (int frame = 0; frame < 400; ++frame) scene.draw(engine.root(), vp);
        EXPECT_EQ(scene.cachedPictures(), 0u);
        img.visible = true;
        scene.draw(engine.root(), vp);
        EXPECT_EQ(scene.cachedPictures(), 1u);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

// A picture is drawn only where it shows something; the pixels are those of the whole picture
// drawn as one quad, scaled, turned and faded.
TEST_F(SceneTest, APictureMostlyOfAirDrawsAsTheWholeWould) {
    SDL_Surface* p = SDL_CreateRGBSurfaceWithFormat(0, 120, 80, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(p, nullptr, SDL_MapRGBA(p->format, 0, 0, 0, 0));
    const SDL_Rect blob{70, 40, 30, 25}, speck{5, 4, 1, 1}, haze{40, 10, 12, 12};
    SDL_FillRect(p, &blob, SDL_MapRGBA(p->format, 255, 255, 0, 255));
    SDL_FillRect(p, &speck, SDL_MapRGBA(p->format, 0, 255, 255, 255));
    SDL_FillRect(p, &haze, SDL_MapRGBA(p->format, 255, 0, 0, 90));
    ASSERT_EQ(IMG_SavePNG(p, (dir / "nube.png").c_str()), 0);
    SDL_FreeSurface(p);
    Node& n = newImage(engine.root(), "nube.png", 120, 80);
    n.x = 150;
    n.y = 200;
    n.xScale = 1.7f;
    n.rotation = 25;
    n.alpha = 0.8f;

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr);
    const Viewport vp = Viewport::fit(640, 960);
    auto clear = [&] {
        SDL_SetRenderDrawColor(r, kGrey.r, kGrey.g, kGrey.b, 255);
        SDL_RenderClear(r);
    };
    std::vector<Color> drawn, whole;
    auto read = [&](std::vector<Color>& out) {
        SDL_RenderPresent(r);
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 640; ++x) out.push_back(pixel(target, x, y));
    };
    {
        SceneRenderer scene(r, engine.assets(), nullptr);
        scene.useBlits(false);  // the parts as triangles, as OpenGL draws them
        clear();
        scene.draw(engine.root(), vp);
        read(drawn);
    }
    // the same picture as one quad at the same corners
    clear();
    SDL_Texture* tex = IMG_LoadTexture(r, (dir / "nube.png").c_str());
    ASSERT_NE(tex, nullptr);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    const Affine t = Affine{vp.scale, 0, 0, vp.scale, vp.offsetX, vp.offsetY} * n.localTransform();
    const SDL_Color c{255, 255, 255, uint8_t(std::lround(255 * 0.8f))};
    SDL_Vertex v[4];
    const Vec2 corners[4] = {{0, 0}, {120, 0}, {120, 80}, {0, 80}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 q = t.apply(corners[i]);
        v[i] = {{q.x, q.y}, c, {corners[i].x / 120, corners[i].y / 80}};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, tex, v, 4, idx, 6);
    read(whole);
    SDL_DestroyTexture(tex);

    // the software renderer picks the nearest texel and rounds each triangle on its own, so a
    // part may sit up to a texel (here 3.4 pixels) away: each pixel must match the whole
    // picture's near its place, both ways
    constexpr int kNear = 4;
    auto matched = [](const std::vector<Color>& a, const std::vector<Color>& b, int x, int y) {
        for (int dy = -kNear; dy <= kNear; ++dy)
            for (int dx = -kNear; dx <= kNear; ++dx)
                if (near(a[size_t(y * 640 + x)], b[size_t((y + dy) * 640 + x + dx)], 3)) return true;
        return false;
    };
    int shown = 0;
    for (int y = kNear; y < 960 - kNear; ++y)
        for (int x = kNear; x < 640 - kNear; ++x) {
            const size_t i = size_t(y * 640 + x);
            if (near(whole[i], kGrey, 2) && near(drawn[i], kGrey, 2)) continue;
            ++shown;
            ASSERT_TRUE(matched(drawn, whole, x, y) && matched(whole, drawn, x, y)) << x << "," << y;
        }
    EXPECT_GT(shown, 2000);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

// On the software path a large picture gives its decoded pixels back once its sizes are made,
// and reads them again, once, when it is drawn at a new size: what is drawn stays what a fresh
// renderer draws. A small one keeps its pixels.
TEST_F(SceneTest, ALargePictureGivesItsPixelsBackAndReadsThemOnceForANewSize) {
    SDL_Surface* p = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            static_cast<uint32_t*>(p->pixels)[y * p->pitch / 4 + x] =
                SDL_MapRGBA(p->format, uint8_t(x * 255 / 399), uint8_t(y * 255 / 399), uint8_t((x + y) % 256), 255);
    ASSERT_EQ(IMG_SavePNG(p, (dir / "cielo.png").c_str()), 0);
    SDL_FreeSurface(p);
    picture("chispa.png", 64, kBlue);
    Node& large = newImage(engine.root(), "cielo.png", 100, 100);
    large.x = 20;
    large.y = 20;
    Node& small = newImage(engine.root(), "chispa.png", 20, 20);
    small.x = 200;
    small.y = 20;

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* fresh = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    SDL_Renderer* rf = SDL_CreateSoftwareRenderer(fresh);
    ASSERT_TRUE(r && rf);
    const Viewport vp = Viewport::fit(640, 960);
    SceneRenderer scene(r, engine.assets(), nullptr);
    ASSERT_TRUE(scene.blits());
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            SDL_SetRenderDrawColor(r, kGrey.r, kGrey.g, kGrey.b, 255);
            SDL_RenderClear(r);
            scene.draw(engine.root(), vp);
        }
        SDL_RenderPresent(r);
    };
    auto asFresh = [&] {
        SceneRenderer first(rf, engine.assets(), nullptr);
        SDL_SetRenderDrawColor(rf, kGrey.r, kGrey.g, kGrey.b, 255);
        SDL_RenderClear(rf);
        first.draw(engine.root(), vp);
        SDL_RenderPresent(rf);
        return std::memcmp(target->pixels, fresh->pixels, size_t(target->pitch) * 960) == 0;
    };
    frames(200);  // settled long enough: the large one's pixels are given back
    EXPECT_EQ(scene.pictureRereads(), 0u);
    large.width = large.height = 150;
    small.width = small.height = 30;
    frames(1);
    EXPECT_EQ(scene.pictureRereads(), 1u);
    EXPECT_TRUE(asFresh()) << "drawn at a new size after reading it again";
    frames(200);
    large.width = large.height = 120;
    frames(1);
    EXPECT_EQ(scene.pictureRereads(), 1u) << "read again once at most";
    EXPECT_TRUE(asFresh()) << "a third size";
    EXPECT_EQ(scene.pictureLoads(), 2u);
    SDL_DestroyRenderer(rf);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(fresh);
    SDL_FreeSurface(target);
}

TEST_F(SceneTest, ShotWritesAPng) {
    Node& r = newRect(engine.root(), 160, 240, 100, 100);
    r.color = kBlue;
    const fs::path file = dir / "shot.png";
    ASSERT_TRUE(offscreen.shot(engine.root(), 320, 480, file));
    SDL_Surface* back = IMG_Load(file.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 320);
    EXPECT_EQ(back->h, 480);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_TRUE(near(pixel(rgba, 160, 240), kBlue));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(back);
}

// In a window wider than 2:3 nothing is drawn beside the content column, however far a picture
// reaches: the bars stay the margin's colour, whole frames and redrawn parts alike.
TEST_F(SceneTest, NothingIsDrawnOutsideTheContentColumn) {
    Node& cloud = newRect(engine.root(), 160, 240, 900, 200);  // far wider than the column
    cloud.color = kRed;
    const SDL_Surface* s = offscreen.render(engine.root(), 1200, 800, kBlack);
    ASSERT_NE(s, nullptr);
    const Viewport vp = Viewport::fit(1200, 800);  // scale 5/3, the column from x 333 to 867
    const int left = int(vp.offsetX), right = int(vp.offsetX + 320 * vp.scale);
    for (int x : {2, left - 2, right + 2, 1197})
        EXPECT_TRUE(near(pixel(s, x, 400), kBlack)) << "x " << x << ": " << str(pixel(s, x, 400));
    for (int x : {left + 2, 600, right - 2})
        EXPECT_TRUE(near(pixel(s, x, 400), kRed)) << "x " << x << ": " << str(pixel(s, x, 400));
    // a portrait picture has no bars: the column is the whole width
    s = offscreen.render(engine.root(), 320, 600, kBlack);
    EXPECT_TRUE(near(pixel(s, 1, 240), kRed));
}

}  // namespace
