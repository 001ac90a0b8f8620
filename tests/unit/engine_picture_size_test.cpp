// What a file from outside must be before its size is believed: a whole PNG or JPEG, at most
// 4096 pixels a side. Real files are written by SDL_image and then damaged in the ways a
// server or a cut connection would.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/picture_size.hpp"
#include "superficies.hpp"

namespace {

namespace fs = std::filesystem;

class PictureSize : public ::testing::Test {
protected:
    fs::path dir = prueba::freshDir("picture-size");
    void TearDown() override { fs::remove_all(dir); }

    fs::path picture(const std::string& name, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 90, 40, 255));
        const fs::path p = dir / name;
        const bool jpeg = p.extension() == ".jpg";
        EXPECT_EQ(0, jpeg ? IMG_SaveJPG(s, p.c_str(), 80) : IMG_SavePNG(s, p.c_str()));
        SDL_FreeSurface(s);
        return p;
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path write(const std::string& name, const std::string& bytes) {
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
};

TEST_F(PictureSize, WholePngsAndJpegsGiveTheirSizeUpTo4096ASide) {
    struct Case {
        const char* name;
        int w, h;
        bool taken;
    } cases[] = {
        {"signal.png", 4, 5, true},  {"poster.png", 400, 900, true}, {"poster.jpg", 333, 77, true},
        {"edge.png", 4096, 1, true}, {"wide.png", 4097, 1, false},  {"tall.jpg", 2, 4097, false},
    };
    for (const Case& c : cases) {
        const auto s = eng::pictureSize(picture(c.name, c.w, c.h));
        ASSERT_EQ(c.taken, s.has_value()) << c.name;
        if (s) {
            EXPECT_EQ((std::pair{c.w, c.h}), (std::pair{s->width, s->height})) << c.name;
        }
    }
}

TEST_F(PictureSize, AnythingCutShortDamagedOrNotAPictureIsNone) {
    const std::string png = read(picture("a.png", 30, 20)), jpg = read(picture("a.jpg", 30, 20));
    std::string flipped = png;
    flipped[flipped.size() / 2] ^= 0x40;  // inside the image data: its checksum no longer holds
    std::string headerLies = png;
    headerLies[19] = 9;  // the width's low byte, under the header's checksum
    const std::pair<const char*, std::string> bad[] = {
        {"cut.png", png.substr(0, png.size() - 12)},
        {"cut.jpg", jpg.substr(0, jpg.size() / 2)},
        {"flipped.png", flipped},
        {"lies.png", headerLies},
        {"page.png", "<html><body>502 Bad Gateway</body></html>"},
        {"empty.png", ""},
        {"signature.png", png.substr(0, 8)},
        {"jpeg-start.jpg", "\xFF\xD8\xFF\xD9"},
    };
    for (const auto& [name, bytes] : bad) EXPECT_FALSE(eng::pictureSize(write(name, bytes))) << name;
    EXPECT_FALSE(eng::pictureSize(dir / "missing.png"));
    EXPECT_FALSE(eng::pictureSize(dir));  // a folder
    // more than the download could have brought
    EXPECT_FALSE(eng::pictureSize(write("big.png", png), 4096, png.size() - 1));
}

}  // namespace
