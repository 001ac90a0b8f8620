// Text measurement with the game's font, so layout and hit tests know a text's size.
#pragma once
#include <string>

#include "engine/geometry.hpp"

namespace eng {

class Fonts {
public:
    virtual ~Fonts() = default;
    // Size in content units of `text` at `size`; wrapped to `wrapWidth` when it is above 0.
    virtual Vec2 measure(const std::string& text, float size, float wrapWidth) = 0;
};

// A fixed-advance estimate for builds without a font (unit tests).
class EstimatedFonts : public Fonts {
public:
    Vec2 measure(const std::string& text, float size, float wrapWidth) override;
};

}  // namespace eng
