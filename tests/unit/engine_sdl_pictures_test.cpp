// What the renderer makes of the services' pictures and of a scroll view: captures of an area
// that image nodes show, groups saved as JPEG, and a window that clips its content, whole or
// drawn again in part.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/engine.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/scroll_view.hpp"
#include "engine/sdl/made_pictures.hpp"
#include "engine/sdl/offscreen.hpp"
#include "engine/sdl/scene_renderer.hpp"
#include "engine/sdl/snapshots.hpp"
#include "engine/sdl/ttf_fonts.hpp"
#include "tests/unit/superficies.hpp"

namespace {

namespace fs = std::filesystem;
using namespace eng;

fs::path freshDir() { return prueba::freshDir("zelmor-pictures"); }
using prueba::pixel;

::testing::AssertionResult near(Color a, Color b, int tolerance = 16) {
    if (std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << int(a.r) << "," << int(a.g) << "," << int(a.b) << ")";
}

constexpr Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};
constexpr Color kGrey{90, 90, 90, 255}, kBlack{0, 0, 0, 255};

struct PicturesTest : ::testing::Test {
    fs::path dir = freshDir();
    HeadlessPlatform platform{dir / "docs"};
    RecordingAudio audio;
    TtfFonts fonts{2};
    Engine engine{platform, audio, fonts, Assets(dir), Viewport::fit(640, 960)};
    Offscreen offscreen{engine.assets(), &fonts};
    Snapshots snapshots{engine.assets(), &fonts, dir / "captures", [] { return 2.f; }};

    ~PicturesTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A picture file, or a capture kept under its name.
    SDL_Surface* load(const fs::path& file) {
        SDL_Surface* s = made::load(file.string(), file.string());
        EXPECT_NE(s, nullptr) << file;
        return s;
    }
};

// A window of 100 x 100 at (50, 50) onto a content 300 high: a red rectangle, then a green
// picture from 100 down (the two ways the software renderer draws blocks of pixels).
struct Window {
    Node& view;
    Window(Node& root, const fs::path& dir) : view(newScrollView(root, 50, 50, 100, 100)) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, kGreen.r, kGreen.g, kGreen.b, 255));
        IMG_SavePNG(s, (dir / "green.png").c_str());
        SDL_FreeSurface(s);
        newRect(scrollContent(view), 50, 50, 100, 100).color = kRed;
        Node& green = newImage(scrollContent(view), "green.png", 100, 200);
        green.x = 50;
        green.y = 200;
    }
};

TEST_F(PicturesTest, AScrollViewShowsItsContentInsideItsWindowOnly) {
    Window w(engine.root(), dir);
    const SDL_Surface* s = offscreen.render(engine.root(), 640, 960, kGrey);
    ASSERT_NE(s, nullptr);
    auto at = [&](float x, float y) { return pixel(s, int(x * 2), int(y * 2)); };
    EXPECT_TRUE(near(at(100, 100), kRed));
    EXPECT_TRUE(near(at(100, 149), kRed));
    EXPECT_TRUE(near(at(100, 152), kGrey));  // the green part lies below the window
    EXPECT_TRUE(near(at(100, 250), kGrey));
    scrollContent(w.view).y = -60;
    s = offscreen.render(engine.root(), 640, 960, kGrey);
    EXPECT_TRUE(near(at(100, 60), kRed));
    EXPECT_TRUE(near(at(100, 45), kGrey));  // red raised above the window is cut off
    EXPECT_TRUE(near(at(100, 140), kGreen));
    EXPECT_TRUE(near(at(100, 155), kGrey));
}

