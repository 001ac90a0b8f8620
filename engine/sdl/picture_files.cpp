// SDL_image's functions, found once in the library loaded by name (linked directly where there
// is no dynamic loading: the browser's build).
#include "engine/sdl/picture_files.hpp"

#include <SDL.h>
#include <SDL_image.h>

#if defined(__EMSCRIPTEN__)

namespace eng::pictures {
SDL_Surface* load(const char* file) { return IMG_Load(file); }
bool savePng(SDL_Surface* picture, const char* file) { return IMG_SavePNG(picture, file) == 0; }
bool saveJpeg(SDL_Surface* picture, const char* file, int quality) { return IMG_SaveJPG(picture, file, quality) == 0; }
}  // namespace eng::pictures

#else

#include <dlfcn.h>

#include <string>
#include <type_traits>

namespace eng::pictures {

namespace {

struct Image {
    decltype(&IMG_Load) load = nullptr;
    decltype(&IMG_SavePNG) savePng = nullptr;
    decltype(&IMG_SaveJPG) saveJpeg = nullptr;
    std::string error;  // why it could not be loaded; then the pointers are null
};

const Image& image() {
    static const Image lib = [] {
        Image i;
        void* so = dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL);  // kept for the rest of the run
        if (!so) {
            const char* why = dlerror();
            i.error = why ? why : "libSDL2_image-2.0.so.0 cannot be loaded";
            return i;
        }
        auto find = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(so, name));
        };
        find(i.load, "IMG_Load");
        find(i.savePng, "IMG_SavePNG");
        find(i.saveJpeg, "IMG_SaveJPG");
        if (!i.load || !i.savePng || !i.saveJpeg) i = Image{.error = "libSDL2_image-2.0.so.0 lacks a function"};
        return i;
    }();
    return lib;
}

bool missing() {
    if (image().error.empty()) return false;
    SDL_SetError("%s", image().error.c_str());
    return true;
}

}  // namespace

SDL_Surface* load(const char* file) { return missing() ? nullptr : image().load(file); }
bool savePng(SDL_Surface* picture, const char* file) { return !missing() && image().savePng(picture, file) == 0; }
bool saveJpeg(SDL_Surface* picture, const char* file, int quality) {
    return !missing() && image().saveJpeg(picture, file, quality) == 0;
}

}  // namespace eng::pictures

#endif
