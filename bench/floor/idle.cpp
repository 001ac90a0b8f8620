// The floor of the idle figure: a bare SDL2 loop in the game's window that clears and presents
// 30 frames a second, paced as the game paces itself, until it is told to quit.
#include "window.hpp"

int main() {
    floorbench::Window win = floorbench::openWindow();
    const uint64_t freq = SDL_GetPerformanceFrequency(), start = SDL_GetPerformanceCounter();
    bool running = true;
    for (uint64_t frame = 1; running; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = false;
        SDL_SetRenderDrawColor(win.renderer, 0, 0, 0, 255);
        SDL_RenderClear(win.renderer);
        SDL_RenderPresent(win.renderer);
        const uint64_t due = start + frame * freq / 30, now = SDL_GetPerformanceCounter();
        if (now < due) SDL_Delay(Uint32((due - now) * 1000 / freq));
    }
    floorbench::closeWindow(win);
    return 0;
}