TEST_F(PicturesTest, ARectangleDrawnAgainKeepsBothItsOwnClipAndTheWindows) {
    for (bool blits : {false, true}) {
        engine.root().removeChildren();
        Window w(engine.root(), dir);
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
        {
            SceneRenderer scene(r, engine.assets(), &fonts);
            scene.useBlits(blits);
            SDL_SetRenderDrawColor(r, kGrey.r, kGrey.g, kGrey.b, 255);
            SDL_RenderClear(r);
            scene.draw(engine.root(), Viewport::fit(640, 960));
            EXPECT_TRUE(near(pixel(target, 250, 350), kGrey)) << "blits " << blits;  // below the window
            scrollContent(w.view).children()[0]->color = kBlue;
            // pixels 200..400 both ways: the window's lower right corner (it ends at 300) and beyond
            scene.redraw(engine.root(), Viewport::fit(640, 960), {SDL_Rect{200, 200, 200, 200}}, kBlack);
            SDL_RenderPresent(r);
        }
        EXPECT_TRUE(near(pixel(target, 250, 250), kBlue)) << "blits " << blits;   // inside both
        EXPECT_TRUE(near(pixel(target, 150, 150), kRed)) << "blits " << blits;    // the window, not the rectangle
        EXPECT_TRUE(near(pixel(target, 250, 350), kBlack)) << "blits " << blits;  // below the window: no green
        EXPECT_TRUE(near(pixel(target, 350, 250), kBlack)) << "blits " << blits;  // right of the window
        EXPECT_TRUE(near(pixel(target, 500, 500), kGrey)) << "blits " << blits;   // outside both
        EXPECT_TRUE(near(pixel(target, 250, 450), kGrey)) << "blits " << blits;
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(target);
    }
}

TEST_F(PicturesTest, ACaptureIsTheAreaAtThePixelScaleAndImagesShowIt) {
    newRect(engine.root(), 160, 240, 320, 480).color = kRed;
    newRect(engine.root(), 120, 110, 40, 20).color = kBlue;  // 100..140 across, 100..120 down
    const std::string first = snapshots.capture(engine.root(), {100, 100, 50, 40}, 1, "capture1");
    ASSERT_FALSE(first.empty());
    SDL_Surface* s = load(first);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 100);
    EXPECT_EQ(s->h, 80);
    EXPECT_TRUE(near(pixel(s, 10, 10), kBlue));
    EXPECT_TRUE(near(pixel(s, 90, 10), kRed));   // right of the blue box
    EXPECT_TRUE(near(pixel(s, 10, 70), kRed));   // below it
    SDL_FreeSurface(s);
    // one only ever shown at half its size is drawn at half the pixels
    s = load(snapshots.capture(engine.root(), {100, 100, 50, 40}, 0.5f, "small"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 50);
    EXPECT_EQ(s->h, 40);
    EXPECT_TRUE(near(pixel(s, 5, 5), kBlue));
    EXPECT_TRUE(near(pixel(s, 45, 5), kRed));
    SDL_FreeSurface(s);

    // a second capture of the same name is a picture of its own: the first still shows
    const std::string second = snapshots.capture(engine.root(), {0, 0, 320, 480}, 1, "capture1");
    EXPECT_NE(second, first);
    EXPECT_TRUE(made::has(first));
    EXPECT_FALSE(fs::exists(first));  // kept in memory, never written

    // an image node shows the capture by the name given
    engine.root().removeChildren();
    Node& shown = newImage(engine.root(), first, 50, 40);
    shown.x = 160;
    shown.y = 240;
    const SDL_Surface* shot = offscreen.render(engine.root(), 640, 960, kGrey);
    EXPECT_TRUE(near(pixel(shot, (160 - 25 + 5) * 2, (240 - 20 + 5) * 2), kBlue));
    EXPECT_TRUE(near(pixel(shot, (160 + 20) * 2, (240 - 15) * 2), kRed));

    // the two latest of a name are kept, older ones removed
    const std::string third = snapshots.capture(engine.root(), {0, 0, 10, 10}, 1, "capture1");
    EXPECT_FALSE(made::has(first));
    EXPECT_TRUE(made::has(second));
    EXPECT_TRUE(made::has(third));

    EXPECT_EQ(snapshots.capture(engine.root(), {0, 0, 0, 10}, 1, "empty"), "");  // no area: no picture

    std::string gone;
    engine.root().removeChildren();  // the image of the first capture, given back above
    {
        Snapshots other{engine.assets(), &fonts, dir / "other", [] { return 2.f; }};
        gone = other.capture(engine.root(), {0, 0, 10, 10}, 1, "capture1");
        EXPECT_TRUE(made::has(gone));
    }
    EXPECT_FALSE(made::has(gone));  // given back with the captures' owner
}

