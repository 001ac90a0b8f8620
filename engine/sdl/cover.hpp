// Which parts of a picture show anything. Filling costs the same for a transparent pixel as
// for a coloured one, and a cloud, a rainbow or a flower cluster is mostly air around its
// shape: drawn as only the rectangles that hold something, it leaves the same pixels for a
// fraction of the filling.
#pragma once
#include <vector>

#include <SDL.h>

namespace eng {

// Rectangles in the picture's own 0..1 coordinates, not overlapping, that hold every texel with
// any opacity and the texels next to it (a filtered pixel reads one texel beyond its own).
// Empty: the picture shows nothing at all. A picture that is solid, or nearly, is one rectangle
// over the whole. The grid has at most `cellsAcross` cells on the longer side (cells of 8
// texels at the least).
std::vector<SDL_FRect> coverOf(SDL_Surface* picture, int cellsAcross = 24);

}  // namespace eng
