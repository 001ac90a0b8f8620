// Sounds with SDL_mixer: MP3 files by name from the asset folder, decoded once and kept;
// channels numbered from 1 as the game counts them, the first ones reserved for the game's own
// use; one master volume. Without an audio device everything is silence and nothing fails.
#pragma once
#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/assets.hpp"
#include "engine/audio.hpp"

struct Mix_Chunk;

namespace eng {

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

private:
    Mix_Chunk* chunk(const std::string& file);
    void ensureChannels(int count);

    Assets assets_;
    bool open_ = false;
    bool initialisedAudio_ = false;  // we started SDL's audio and stop it again
    int channels_ = 0;
    float volume_ = 1;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: missing or unreadable
};

}  // namespace eng
