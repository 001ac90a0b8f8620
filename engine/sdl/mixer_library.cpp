/*
 * Builds one table of SDL_mixer entry points on the first call and hands out that same table from
 * then on. In the browser's build each pointer is the linked function's address; elsewhere it is
 * looked up by name in the shared library. Callers test `error` once, before using the pointers.
 */
#include "engine/sdl/mixer_library.hpp"

#if !defined(__EMSCRIPTEN__)
#include "engine/late_library.hpp"
#endif

namespace eng::mixer {

const Functions& functions() {
    static const Functions lib = [] {
        Functions f;
#if defined(__EMSCRIPTEN__)
        auto find = [](auto& fn, auto* direct) { fn = direct; };
#define ZELMOR_MIX(field, name) find(f.field, &name)
#else
        LateLibrary so("libSDL2_mixer-2.0.so.0");
        auto find = [&so](auto& fn, const char* name) { so.find(fn, name); };
#define ZELMOR_MIX(field, name) find(f.field, #name)
#endif
        ZELMOR_MIX(init, Mix_Init);
        ZELMOR_MIX(quit, Mix_Quit);
        ZELMOR_MIX(openAudio, Mix_OpenAudio);
        ZELMOR_MIX(closeAudio, Mix_CloseAudio);
        ZELMOR_MIX(querySpec, Mix_QuerySpec);
        ZELMOR_MIX(setPostMix, Mix_SetPostMix);
        ZELMOR_MIX(allocateChannels, Mix_AllocateChannels);
        ZELMOR_MIX(reserveChannels, Mix_ReserveChannels);
        ZELMOR_MIX(volume, Mix_Volume);
        ZELMOR_MIX(masterVolume, Mix_MasterVolume);
        ZELMOR_MIX(loadWav, Mix_LoadWAV);
        ZELMOR_MIX(freeChunk, Mix_FreeChunk);
        ZELMOR_MIX(playChannel, Mix_PlayChannel);
        ZELMOR_MIX(haltChannel, Mix_HaltChannel);
#undef ZELMOR_MIX
#if !defined(__EMSCRIPTEN__)
        // Asked after the last lookup. On an error a fresh table replaces the one being filled, so
        // pointers already found are dropped and none is left beside a non-empty `error`.
        if (std::string why = so.error(" the sounds need"); !why.empty()) f = Functions{.error = why};
#endif
        return f;
    }();
    return lib;
}

}  // namespace eng::mixer
