// Audio as the game asks for it: short sounds by file name, free or reserved channels, one
// master volume. No audio device means silence, never a failure.
#pragma once
#include <string>
#include <vector>

namespace eng {

class Audio {
public:
    virtual ~Audio() = default;
    virtual void reserveChannels(int count) = 0;
    virtual void load(const std::string& file) = 0;              // preload; a missing file is reported once
    virtual void play(const std::string& file, int channel = 0) = 0;  // 0: any free channel
    virtual void setMasterVolume(float volume) = 0;              // 0..1
    virtual float masterVolume() const = 0;
};

// Plays nothing and remembers what was asked: the headless backend and the tests.
class RecordingAudio : public Audio {
public:
    void reserveChannels(int count) override { reserved = count; }
    void load(const std::string& file) override { loaded.push_back(file); }
    void play(const std::string& file, int channel) override {
        played.push_back(file);
        if (channel > 0) onChannel.push_back({channel, file});
    }
    void setMasterVolume(float v) override { volume = v; }
    float masterVolume() const override { return volume; }

    std::vector<std::string> played;  // since the last take()
    std::vector<std::string> loaded;
    std::vector<std::pair<int, std::string>> onChannel;
    int reserved = 0;
    float volume = 1;

    std::vector<std::string> take() { auto p = std::move(played); played.clear(); return p; }
};

}  // namespace eng
