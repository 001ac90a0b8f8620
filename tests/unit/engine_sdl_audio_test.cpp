// Sound on SDL_mixer: the game's channel numbers, silence without a device, one report of a
// missing file.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/sdl/mixer_audio.hpp"

namespace {

namespace fs = std::filesystem;
using eng::MixerAudio;

// Runs the audio wrapper on a driver picked through SDL_AUDIODRIVER and checks it against
// SDL_mixer's own global state or its stderr output. Each test sets the variable before
// constructing MixerAudio, because SDL reads it when audio starts. The fixture supplies a private
// sound folder, fills it with generated tones on request, and afterwards restores the variable and
// deletes the folder.
struct AudioTest : ::testing::Test {
    fs::path dir;
    std::string oldDriver;
    AudioTest() {
        // mkdtemp overwrites the six X's in place, so it needs a writable buffer rather than a
        // temporary.
        std::string t = (fs::temp_directory_path() / "zelmor-audio-XXXXXX").string();
        dir = mkdtemp(t.data());
        if (const char* d = std::getenv("SDL_AUDIODRIVER")) oldDriver = d;
    }
    ~AudioTest() override {
        if (oldDriver.empty()) unsetenv("SDL_AUDIODRIVER");
        else setenv("SDL_AUDIODRIVER", oldDriver.c_str(), 1);
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Half a second of a quiet tone as a WAV: SDL_mixer reads it as it reads the game's MP3s.
    void tone(const std::string& name) {
        const uint32_t rate = 44100, samples = rate / 2, bytes = samples * 2;
        std::ofstream f(dir / name, std::ios::binary);
        auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        // The RIFF size leaves out its own first 8 bytes: 36 of header plus 44100 of samples gives
        // 44136.
        f.write("RIFF", 4); u32(36 + bytes); f.write("WAVEfmt ", 8);
        u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
        f.write("data", 4); u32(bytes);
        // The sign flips every 50 samples, a 100-sample period: a 441 Hz square wave.
        for (uint32_t i = 0; i < samples; ++i) u16(uint16_t(int16_t(((i / 50) % 2) ? 2000 : -2000)));
    }
};

TEST_F(AudioTest, ChannelNIsTheGamesChannelNAndFreeSoundsAvoidTheReservedOnes) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    tone("herrero.wav");
    tone("arpa1.wav");
    MixerAudio audio(dir);
    ASSERT_TRUE(audio.hasDevice());
    audio.reserveChannels(10);
    audio.play("herrero.wav", 10);
    EXPECT_EQ(Mix_Playing(9), 1);  // the game's channel 10
    EXPECT_EQ(Mix_Playing(-1), 1);
    for (int i = 0; i < 3; ++i) audio.play("arpa1.wav");
    // One sound on the chosen channel plus three on free ones; all must still be within their half
    // second.
    EXPECT_EQ(Mix_Playing(-1), 4);
    for (int ch = 0; ch < 9; ++ch) EXPECT_EQ(Mix_Playing(ch), 0) << "reserved channel " << ch + 1 << " was taken";
    audio.setMasterVolume(0.5f);
    // Passing -1 reads the volume without changing it.
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
}

TEST_F(AudioTest, WithoutADeviceEverythingIsSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    tone("arpa1.wav");
    MixerAudio audio(dir);
    EXPECT_FALSE(audio.hasDevice());
    audio.reserveChannels(10);
    audio.load("arpa1.wav");
    audio.play("arpa1.wav", 10);
    audio.play("arpa1.wav");
    // Out of range on purpose: 3 is held to 1 even without a device.
    audio.setMasterVolume(3);
    EXPECT_EQ(audio.masterVolume(), 1);
}

TEST_F(AudioTest, AMissingSoundIsReportedOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudio audio(dir);
    testing::internal::CaptureStderr();
    audio.load("gaviotas.mp3");
    audio.play("gaviotas.mp3");
    audio.play("gaviotas.mp3", 2);
    const std::string said = testing::internal::GetCapturedStderr();
    size_t reports = 0;
    // Counts mentions of the name, so the single report may name the file only once.
    for (size_t at = said.find("gaviotas.mp3"); at != std::string::npos; at = said.find("gaviotas.mp3", at + 1)) ++reports;
    EXPECT_EQ(reports, 1u) << said;
}

}  // namespace
