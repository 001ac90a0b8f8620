// The veil a window lays over everything beneath it: a tinted rectangle past the screen's
// edges that takes every touch, so nothing under the window answers while it is up.
#pragma once
#include "engine/node.hpp"

namespace zelmor {

// W and H the logical screen, WT the widest screen of the device (the letterbox included).
inline eng::Node& newVelo(eng::Node& padre, float W, float H, float WT, eng::Color color) {
    eng::Node& velo = eng::newRect(padre, W / 2, H / 2, WT * 2, H * 2);
    velo.color = color;
    velo.hitTestable = true;
    velo.onTouch = [](eng::Node&, const eng::TouchEvent&) { return true; };
    return velo;
}

}  // namespace zelmor
