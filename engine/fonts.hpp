// Text measurement with the game's font, so layout and hit tests know a text's size.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.hpp"

namespace eng {

class Fonts {
public:
    virtual ~Fonts() = default;
    // Size in content units of `text` at `size`; wrapped to `wrapWidth` when it is above 0.
    virtual Vec2 measure(const std::string& text, float size, float wrapWidth) = 0;
    // The language shown ("ja", "zh-Hant"...): ideographs take its forms, lines break by its customs.
    virtual void setLanguage(std::string_view code) {}
    // The first character of `text` that no face can draw (it is left out), if any.
    virtual std::optional<char32_t> missingGlyph(const std::string& text) { return std::nullopt; }
};

// A fixed-advance estimate for builds without a font (unit tests).
class EstimatedFonts : public Fonts {
public:
    Vec2 measure(const std::string& text, float size, float wrapWidth) override;
};

}  // namespace eng
