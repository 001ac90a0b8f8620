// The audio device opens in mono only where every sound is: the channel mode of an MP3 file's
// first frame, past an ID3 tag, and what a folder of them says.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sdl/mp3_channels.hpp"

namespace {

namespace fs = std::filesystem;

// A frame header of MPEG-1 layer III, 128 kbps, 44.1 kHz, with its channel mode.
std::vector<unsigned char> frame(unsigned mode) { return {0xff, 0xfb, 0x90, static_cast<unsigned char>(mode << 6), 0, 0}; }

struct Mp3Channels : ::testing::Test {
    fs::path dir;
    Mp3Channels() {
        std::string t = (fs::temp_directory_path() / "zelmor-mp3-XXXXXX").string();
        dir = mkdtemp(t.data());
    }
    ~Mp3Channels() override { fs::remove_all(dir); }
    fs::path write(const std::string& name, const std::vector<unsigned char>& bytes) {
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        return dir / name;
    }
};

TEST_F(Mp3Channels, TheFirstFramesChannelMode) {
    std::vector<unsigned char> tagged = {'I', 'D', '3', 4, 0, 0, 0, 0, 1, 0};  // 128 bytes of tag
    tagged.resize(10 + 128, 0xff);  // a tag's bytes may look like a frame: they are skipped
    for (unsigned char b : frame(3)) tagged.push_back(b);
    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
        int channels;
    } cases[] = {
        {"mono", frame(3), 1},
        {"stereo", frame(0), 2},
        {"joint stereo", frame(1), 2},
        {"dual channel", frame(2), 2},
        {"mono behind a tag", tagged, 1},
        {"no frame at all", {'R', 'I', 'F', 'F', 0, 0, 0, 0}, 0},
        {"empty", {}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::mp3Channels(write("a.mp3", c.bytes)), c.channels) << c.what;
    EXPECT_EQ(eng::mp3Channels(dir / "missing.mp3"), 0);
}

TEST_F(Mp3Channels, AFolderIsMonoOnlyWhenEverySoundIs) {
    EXPECT_FALSE(eng::everyMp3Mono(dir)) << "no sounds at all";
    write("a.mp3", frame(3));
    write("notes.txt", frame(0));
    EXPECT_TRUE(eng::everyMp3Mono(dir));
    write("b.mp3", frame(1));
    EXPECT_FALSE(eng::everyMp3Mono(dir));
    EXPECT_FALSE(eng::everyMp3Mono(dir / "missing"));
    EXPECT_TRUE(eng::everyMp3Mono(ZELMOR_ASSET_DIR)) << "the game's own sounds";
}

}  // namespace
