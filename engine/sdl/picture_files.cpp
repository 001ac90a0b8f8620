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

#include <string>

#include "engine/late_library.hpp"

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
        LateLibrary so("libSDL2_image-2.0.so.0");
        so.find(i.load, "IMG_Load");
        so.find(i.savePng, "IMG_SavePNG");
        so.find(i.saveJpeg, "IMG_SaveJPG");
        if (std::string why = so.error(); !why.empty()) i = Image{.error = why};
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
