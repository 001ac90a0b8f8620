// A program that leaks on purpose, after SDL has opened a window (and with it the system
// libraries whose leaks the sanitizer build ignores): its leak report must still fail, and
// name that one leak alone.
#include <SDL.h>

#include <cstdio>

#include "engine/sdl/leak_reports.hpp"

int* perdido = nullptr;

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "fuga: no display: %s\n", SDL_GetError());
        return 2;
    }
    SDL_Window* w = SDL_CreateWindow("fuga", 0, 0, 64, 64, 0);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, 0) : nullptr;
    eng::keepLibrariesForLeakReports();  // as the desktop game does
    perdido = new int[64];
    perdido = nullptr;  // ours, and lost
    if (r) SDL_DestroyRenderer(r);
    if (w) SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
