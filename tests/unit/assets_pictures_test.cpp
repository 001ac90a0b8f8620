// Every picture of assets/manifest is built in all three variants at its own pixel size, and the
// manifest names each picture once. Sizes are read from the files' headers (PNG and JPEG).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string name;
    double width = 0;
    double height = 0;
    int line = 0;
};

std::vector<Entry> readManifest() {
    std::ifstream in(std::string(ZELMOR_TEST_DIR) + "/../assets/manifest");
    std::vector<Entry> out;
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
        const auto first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos || text[first] == '#') continue;
        std::istringstream fields(text);
        Entry e;
        e.line = n;
        // A missing number leaves its side at 0, which the list test then reports: "a.png 12"
        // gives width 12 and height 0.
        fields >> e.name >> e.width >> e.height;
        out.push_back(e);
    }
    return out;
}

struct Size {
    std::uint32_t w = 0;
    std::uint32_t h = 0;
};

// Reads a big-endian number of at most 4 bytes, the order both formats use: 0x01 0x02 gives 1 *
// 256 + 2 = 258.
std::uint32_t be(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// Width and height from a PNG's IHDR or a JPEG's first start-of-frame segment.
std::optional<Size> pictureSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    // The 24 bytes are the signature (8), IHDR's length and type (4 each), then the width at 16
    // and the height at 20.
    if (d.size() >= 24 && std::equal(png, png + 8, d.begin())) return Size{be(&d[16], 4), be(&d[20], 4)};
    if (d.size() < 4 || d[0] != 0xff || d[1] != 0xd8) return std::nullopt;
    // The furthest byte read below is d[i + 8], so this bound keeps a file cut short from being
    // read past its end.
    for (std::size_t i = 2; i + 9 < d.size();) {
        if (d[i] != 0xff) return std::nullopt;
        const unsigned char marker = d[i + 1];
        const std::uint32_t len = be(&d[i + 2], 2);
        // These three lie in the start-of-frame range without starting a frame; c4, for one, holds
        // Huffman tables, whose bytes would pass for a size.
        const bool sof = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        // After the marker, the length and one byte of precision comes the height, and only then
        // the width.
        if (sof) return Size{be(&d[i + 7], 2), be(&d[i + 5], 2)};
        // The length counts its own two bytes but not the marker's two. Even a length of 0 moves i
        // on, so the loop ends.
        i += 2 + len;
    }
    return std::nullopt;
}

// The build's rounding: each side of the content size times the scale, up to whole pixels.
std::uint32_t pixels(double v, int scale) {
    // The 1e-6 keeps a product a hair above a whole number from gaining a pixel: 41.0000001 stays
    // 41, while 41.2 becomes 42.
    return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::ceil(v * scale - 1e-6)));
}

std::string variant(const std::string& name, const char* suffix) {
    const auto dot = name.rfind('.');
    return name.substr(0, dot) + suffix + name.substr(dot);
}

TEST(AssetsPictures, ManifestListsEachPictureOnceWithASize) {
    const auto entries = readManifest();
    // A manifest that can't be opened reads as an empty list, which the loop below would pass
    // without a check.
    ASSERT_GT(entries.size(), 100u) << "assets/manifest is missing or nearly empty";
    std::set<std::string> seen;
    for (const auto& e : entries) {
        EXPECT_TRUE(seen.insert(e.name).second) << e.name << " is listed twice (line " << e.line << ")";
        EXPECT_GT(e.width, 0) << e.name << " (line " << e.line << ")";
        EXPECT_GT(e.height, 0) << e.name << " (line " << e.line << ")";
        const auto dot = e.name.rfind('.');
        ASSERT_NE(dot, std::string::npos) << e.name;
        const auto ext = e.name.substr(dot);
        EXPECT_TRUE(ext == ".png" || ext == ".jpg") << e.name;
    }
}

TEST(AssetsPictures, EveryVariantIsBuiltAtItsPixelSize) {
    struct Scale {
        const char* suffix;
        int factor;
    };
    const Scale scales[] = {{"", 1}, {"@2x", 2}, {"@4x", 4}};
    for (const auto& e : readManifest()) {
        for (const auto& s : scales) {
            const auto file = variant(e.name, s.suffix);
            const auto size = pictureSize(std::string(ZELMOR_ASSET_DIR) + "/" + file);
            if (!size) {
                ADD_FAILURE() << file << " is missing or unreadable";
                // There is no size to compare, and going on to the next variant lets one run name
                // every bad file.
                continue;
            }
            EXPECT_EQ(size->w, pixels(e.width, s.factor)) << file << " width";
            EXPECT_EQ(size->h, pixels(e.height, s.factor)) << file << " height";
        }
    }
}

}  // namespace
