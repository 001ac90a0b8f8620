// Sounds with SDL_mixer: MP3 files by name from the asset folder, decoded once and kept;
// channels numbered from 1 as the game counts them, the first ones reserved for the game's own
// use; one master volume. Without an audio device everything is silence and nothing fails.
// Sounds overlap freely (a jump's hoof and crystal over the sea, a bonus count's pair every
// frame), so the channels play with headroom and a limiter on the output brings the level back
// without letting any sum reach full scale.
#pragma once
#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/assets.hpp"
#include "engine/audio.hpp"

struct Mix_Chunk;

namespace eng {

namespace mixer {
struct Functions;
}

class MixerAudio : public Audio {
public:
    explicit MixerAudio(std::filesystem::path assetDir);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool hasDevice() const { return open_; }

    void reserveChannels(int count) override;
    void load(const std::string& file) override;
    // channel 0: a free channel that is not reserved; N: the game's channel N (stops what it played)
    void play(const std::string& file, int channel = 0) override;
    void setMasterVolume(float volume) override;
    float masterVolume() const override { return volume_; }

    // The loudest the output gets: -1 dBFS.
    static constexpr float kCeiling = 0.8913f;

private:
    static void limit(void* self, unsigned char* stream, int bytes);  // SDL_mixer's post-mix
    Mix_Chunk* chunk(const std::string& file);
    void ensureChannels(int count);

    Assets assets_;
    const mixer::Functions* mix_ = nullptr;  // SDL_mixer, loaded when the sound is opened
    bool open_ = false;
    bool initialisedAudio_ = false;  // we started SDL's audio and stop it again
    int channels_ = 0;
    float volume_ = 1;
    float gain_ = 1;      // the limiter's gain now, up to its make-up gain (audio thread only)
    float release_ = 0;   // how far the gain returns towards the make-up gain in one frame
    bool limits_ = false;  // the output is 16-bit, which the limiter works on
    int frameChannels_ = 2;  // samples in one frame of the output
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: missing or unreadable
};

}  // namespace eng
