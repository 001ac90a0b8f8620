// The window every floor program opens: the same hints, size rule, flags and renderer choice as
// the desktop game's window (engine/sdl/renderer_choice.cpp: SDL's software renderer where
// OpenGL can only run on the processor or ZELMOR_RENDERER=software asks, OpenGL otherwise, and
// llvmpipe on two threads unless LP_NUM_THREADS says), with nothing of the game behind it.
#pragma once
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace floorbench {

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// The game's rule: 2:3, 90% of the usable height, or of the width on a narrow screen.
inline void gameWindowSize(int& w, int& h) {
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    h = usable.h * 9 / 10;
    w = h * 2 / 3;
    if (w > usable.w * 9 / 10) {
        w = usable.w * 9 / 10;
        h = w * 3 / 2;
    }
    w = std::max(w, 160);
    h = std::max(h, 240);
}

inline bool wantsSoftware() {
    const char* v = std::getenv("ZELMOR_RENDERER");
    if (v && std::strcmp(v, "software") == 0) return true;
    if (v && std::strcmp(v, "gl") == 0) return false;
    FILE* dri = std::fopen("/dev/dri", "r");
    if (dri) std::fclose(dri);
    return !dri;
}

// w, h of 0: the game's own size. Exits the process when there is no display.
inline Window openWindow(int w = 0, int h = 0) {
    setenv("LP_NUM_THREADS", "2", 0);
    const bool software = wantsSoftware();
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "floor: no display: %s\n", SDL_GetError());
        std::exit(1);
    }
    if (w <= 0 || h <= 0) gameWindowSize(w, h);
    Window win;
    win.window = SDL_CreateWindow("Zelmor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (win.window) {
        if (!software) win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_ACCELERATED);
        if (!win.renderer) win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!win.renderer) {
        std::fprintf(stderr, "floor: no window: %s\n", SDL_GetError());
        std::exit(1);
    }
    SDL_SetRenderDrawBlendMode(win.renderer, SDL_BLENDMODE_BLEND);
    return win;
}

inline void closeWindow(Window& win) {
    SDL_DestroyRenderer(win.renderer);
    SDL_DestroyWindow(win.window);
    SDL_Quit();
}

// SDL's name of the renderer, and for OpenGL the driver that does the drawing ("llvmpipe" is
// Mesa drawing on the processor).
inline std::string rendererName(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0) return "?";
    std::string name = info.name;
    using GetString = const unsigned char* (*)(unsigned);
    if (name == "opengl" || name == "opengles2")
        if (auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
            if (const unsigned char* gl = glGetString(0x1F01))  // GL_RENDERER
                name += std::string(" on ") + reinterpret_cast<const char*>(gl) + ", " +
                        (std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "?") + " threads";
    return name;
}

// The steady clock in nanoseconds: CLOCK_MONOTONIC, the clock the harness reads too.
inline long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A line of /proc/self/status in kB ("VmHWM", "VmRSS"); -1 when unknown.
inline long statusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    const size_t n = std::strlen(key);
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':') return std::stol(line.substr(n + 1));
    return -1;
}

}  // namespace floorbench
