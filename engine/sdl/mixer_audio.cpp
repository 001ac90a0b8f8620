// SDL_mixer behind the game's audio calls.
#include "engine/sdl/mixer_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/sdl/mixer_library.hpp"
#include "engine/sdl/mp3_channels.hpp"

namespace eng {

namespace {
constexpr int kFreeChannels = 16;  // beyond the reserved ones, for overlapping effects
// Every channel plays at a quarter of its volume: four sounds at their loudest, at the same
// instant, still sum below full scale, so the mixer itself never cuts a peak off. The limiter
// gives the four times back wherever the sum leaves room for it.
constexpr int kChannelVolume = MIX_MAX_VOLUME / 4;
constexpr float kMakeUp = float(MIX_MAX_VOLUME) / kChannelVolume;
constexpr float kReleaseSeconds = 0.25f;  // a gain pulled down comes back over about this long
}

MixerAudio::MixerAudio(std::filesystem::path assetDir) : assets_(std::move(assetDir)) {
    if (const mixer::Functions& f = mixer::functions(); f.error.empty()) {
        mix_ = &f;
    } else {
        SDL_Log("audio: %s; the game plays silent", f.error.c_str());
        return;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            SDL_Log("audio: no device (%s); the game plays silent", SDL_GetError());
            return;
        }
        initialisedAudio_ = true;
    }
    mix_->init(MIX_INIT_MP3);
    const int output = everyMp3Mono(assets_.dir()) ? 1 : 2;
    if (mix_->openAudio(44100, AUDIO_S16SYS, output, 1024) != 0) {
        SDL_Log("audio: no device (%s); the game plays silent", Mix_GetError());
        return;
    }
    open_ = true;
    ensureChannels(kFreeChannels);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (mix_->querySpec(&rate, &format, &channels) && format == AUDIO_S16SYS && channels > 0) {
        limits_ = true;
        gain_ = kMakeUp;
        release_ = 1 - std::exp(-1.f / (kReleaseSeconds * float(rate)));
        mix_->setPostMix(&MixerAudio::limit, this);
        mix_->volume(-1, kChannelVolume);
    } else {
        SDL_Log("audio: output format %#x; sounds play without headroom", unsigned(format));
    }
    frameChannels_ = std::max(channels, 1);
}

MixerAudio::~MixerAudio() {
    if (open_) {
        mix_->setPostMix(nullptr, nullptr);
        mix_->haltChannel(-1);
        for (auto& [name, c] : chunks_)
            if (c) mix_->freeChunk(c);
        mix_->closeAudio();
    }
    if (mix_) mix_->quit();
    if (initialisedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::ensureChannels(int count) {
    if (!open_ || count <= channels_) return;
    channels_ = mix_->allocateChannels(count);
    if (limits_) mix_->volume(-1, kChannelVolume);  // new channels start at full volume
}

// A peak limiter without look-ahead: the gain drops at once to what keeps the frame's loudest
// sample at the ceiling, and returns slowly to the make-up gain. No sample leaves above it.
void MixerAudio::limit(void* self, unsigned char* stream, int bytes) {
    auto& a = *static_cast<MixerAudio*>(self);
    auto* s = reinterpret_cast<int16_t*>(stream);
    const int n = bytes / int(sizeof(int16_t));
    const int step = a.frameChannels_;
    const float ceiling = kCeiling * 32767.f;
    float gain = a.gain_;
    for (int i = 0; i + step <= n; i += step) {
        int loudest = 0;
        for (int c = 0; c < step; ++c) loudest = std::max(loudest, std::abs(int(s[i + c])));
        gain += (kMakeUp - gain) * a.release_;
        if (float(loudest) * gain > ceiling) gain = ceiling / float(loudest);
        for (int c = 0; c < step; ++c) s[i + c] = int16_t(std::lround(float(s[i + c]) * gain));
    }
    a.gain_ = gain;
}

void MixerAudio::reserveChannels(int count) {
    if (!open_) return;
    count = std::max(count, 0);
    ensureChannels(count + kFreeChannels);
    mix_->reserveChannels(count);
}

Mix_Chunk* MixerAudio::chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    if (!assets_.checkSound(file) && open_) {  // a missing file is reported once
        c = mix_->loadWav(assets_.soundPath(file).c_str());
        if (!c) SDL_Log("sound %s cannot be read: %s", file.c_str(), Mix_GetError());
    }
    chunks_.emplace(file, c);
    return c;
}

// Decoding every sound at start-up kept the menu from showing for 40 ms; a sound is decoded the
// first time it plays instead (a short effect in well under a millisecond). A missing file is
// still reported at once.
void MixerAudio::load(const std::string& file) { assets_.checkSound(file); }

void MixerAudio::play(const std::string& file, int channel) {
    Mix_Chunk* c = chunk(file);
    if (!c) return;
    if (channel > 0) ensureChannels(channel + kFreeChannels);
    mix_->playChannel(channel > 0 ? channel - 1 : -1, c, 0);  // no free channel: the sound is skipped
}

void MixerAudio::setMasterVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (open_) mix_->masterVolume(int(std::lround(volume_ * MIX_MAX_VOLUME)));
}

}  // namespace eng
