// A picture turned (and scaled) into a surface of its own, once: SDL's software renderer
// fills a turned picture as textured triangles, pixel by pixel with no filtering, every time
// it is drawn. Turned once with linear filtering, a still turned picture is afterwards a plain
// blended copy like any other.
#pragma once
#include "engine/geometry.hpp"

struct SDL_Surface;

namespace eng {

// Fills `into` (32 bits, ARGB) with `source` (the same format) as `toInto` maps the source's
// texels to into's pixels: each pixel whose centre falls on the picture is sampled between
// its four nearest texels (clamped at the edges, as a texture is), the rest transparent.
// False when either surface cannot be read.
bool turnInto(const SDL_Surface* source, SDL_Surface* into, const Affine& toInto);

}  // namespace eng
