// SDL_mixer behind the game's audio calls.
#include "engine/sdl/mixer_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr int kFreeChannels = 16;  // beyond the reserved ones, for overlapping effects
}

MixerAudio::MixerAudio(std::filesystem::path assetDir) : assets_(std::move(assetDir)) {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            SDL_Log("audio: no device (%s); the game plays silent", SDL_GetError());
            return;
        }
        initialisedAudio_ = true;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_Log("audio: no device (%s); the game plays silent", Mix_GetError());
        return;
    }
    open_ = true;
    ensureChannels(kFreeChannels);
}

MixerAudio::~MixerAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [name, c] : chunks_)
            if (c) Mix_FreeChunk(c);
        Mix_CloseAudio();
    }
    Mix_Quit();
    if (initialisedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::ensureChannels(int count) {
    if (!open_ || count <= channels_) return;
    channels_ = Mix_AllocateChannels(count);
}

void MixerAudio::reserveChannels(int count) {
    if (!open_) return;
    count = std::max(count, 0);
    ensureChannels(count + kFreeChannels);
    Mix_ReserveChannels(count);
}

Mix_Chunk* MixerAudio::chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    if (!assets_.checkSound(file) && open_) {  // a missing file is reported once
        c = Mix_LoadWAV(assets_.soundPath(file).c_str());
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
    Mix_PlayChannel(channel > 0 ? channel - 1 : -1, c, 0);  // no free channel: the sound is skipped
}

void MixerAudio::setMasterVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (open_) Mix_MasterVolume(int(std::lround(volume_ * MIX_MAX_VOLUME)));
}

}  // namespace eng
