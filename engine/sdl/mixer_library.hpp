// SDL_mixer's functions, from the library loaded by name when the sound is first opened rather
// than with the program: with the decoders it brings (MOD, MIDI, FLAC, Vorbis, Opus, MP3 and
// theirs) it is some twenty libraries, mapped and relocated before `main` on every launch
// (8 ms of the start-up). The desktop loads it on a thread while SDL starts. Linked directly
// where there is no dynamic loading (the browser's build).
#pragma once
#include <string>

#include <SDL_mixer.h>

namespace eng::mixer {

struct Functions {
    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_SetPostMix) setPostMix = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_ReserveChannels) reserveChannels = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_MasterVolume) masterVolume = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    std::string error;  // why the library could not be loaded; then the pointers are null
};

// Loaded once, on whichever thread asks first; the others wait for it.
const Functions& functions();

}  // namespace eng::mixer
