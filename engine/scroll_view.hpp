// A vertical scroll view: a window of a given size onto a taller content group, which shows
// only inside it. The player drags the content or turns the mouse wheel over it; the game moves
// it to an offset over a time and hears when it gets there. The offset is how far down the
// content the window looks: 0 shows its top, `scrollLimit` puts its bottom at the window's.
#pragma once
#include <functional>

#include "engine/node.hpp"

namespace eng {

// Content units one turn of the wheel moves.
inline constexpr float kWheelStep = 40;

// The view's top-left corner at (left, top) of `parent`. What it shows goes into scrollContent.
Node& newScrollView(Node& parent, float left, float top, float width, float height);
Node& scrollContent(Node& view);
float scrollOffset(const Node& view);
// The offset that shows the content's bottom at the window's; 0 when it all fits.
float scrollLimit(const Node& view);
// Moves to `offset` (kept between 0 and the limit) over `ms`; `done` runs when it gets there.
// A newer move, a drag or the wheel stops it on the way, and its `done` never runs. Needs a
// view in the engine's tree.
void scrollTo(Node& view, float offset, int ms, std::function<void()> done = {});

}  // namespace eng
