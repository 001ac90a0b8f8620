// The first frame's pictures made ready ahead, from the list the last launch left: the frame
// drawn from them is the frame drawn by reading the pictures, bit for bit, and a list that is
// missing, stale or unreadable only costs the usual way. Also the list's file, the memory made
// ready for textures, and the session bus that is not launched.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets.hpp"
#include "engine/node.hpp"
#include "engine/sdl/bus_launch.hpp"
#include "engine/sdl/scene_renderer.hpp"
#include "engine/sdl/soft/first_pictures.hpp"
#include "engine/sdl/soft/ready_pages.hpp"
#include "tests/unit/superficies.hpp"

namespace {

namespace fs = std::filesystem;
using namespace eng;

// A picture with something in every texel: a gradient, with air around a blob when `air`.
void writePicture(const fs::path& file, int w, int h, bool air) {
    SDL_Surface* p = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool in = !air || (x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2) < w * h / 8;
            static_cast<uint32_t*>(p->pixels)[y * p->pitch / 4 + x] = SDL_MapRGBA(
                p->format, uint8_t(x * 255 / w), uint8_t(y * 255 / h), uint8_t((x * y) % 256), in ? 200 + x % 56 : 0);
        }
    ASSERT_EQ(IMG_SavePNG(p, file.c_str()), 0);
    SDL_FreeSurface(p);
}

struct FirstPicturesTest : ::testing::Test {
    fs::path dir = prueba::freshDir("zelmor-first");
    Assets assets{dir};
    Node root{Kind::Group};
    const Viewport vp = Viewport::fit(640, 960);
    fs::path list = dir / "cache" / "first-frame";

    FirstPicturesTest() {
        writePicture(dir / "cielo.png", 90, 140, false);
        writePicture(dir / "flor.png", 60, 40, true);
        Node& sky = newImage(root, "cielo.png", 320, 480);  // scaled up to the window
        sky.x = 160;
        sky.y = 240;
        Node& flower = newImage(root, "flor.png", 60, 40);  // turned
        flower.x = 100;
        flower.y = 300;
        flower.rotation = 30;
        flower.xScale = 1.6f;
        Node& mirrored = newImage(root, "flor.png", 50, 30);
        mirrored.x = 250;
        mirrored.y = 100;
        mirrored.xScale = -1;
    }
    ~FirstPicturesTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The first frame on a fresh renderer, from what `first` made ready (or nothing).
    size_t made = 0;  // sizes the last first frame made itself
    std::vector<uint32_t> firstFrame(FirstPictures* first, std::vector<PictureDrawn>* drawn = nullptr) {
        prueba::Lienzo canvas(640, 960);
        SceneRenderer scene(canvas.renderer, assets, nullptr);
        EXPECT_TRUE(scene.blits());
        scene.usePrepared(first);
        canvas.clear();
        scene.draw(root, vp);
        SDL_RenderPresent(canvas.renderer);
        if (drawn) *drawn = scene.picturesDrawn(scene.frames());
        made = scene.sizesMade();
        const auto* px = static_cast<const uint32_t*>(canvas.surface->pixels);
        return {px, px + size_t(canvas.surface->pitch / 4) * 960};
    }
};

TEST_F(FirstPicturesTest, PicturesMadeAheadDrawTheFrameThatReadingThemDraws) {
    std::vector<PictureDrawn> drawn;
    const std::vector<uint32_t> read = firstFrame(nullptr, &drawn);
    ASSERT_EQ(drawn.size(), 2u);
    size_t sizes = 0;
    for (const PictureDrawn& p : drawn) sizes += p.sizes.size();
    EXPECT_EQ(sizes, 3u) << "the sky scaled, the flower turned and mirrored";
    ASSERT_TRUE(writePicturesDrawn(list, drawn));

    FirstPictures first(list);
    ASSERT_EQ(first.count(), 2u);
    std::vector<PictureDrawn> again;
    EXPECT_TRUE(firstFrame(&first, &again) == read);
    EXPECT_EQ(first.untaken(), 0u) << "both were taken from the workers";
    EXPECT_EQ(made, 0u) << "and every size with them";
    // the same frame leaves the same list: the next launch finds it as it is
    first.remember(again);
    const std::vector<PictureDrawn> back = readPicturesDrawn(list);
    ASSERT_EQ(back.size(), drawn.size());
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].path, drawn[i].path);
        ASSERT_EQ(back[i].sizes.size(), drawn[i].sizes.size());
        for (size_t k = 0; k < back[i].sizes.size(); ++k) {
            const Affine &a = back[i].sizes[k].m, &b = drawn[i].sizes[k].m;
            EXPECT_TRUE(a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty)
                << "a mapping comes back exactly, or the size made ahead is never found";
        }
    }
}

TEST_F(FirstPicturesTest, AMissingStaleOrUnreadableListOnlyCostsTheUsualWay) {
    const std::vector<uint32_t> read = firstFrame(nullptr);
    const std::string sky = assets.picturePath("cielo.png", vp.scale).string();
    const std::string flower = assets.picturePath("flor.png", vp.scale).string();
    const struct {
        const char* what;
        std::string text;  // empty: no file at all
    } cases[] = {
        {"missing", ""},
        {"not a list", "\x89PNG\r\n garbage"},
        {"a size before any picture", "zelmor first frame 1\nsize 10 10 1 0 0 1 0 0\nfirst 90 140 " + sky + "\n"},
        {"an absurd size", "zelmor first frame 1\nfirst 90 140 " + sky + "\nsize 100000 10 1 0 0 1 0 0\n"},
        {"a picture gone, sizes no longer drawn",
         "zelmor first frame 1\nfirst 90 140 " + (dir / "gone.png").string() + "\nsize 40 40 1 0 0 1 0 0\nfirst 90 140 " +
             sky + "\nsize 33 44 0.5 0 0 0.5 0 0\nlater 60 40 " + flower + "\n"},
        {"a picture of another size now", "zelmor first frame 1\nfirst 45 70 " + sky + "\nsize 640 960 14.2 0 0 13.7 0 0\n"},
    };
    for (const auto& c : cases) {
        std::error_code ec;
        fs::remove(list, ec);
        if (!c.text.empty()) {
            fs::create_directories(list.parent_path());
            std::ofstream(list) << c.text;
        }
        FirstPictures first(list);
        EXPECT_TRUE(firstFrame(&first) == read) << c.what;
    }
}

