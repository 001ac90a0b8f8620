// The largest window a renderer can draw: a window resized beyond what the renderer's textures
// and viewport can hold (a window manager's or a script's 32767 x 32767) crashes inside it.
#pragma once

struct SDL_Renderer;
struct SDL_Window;

namespace eng {

struct PixelSize {
    int width = 0, height = 0;
};

// The renderer's own limits: its largest texture and, on OpenGL, its largest viewport; where it
// reports none (SDL's software renderer draws into a surface of the window's size),
// kLargestWindowSide a side.
inline constexpr int kLargestWindowSide = 16384;
// The software renderer keeps the whole window in memory, four bytes a pixel, next to the X
// server's copy: at 16384 a side that is a gigabyte each, and the machine runs out before the
// frame is drawn. 8192 a side still covers every screen made.
inline constexpr int kLargestSoftwareWindowSide = 8192;
PixelSize largestDrawable(SDL_Renderer* renderer);

// Tells the window manager the window's largest size, and shrinks the window when it is
// beyond it already (without a window manager nothing else stops a resize). True when the
// window had to be shrunk.
bool keepWithin(SDL_Window* window, SDL_Renderer* renderer, PixelSize largest);

}  // namespace eng