// A frozen copy draws exactly as the tree it copies, with a node of every kind and look.
TEST_F(PicturesTest, AFrozenCopyDrawsAsTheSceneItCopies) {
    Window w(engine.root(), dir);  // a clipping group, a rectangle and a picture
    scrollContent(w.view).y = -30;
    Node& turned = newGroup(engine.root());
    turned.x = 200;
    turned.y = 300;
    turned.rotation = 20;
    turned.alpha = 0.7f;
    turned.xScale = 1.5f;
    Node& frames = newFrames(turned, {"missing.png", "green.png"}, 40, 30);
    frames.frame = 1;
    frames.anchorX = 0;
    Node& rounded = newRoundedRect(turned, -40, 40, 60, 30, 8);
    rounded.filled = false;
    rounded.strokeWidth = 3;
    rounded.strokeColor = kBlue;
    newLine(turned, {-50, -50}, {50, -20}, 4).color = kRed;
    newPolygon(engine.root(), 80, 400, {{0, 0}, {40, 10}, {10, 40}}).color = kGreen;
    Node& fitted = newText(engine.root(), "A name far too long for its plate", 160, 40, 30);
    fitted.fitWidth = 150;
    Node& wrapped = newText(engine.root(), "Paint all the white squares as quickly as you can", 160, 440, 16);
    wrapped.wrapWidth = 200;
    wrapped.align = Align::Left;
    newRect(engine.root(), 300, 20, 20, 20).visible = false;

    const SDL_Surface* live = offscreen.render(engine.root(), 640, 960, kGrey);
    ASSERT_NE(live, nullptr);
    SDL_Surface* before = SDL_DuplicateSurface(const_cast<SDL_Surface*>(live));
    const std::unique_ptr<Node> frozen = engine.root().frozenCopy();
    const SDL_Surface* copy = offscreen.render(*frozen, 640, 960, kGrey);
    ASSERT_NE(copy, nullptr);
    int differ = 0;
    for (int y = 0; y < 960; ++y)
        differ += std::memcmp(static_cast<const uint8_t*>(before->pixels) + y * before->pitch,
                              static_cast<const uint8_t*>(copy->pixels) + y * copy->pitch, 640 * 4) != 0;
    EXPECT_EQ(differ, 0) << "rows drawn otherwise";
    SDL_FreeSurface(before);
}