TEST(PicturesDrawnList, WritesOnlyWhatItReadsBack) {
    const fs::path dir = prueba::freshDir("zelmor-first-list");
    const fs::path file = dir / "first-frame";
    PictureDrawn odd{"/a folder/with spaces/nube 1.png", 1000, 444, false, {}};
    odd.sizes.push_back({1260, 720, {1.25999999f, 0, 0, 1.62162161f, 0, 0}});
    odd.sizes.push_back({816, 558, {-1.03243756f, 1.4744736f, -1.4744736f, -1.03243756f, 815.93811f, -179.682297f}});
    PictureDrawn absurd{"/x.png", 10, 10, true, {}};
    absurd.sizes.push_back({0, 5, {}});  // left out, or the whole list would be refused
    for (int i = 0; i < 40; ++i) absurd.sizes.push_back({10, 10, {1, 0, 0, 1, float(i), 0}});
    PictureDrawn nameless{"", 10, 10, true, {}};
    ASSERT_TRUE(writePicturesDrawn(file, {odd, absurd, nameless}));
    const std::vector<PictureDrawn> back = readPicturesDrawn(file);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].path, odd.path);
    EXPECT_FALSE(back[0].first);
    EXPECT_EQ(back[0].sizes[1].m.tx, 815.93811f);
    EXPECT_EQ(back[0].sizes[1].m.b, 1.4744736f);
    EXPECT_TRUE(back[1].first);
    EXPECT_EQ(back[1].sizes.size(), 16u) << "so many sizes of one picture at most";
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// SDL's allocator hands a block made ready to a request of its size and nothing else takes
// it; a block given back serves the next request of its class, even one a little larger.
TEST(ReadyPages, ABlockMadeReadyOrGivenBackServesTheNextRequestOfItsSize) {
    readyPages::install();
    readyPages::release();
    constexpr size_t kPixels = size_t(2) << 20;
    readyPages::prepare(kPixels);
    ASSERT_EQ(readyPages::waiting(), 1u);
    void* other = SDL_malloc(kPixels / 2);
    EXPECT_EQ(readyPages::waiting(), 1u) << "a request of another size";
    void* p = SDL_malloc(kPixels + 100);  // a surface's pixels and SDL's padding
    EXPECT_EQ(readyPages::waiting(), 0u);
    ASSERT_NE(p, nullptr);
    std::memset(p, 7, kPixels + 100);
    SDL_free(p);
    EXPECT_EQ(readyPages::waiting(), 1u) << "given back, it waits for the next";
    void* grown = SDL_realloc(SDL_malloc(kPixels + 30000), kPixels + 40000);  // the same class
    EXPECT_EQ(grown, p);
    static_cast<char*>(grown)[kPixels + 39999] = 1;
    SDL_free(grown);
    SDL_free(other);
    readyPages::trim();
    EXPECT_EQ(readyPages::waiting(), 2u) << "not half a second old";
    readyPages::release();
    EXPECT_EQ(readyPages::waiting(), 0u);
}

// The session bus: SDL is told there is none only where D-Bus would look for one in vain and
// has no dbus-launch to start one with, and only while SDL starts.
TEST(NoBusLaunch, HoldsOffOnlyWhereNoBusCanBeFoundOrStarted) {
    const fs::path dir = prueba::freshDir("zelmor-bus");
    fs::create_directories(dir / "with");
    std::ofstream(dir / "with" / "dbus-launch") << "#!/bin/sh\n";
    fs::create_directories(dir / "run");
    std::ofstream(dir / "run" / "bus") << "";
    auto keep = [](const char* name) {
        const char* v = std::getenv(name);
        return std::make_pair(std::string(name), v ? std::optional<std::string>(v) : std::nullopt);
    };
    const auto saved = {keep("DBUS_SESSION_BUS_ADDRESS"), keep("XDG_RUNTIME_DIR"), keep("PATH")};
    const struct {
        const char *address, *runtime, *path;
        bool held;
    } cases[] = {
        {nullptr, nullptr, "/nonexistent", true},
        {"unix:path=/run/user/1/bus", nullptr, "/nonexistent", false},
        {nullptr, "run", "/nonexistent", false},
        {nullptr, nullptr, "with", false},
    };
    for (const auto& c : cases) {
        auto set = [&](const char* name, const char* v, bool inDir) {
            if (!v) unsetenv(name);
            else setenv(name, inDir ? (dir / v).c_str() : v, 1);
        };
        set("DBUS_SESSION_BUS_ADDRESS", c.address, false);
        set("XDG_RUNTIME_DIR", c.runtime, true);
        set("PATH", c.path, c.path[0] != '/');
        {
            NoBusLaunch hold;
            EXPECT_EQ(hold.held(), c.held) << (c.address ? c.address : "") << " " << (c.runtime ? c.runtime : "") << " "
                                           << c.path;
            const char* now = std::getenv("DBUS_SESSION_BUS_ADDRESS");
            EXPECT_EQ(now != nullptr, c.held || c.address);
        }
        EXPECT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr, c.address != nullptr) << "as it was after";
    }
    for (const auto& [name, value] : saved) {
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
