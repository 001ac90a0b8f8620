/*
 * Folds a node's own drawing fields into the running hash, first those common to all kinds, then
 * those its kind calls for. The order of mixing affects the result, and children are not visited.
 */
#include "engine/sdl/looks.hpp"

namespace eng {

void Looks::own(const Node& n) {
    mix(uint64_t(n.kind()));
    for (float f : {n.x, n.y, n.xScale, n.yScale, n.rotation, n.alpha, n.anchorX, n.anchorY, n.width, n.height}) mix(f);
    mix(n.color);
    switch (n.kind()) {
        case Kind::Image: mix(n.image); break;
        case Kind::Frames:
            mix(uint64_t(n.frame));
            // The frame number wraps, so frame 7 of 3 pictures mixes frames[1]; the check avoids a
            // modulo by zero.
            if (!n.frames.empty()) mix(n.frames[size_t(n.frame) % n.frames.size()]);
            break;
        case Kind::Text:
            mix(n.text);
            for (float f : {n.fontSize, n.wrapWidth, n.fitWidth}) mix(f);
            mix(uint64_t(n.align));
            break;
        case Kind::Rect:
        case Kind::Polygon:
        case Kind::Line:
            for (float f : {n.cornerRadius, n.strokeWidth, n.lineWidth}) mix(f);
            mix(n.strokeColor);
            mix(uint64_t(n.filled));
            for (Vec2 p : n.points) {
                mix(p.x);
                mix(p.y);
            }
            break;
        case Kind::Group: mix(uint64_t(n.clip)); break;
    }
}

}  // namespace eng
