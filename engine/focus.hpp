// What a keyboard or a controller can press on a screen: every object that takes taps and that
// a tap at its middle would reach (nothing lies over it), in reading order, top to bottom and
// left to right. Pressing one is a tap at its middle, so a key does exactly what a finger does.
#pragma once
#include <vector>

#include "engine/engine.hpp"

namespace eng {

struct Box {
    float x = 0, y = 0, w = 0, h = 0;  // content units, axis-aligned
    Vec2 middle() const { return {x + w / 2, y + h / 2}; }
    bool empty() const { return w <= 0 || h <= 0; }
};

struct Tappable {
    Node* node = nullptr;
    Box box;
};

// The content box of what a node shows (a group: of its shown children); empty when it shows
// nothing.
Box contentBox(const Node& n);

// Fills `out` (cleared first) with the tappable objects of the scene outside `skip`'s subtree.
// Objects that cover nearly the whole screen (a veil, a "tap anywhere" area) come only when
// nothing smaller can be pressed.
void tappables(Engine& engine, std::vector<Tappable>& out, const Node* skip = nullptr);

// Whether a tap at the middle of `n` would reach it now: shown (or a tap area) in shown groups,
// and nothing over it.
bool reachable(Engine& engine, const Node& n);

// Whether `n` is still in the tree under `root` (compares addresses only: `n` may be gone).
bool inTree(const Node& root, const Node* n);

}  // namespace eng
