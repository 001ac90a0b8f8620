// What the scene renderer asks of the fonts: a text drawn once into a picture, white with
// alpha, so that its colour can change at draw time without drawing it again.
#pragma once
#include <string>

#include "engine/node.hpp"

struct SDL_Surface;

namespace eng {

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // Laid out exactly as Fonts::measure lays it out, at `pixelScale` pixels per content unit;
    // the surface is the caller's to free. Nothing (nullptr) for a text with nothing to draw.
    virtual SDL_Surface* rasterize(const std::string& text, float size, float wrapWidth, Align align,
                                   float pixelScale) = 0;
};

}  // namespace eng
