// Finding the tappable objects: one walk down the tree with each node's transform made once.
#include "engine/focus.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

void grow(Box& b, const Box& o) {
    if (o.empty()) return;
    if (b.empty()) {
        b = o;
        return;
    }
    const float x1 = std::max(b.x + b.w, o.x + o.w), y1 = std::max(b.y + b.h, o.y + o.h);
    b.x = std::min(b.x, o.x);
    b.y = std::min(b.y, o.y);
    b.w = x1 - b.x;
    b.h = y1 - b.y;
}

// A shown object's box; a transparent tap area (hit-testable) has one too, as touches see it.
Box boxUnder(const Node& n, const Affine& parentToContent) {
    const bool shown = n.visible && n.alpha > 0;
    if (!shown && !(n.hitTestable && n.kind() != Kind::Group)) return {};
    const Affine t = parentToContent * n.localTransform();
    Box b;
    if (n.kind() == Kind::Group) {
        for (auto& c : n.children()) grow(b, boxUnder(*c, t));
        return b;
    }
    Vec2 s = n.contentSize();
    if (n.kind() == Kind::Line) {
        for (const Vec2& p : n.points) grow(b, Box{t.apply(p).x, t.apply(p).y, 0.01f, 0.01f});
        return b;
    }
    if (s.x <= 0 || s.y <= 0) return {};
    const Vec2 corners[] = {t.apply({0, 0}), t.apply({s.x, 0}), t.apply({0, s.y}), t.apply({s.x, s.y})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Affine toContentOfParent(const Node& n) {
    Affine t;
    for (const Node* p = n.parent(); p; p = p->parent()) t = p->localTransform() * t;
    return t;
}

// Whether a tap on `target` is a tap on `n`: it is `n`, or a part of `n` with nothing that takes
// taps between them (a button's picture is the button).
bool partOf(const Node* target, const Node& n) {
    for (const Node* p = target; p; p = p->parent()) {
        if (p == &n) return true;
        if (p != target && p->onTouch) return false;
    }
    return false;
}

void walk(Engine& engine, Node& n, const Affine& parentToContent, const Node* skip, float screen,
          std::vector<Tappable>& out) {
    if (&n == skip) return;
    if ((!n.visible || n.alpha <= 0) && (n.kind() == Kind::Group || !n.hitTestable)) return;
    const Affine t = parentToContent * n.localTransform();
    bool inside = true;  // a taken object's parts are not offered again, but a veil's buttons are
    if (n.onTouch) {
        const Box b = boxUnder(n, parentToContent);
        if (!b.empty()) {
            const Vec2 m = b.middle();
            if (partOf(engine.touchTargetAt(m.x, m.y), n)) {
                out.push_back({&n, b});
                inside = b.w * b.h > 0.8f * screen;
            }
        }
    }
    if (!inside) return;
    for (auto& c : n.children()) walk(engine, *c, t, skip, screen, out);
}

}  // namespace

Box contentBox(const Node& n) { return boxUnder(n, toContentOfParent(n)); }

void tappables(Engine& engine, std::vector<Tappable>& out, const Node* skip) {
    out.clear();
    const Viewport& vp = engine.viewport();
    const float screen = vp.contentWidth * vp.contentHeight;
    walk(engine, engine.root(), Affine{}, skip, screen, out);
    const auto big = [screen](const Tappable& t) { return t.box.w * t.box.h > 0.8f * screen; };
    if (std::any_of(out.begin(), out.end(), [&](const Tappable& t) { return !big(t); }))
        out.erase(std::remove_if(out.begin(), out.end(), big), out.end());
    // reading order: by their middles top to bottom, then objects whose middles lie within a
    // few units of the row's first one, left to right
    auto midY = [](const Tappable& t) { return t.box.middle().y; };
    std::stable_sort(out.begin(), out.end(), [&](const Tappable& a, const Tappable& b) { return midY(a) < midY(b); });
    for (auto row = out.begin(); row != out.end();) {
        auto end = std::find_if(row, out.end(), [&](const Tappable& t) { return midY(t) > midY(*row) + 8; });
        std::stable_sort(row, end, [](const Tappable& a, const Tappable& b) { return a.box.middle().x < b.box.middle().x; });
        row = end;
    }
}

bool reachable(Engine& engine, const Node& n) {
    for (const Node* p = n.parent(); p; p = p->parent())
        if (!p->visible || p->alpha <= 0) return false;
    if (!((n.visible && n.alpha > 0) || (n.hitTestable && n.kind() != Kind::Group))) return false;
    const Box b = contentBox(n);
    if (b.empty()) return false;
    const Vec2 m = b.middle();
    return partOf(engine.touchTargetAt(m.x, m.y), n);
}

bool inTree(const Node& root, const Node* n) {
    if (&root == n) return true;
    for (auto& c : root.children())
        if (inTree(*c, n)) return true;
    return false;
}

}  // namespace eng
