/*
 * Settles how the window is drawn, from the environment's wish and what the machine offers. What
 * can be known without OpenGL is decided first, so a hint can be set before any window exists;
 * otherwise an accelerated renderer is made, its driver's name read, and it is swapped for the
 * software one if that name is a processor rasteriser.
 */
#include "engine/sdl/renderer_choice.hpp"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace eng {

namespace {

enum class Wish { Any, Software, Gl };

// Unset, empty and unknown values all give Any; the match is exact, so "GL" is unknown.
Wish wish() {
    const char* v = std::getenv("ZELMOR_RENDERER");
    if (!v) return Wish::Any;
    const std::string_view w = v;
    if (w == "software") return Wish::Software;
    if (w == "gl") return Wish::Gl;
    if (!w.empty()) SDL_Log("ZELMOR_RENDERER=%s is neither software nor gl; choosing as usual", v);
    return Wish::Any;
}

// Without a device of the kernel's direct rendering, OpenGL can only be drawn on the processor:
// no context needs to be made to know it.
bool noGraphicsDevice() {
#ifdef __EMSCRIPTEN__
    return false;  // the browser's WebGL draws on whatever it has
#endif
    std::error_code ec;
    // With `ec` a failed look does not throw: it returns false, and counts as no device.
    return !std::filesystem::exists("/dev/dri", ec);
}

bool isSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace

// The name is read from the current OpenGL context, so call it while this renderer's context is
// current, as it is just after creation.
bool glOnProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (std::strcmp(info.name, "opengl") != 0 && std::strcmp(info.name, "opengles2") != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = glGetString ? glGetString(0x1F01) : nullptr;  // GL_RENDERER
    if (!name) return false;
    const char* n = reinterpret_cast<const char*>(name);
    return std::strstr(n, "llvmpipe") || std::strstr(n, "softpipe") || std::strstr(n, "swrast");
}

bool softwareChosenAhead() {
    const Wish w = wish();
    return w == Wish::Software || (w == Wish::Any && noGraphicsDevice());
}

void prepareRendererChoice() {
    if (softwareChosenAhead()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

RendererChoice createRenderer(SDL_Window* window) {
    const Wish w = wish();
    RendererChoice c;
    if (w == Wish::Software || (w == Wish::Any && noGraphicsDevice())) {
        c.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    } else {
        c.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        // Only an open choice is swapped: with "gl" asked for, even a processor rasteriser is
        // kept.
        if (c.renderer && w == Wish::Any && glOnProcessor(c.renderer)) {
            // a graphics device, but not for this display (a virtual screen, a remote one)
            SDL_DestroyRenderer(c.renderer);
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            c.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    // Last resort for either path: no flags, so SDL takes whichever driver works.
    if (!c.renderer) c.renderer = SDL_CreateRenderer(window, -1, 0);
    if (!c.renderer) return c;
    // Read from the renderer that was made, as the fallback may differ from the wish.
    c.software = isSoftware(c.renderer);
    c.onProcessor = c.software || glOnProcessor(c.renderer);
    return c;
}

}  // namespace eng
