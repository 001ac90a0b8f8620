#include "engine/sdl/mixer_library.hpp"

#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>

#include <type_traits>
#endif

namespace eng::mixer {

const Functions& functions() {
    static const Functions lib = [] {
        Functions f;
#if defined(__EMSCRIPTEN__)
        auto find = [](auto& fn, auto* direct) { fn = direct; };
#define ZELMOR_MIX(field, name) find(f.field, &name)
#else
        void* so = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);  // kept for the rest of the run
        if (!so) {
            const char* why = dlerror();
            f.error = why ? why : "libSDL2_mixer-2.0.so.0 cannot be loaded";
            return f;
        }
        auto find = [so](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(so, name));
        };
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
        const bool all = f.init && f.quit && f.openAudio && f.closeAudio && f.querySpec && f.setPostMix &&
                         f.allocateChannels && f.reserveChannels && f.volume && f.masterVolume && f.loadWav &&
                         f.freeChunk && f.playChannel && f.haltChannel;
        if (!all) f = Functions{.error = "libSDL2_mixer-2.0.so.0 lacks a function the sounds need"};
        return f;
    }();
    return lib;
}

}  // namespace eng::mixer
