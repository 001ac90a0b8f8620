// The floor of the start-up figure: a bare SDL2 program that opens the game's window and presents
// one frame. It prints when that frame began ("frame NS", the steady clock) so the harness can
// find the frame's arrival on the screen, and its peak memory, the floor of the memory figure.
#include <cstdio>

#include "window.hpp"

int main() {
    floorbench::Window win = floorbench::openWindow();
    std::printf("frame %lld\n", floorbench::nowNs());
    std::fflush(stdout);
    SDL_SetRenderDrawColor(win.renderer, 0, 0, 0, 255);
    SDL_RenderClear(win.renderer);
    SDL_RenderPresent(win.renderer);
    // stay a moment, so the frame reaches the screen before the window goes
    for (int i = 0; i < 10; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
        SDL_Delay(10);
    }
    std::printf("renderer %s\nmemory %ld\n", floorbench::rendererName(win.renderer).c_str(), floorbench::statusKb("VmHWM"));
    floorbench::closeWindow(win);
    return 0;
}
