// Line-break opportunities in the browser, where libunibreak is not built: the engine's own
// simple rules (engine/line_breaks_simple.hpp).
#include "engine/sdl/line_breaks.hpp"

#include "engine/line_breaks_simple.hpp"

namespace eng::text {

void lineBreaks(std::string_view paragraph, const std::string& language, std::vector<size_t>& out) {
    simpleLineBreaks(paragraph, language, out);
}

}  // namespace eng::text
