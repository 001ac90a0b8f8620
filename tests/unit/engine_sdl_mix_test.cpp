// The sum of the game's sounds, as it leaves the mixer: through SDL's disk audio driver (the
// output written to a file as it would go to the speakers), the sounds of a few jumps over the
// sea and the gulls, then a completed board with its bonus count, a sound pair every frame.
// No sample reaches full scale, and the mix is still as loud as its loudest sound.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sdl/mixer_audio.hpp"

namespace {

namespace fs = std::filesystem;

struct Pico {
    int peak = 0;      // largest magnitude, of 32768
    long full = 0;     // samples at full scale
    double dbfs() const { return 20 * std::log10(std::max(peak, 1) / 32768.0); }
};

Pico medir(const int16_t* s, size_t n) {
    Pico p;
    for (size_t i = 0; i < n; ++i) {
        const int m = std::abs(int(s[i]));
        p.peak = std::max(p.peak, m);
        p.full += m >= 32767;
    }
    return p;
}

void esperar(int ms) { SDL_Delay(Uint32(ms)); }

TEST(AudioMix, NoSumOfTheGamesSoundsClips) {
    const fs::path salida = fs::temp_directory_path() / ("zelmor-mix-" + std::to_string(::getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", salida.c_str(), 1);
    const char* cristales[] = {"cristal1.mp3", "cristal2.mp3", "cristal3.mp3", "cristal4.mp3", "cristal5.mp3"};
    Pico loudestFile;
    {
        eng::MixerAudio audio(ZELMOR_ASSET_DIR);
        ASSERT_TRUE(audio.hasDevice());
        audio.reserveChannels(10);
        // each file on its own stays under -1 dBFS
        for (const char* f : {"sea.mp3", "gaviotaslejos.mp3", "mov.mp3", "cristal1.mp3", "cristal2.mp3", "cristal3.mp3",
                              "cristal4.mp3", "cristal5.mp3", "nivelcompletado.mp3", "cheer.mp3", "puntosfinal.mp3"}) {
            Mix_Chunk* c = Mix_LoadWAV((fs::path(ZELMOR_ASSET_DIR) / f).c_str());
            ASSERT_NE(c, nullptr) << f;
            const Pico p = medir(reinterpret_cast<const int16_t*>(c->abuf), c->alen / 2);
            EXPECT_LT(p.dbfs(), -1) << f;
            if (p.peak > loudestFile.peak) loudestFile = p;
            Mix_FreeChunk(c);
        }
        // the menu's sea and gulls, then a jump every 400 ms, each a hoof and a crystal
        audio.play("sea.mp3");
        audio.play("gaviotaslejos.mp3");
        esperar(300);
        for (int i = 0; i < 4; ++i) {
            audio.play("mov.mp3");
            audio.play(cristales[i % 5]);
            esperar(400);
        }
        // the completing jump and the bonus count: a point and a crystal every frame
        audio.play("mov.mp3");
        audio.play("cristal5.mp3");
        audio.play("nivelcompletado.mp3");
        audio.play("cheer.mp3");
        esperar(500);
        for (int frame = 0; frame < 45; ++frame) {
            audio.play("puntosfinal.mp3");
            audio.play(cristales[frame % 5]);
            esperar(33);
        }
        esperar(600);
    }
    std::vector<char> bytes;
    {
        std::ifstream g(salida, std::ios::binary);
        bytes.assign((std::istreambuf_iterator<char>(g)), std::istreambuf_iterator<char>());
    }
    fs::remove(salida);
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    ASSERT_GT(samples.size(), size_t(44100 * 2));  // seconds of sound were written (in mono: every sound is)
    const Pico p = medir(samples.data(), samples.size());
    std::printf("mix peak %.2f dBFS, %ld samples at full scale; loudest file %.2f dBFS\n", p.dbfs(), p.full,
                loudestFile.dbfs());
    EXPECT_EQ(p.full, 0);
    EXPECT_LE(p.dbfs(), -1 + 0.01);
    EXPECT_GT(p.dbfs(), loudestFile.dbfs() - 1);  // headroom without turning the game down
}

}  // namespace
