// Boxes of drawn trees, corner by corner through each node's transform.
#include "engine/bounds.hpp"

#include <algorithm>

namespace eng {

namespace {
// Finds the upright box around what a tree of nodes draws. extend walks down the tree, multiplies
// each node's transform onto its parent's and adds the resulting points to an Extent. drawnBounds
// and childrenBounds start that walk and turn the Extent into an Area, or into nothing when no
// point was added; the flag any tells that case from a box at the origin.
struct Extent {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    void add(Vec2 p) {
        if (!any) {
            x0 = x1 = p.x;
            y0 = y1 = p.y;
            any = true;
            return;
        }
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    void addBox(const Affine& t, float w, float h) {
        // All four corners are needed: under a rotation any of them can be the outermost.
        for (Vec2 p : {Vec2{0, 0}, Vec2{w, 0}, Vec2{0, h}, Vec2{w, h}}) add(t.apply(p));
    }
    std::optional<Area> area() const {
        if (!any) return std::nullopt;
        return Area{x0, y0, x1 - x0, y1 - y0};
    }
};

void extend(const Node& n, const Affine& parentToSpace, Extent& e) {
    if (!n.visible) return;
    const Affine t = parentToSpace * n.localTransform();
    switch (n.kind()) {
        case Kind::Group:
            if (n.clip) {
                // The children are measured apart only to learn whether one of them draws
                // something; their own extent is dropped.
                Extent inner;
                for (const auto& c : n.children()) extend(*c, t, inner);
                // what shows of the children is inside the clip box: the box bounds it
                if (inner.any) e.addBox(t, n.width, n.height);
                return;
            }
            break;
        case Kind::Line:
            for (Vec2 p : n.points) e.add(t.apply(p));
            break;
        default: {
            const Vec2 s = n.contentSize();
            e.addBox(t, s.x, s.y);
        }
    }
    for (const auto& c : n.children()) extend(*c, t, e);
}
}  // namespace

std::optional<Area> drawnBounds(const Node& node, const Affine& toSpace) {
    Extent e;
    extend(node, toSpace, e);
    return e.area();
}

std::optional<Area> childrenBounds(const Node& group) {
    Extent e;
    // The walk starts from the identity, so the group's own transform, visibility and clip play no
    // part.
    for (const auto& c : group.children()) extend(*c, Affine{}, e);
    return e.area();
}

}  // namespace eng
