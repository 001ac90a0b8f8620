// A font-less text size estimate: half an em per character, lines of 1.2 em.
#include "engine/fonts.hpp"

#include <algorithm>

namespace eng {

Vec2 EstimatedFonts::measure(const std::string& text, float size, float wrapWidth) {
    int chars = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) chars++;  // count code points, not bytes
    float w = chars * size * 0.5f;
    float lines = 1;
    if (wrapWidth > 0 && w > wrapWidth) {
        lines = float(int(w / wrapWidth) + 1);
        w = wrapWidth;
    }
    return {std::max(w, 0.f), lines * size * 1.2f};
}

}  // namespace eng