// Drawn later, a capture shows the scene as it was when taken, text included; one never wanted
// is never drawn, and a saved group showing a capture draws it first.
TEST_F(PicturesTest, ACaptureDrawnLaterShowsTheSceneAsItWasWhenTaken) {
    snapshots.drawLater(true);
    Node& box = newRect(engine.root(), 160, 240, 320, 480);
    box.color = kRed;
    Node& word = newText(engine.root(), "WWWW", 60, 40, 40);
    word.color = kBlue;
    const Vec2 wordSize = word.contentSize();
    Node& hidden = newRect(engine.root(), 160, 240, 320, 480);
    hidden.visible = false;  // not drawn now, so not when developed either
    const std::string first = snapshots.capture(engine.root(), {0, 0, 320, 480}, 1, "capture1");
    ASSERT_FALSE(first.empty());
    EXPECT_FALSE(made::has(first));  // nothing drawn yet

    box.color = kGreen;  // the screen moves on
    word.text = "i";
    hidden.visible = true;
    hidden.color = kGrey;
    snapshots.develop();
    SDL_Surface* s = load(first);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(near(pixel(s, 600, 900), kRed));
    // the word as it was then: blue in the last quarter of its box, where an "i" never reaches
    int blue = 0;
    for (int y = int((40 - wordSize.y / 2) * 2); y < int((40 + wordSize.y / 2) * 2); ++y)
        for (int x = int((60 + wordSize.x / 4) * 2); x < int((60 + wordSize.x / 2) * 2); ++x)
            blue += near(pixel(s, x, y), kBlue, 60) ? 1 : 0;
    EXPECT_GT(blue, 20);
    SDL_FreeSurface(s);

    // the two latest of a name are kept: a waiting one pushed out is never drawn
    const std::string second = snapshots.capture(engine.root(), {0, 0, 320, 480}, 1, "capture1");
    const std::string third = snapshots.capture(engine.root(), {0, 0, 320, 480}, 1, "capture1");
    const std::string fourth = snapshots.capture(engine.root(), {0, 0, 320, 480}, 1, "capture1");
    EXPECT_FALSE(made::has(first));
    snapshots.develop();
    EXPECT_FALSE(made::has(second));
    EXPECT_TRUE(made::has(third));
    EXPECT_TRUE(made::has(fourth));

    // a group that shows a capture not drawn yet is saved with it
    const std::string other = snapshots.capture(engine.root(), {0, 0, 320, 480}, 1, "capture2");
    engine.root().removeChildren();
    Node& postcard = newGroup(engine.root());
    newImage(postcard, other, 100, 150);  // shown before it is drawn, as the share window does
    EXPECT_TRUE(engine.assets().missing().empty());
    const fs::path file = dir / "zelmor.jpg";
    ASSERT_TRUE(snapshots.saveJpeg(postcard, file));
    s = load(file);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(near(pixel(s, s->w / 2, s->h / 2), kGrey, 30));  // the grey rectangle, shown by then
    SDL_FreeSurface(s);
}

TEST_F(PicturesTest, AGroupIsSavedAloneAsTheJpegOfItsBox) {
    Node& layer = newGroup(engine.root());
    layer.visible = false;  // a hidden window's group is saved all the same
    Node& group = newGroup(layer);
    group.x = 30;
    group.y = 40;
    group.xScale = group.yScale = 0.5f;
    newRect(group, 100, 50, 200, 100).color = kBlue;  // 0..200 x 0..100
    Node& right = newRect(group, 250, 50, 100, 100);  // 200..300
    right.color = kRed;
    newRect(group, 0, 0, 1000, 1000).visible = false;  // hidden: no part of the box
    const fs::path file = dir / "docs" / "zelmor.jpg";
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(snapshots.saveJpeg(group, file));
    SDL_Surface* s = load(file);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 300);  // 300 x 100 units at scale 0.5, two pixels a unit
    EXPECT_EQ(s->h, 100);
    EXPECT_TRUE(near(pixel(s, 50, 50), kBlue, 30));
    EXPECT_TRUE(near(pixel(s, 250, 50), kRed, 30));
    SDL_FreeSurface(s);
    EXPECT_FALSE(fs::exists(file.string() + ".part"));

    // a picture that cannot be written leaves the former one as it was, and says so (the
    // temporary name taken by a folder stands for a full disk)
    const auto before = fs::file_size(file);
    fs::create_directory(file.string() + ".part");
    EXPECT_FALSE(snapshots.saveJpeg(group, file));
    EXPECT_EQ(fs::file_size(file), before);
    EXPECT_FALSE(snapshots.saveJpeg(group, dir / "no such folder" / "zelmor.jpg"));
    group.removeChildren();
    EXPECT_FALSE(snapshots.saveJpeg(group, file));  // nothing drawn: no picture
}

}  // namespace
