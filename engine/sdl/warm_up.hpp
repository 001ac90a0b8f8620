// A renderer that draws on the processor (llvmpipe) compiles its drawing code for each kind of
// texture the first time one is drawn, and one compile takes a frame's budget several times
// over: the first text that happened to be 512 x 128 pixels cost a 78 ms frame. Each kind the
// game draws is drawn once, out of sight, a kind a frame, so those compiles are done before the
// game needs them (and once they are in the driver's disk cache, each costs a millisecond or two).
#pragma once

struct SDL_Renderer;

namespace eng {

// Draws kind number `kind`, outside the target, as one small quad: a texture of the text
// rasteriser's format or of a picture's with or without alpha, its sides a power of two or not,
// or a plain fill with or without blending. False, drawing nothing, past the last kind. Leaves
// the draw colour and blend mode as they were.
bool warmUpDrawing(SDL_Renderer* renderer, int kind);

}  // namespace eng
