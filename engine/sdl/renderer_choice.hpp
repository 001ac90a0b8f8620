// Which of SDL's renderers draws the window. With a graphics card, OpenGL (SDL's accelerated
// renderer). Where the only OpenGL is a rasteriser on the processor (Mesa's llvmpipe, softpipe,
// swrast), SDL's own software renderer over the window's surface: it copies an unturned picture
// in a tenth of the time llvmpipe takes to fill it as two triangles, and needs no OpenGL
// context to start. ZELMOR_RENDERER=software or gl in the environment chooses instead.
#pragma once

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

struct RendererChoice {
    SDL_Renderer* renderer = nullptr;  // null: none could be made (SDL_GetError says why)
    bool software = false;             // SDL's software renderer over the window's surface
    bool onProcessor = false;          // every pixel is filled by the processor (software or llvmpipe)
};

// Call before the first window is created: the software path keeps SDL from making an OpenGL
// context of its own to decide how to show the window's surface.
void prepareRendererChoice();
// Whether the software renderer is chosen without making an OpenGL context first (asked for,
// or no graphics device): known before SDL starts.
bool softwareChosenAhead();
RendererChoice createRenderer(SDL_Window* window);

// OpenGL that is drawn by one of Mesa's rasterisers on the processor; false for anything else.
bool glOnProcessor(SDL_Renderer* renderer);

}  // namespace eng
