// Triangles for the scene's shapes, in the node's own coordinates: the outline of a rounded
// box, the fill of a simple polygon, and the band of a thick line or outline. Every function
// writes into buffers the caller keeps, so a frame allocates nothing once they have grown.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/geometry.hpp"

namespace eng::shapes {

// The corners of a w x h box (top-left at 0,0), each rounded by `radius` with `segments` steps
// per quarter circle; a radius of 0 gives the four corners.
void roundedBox(float w, float h, float radius, int segments, std::vector<Vec2>& out);

// Triangles (three indices into pts each) covering a simple polygon of either winding, by ear
// clipping; `work` is scratch.
void fill(const std::vector<Vec2>& pts, std::vector<int>& triangles, std::vector<int>& work);

// Triangles (three points each) of a band `width` wide centred on the path. Corners up to a
// right angle are mitred; sharper ones are bevelled, so a line that turns back stays whole.
// A closed path joins its last point to its first.
void stroke(const Vec2* pts, size_t n, bool closed, float width, std::vector<Vec2>& triangles);

}  // namespace eng::shapes
