// A debug mode for drawing only what changed (ZELMOR_CHECK_DAMAGE=1): every 15th frame drawn
// in part is drawn whole as well, out of sight, and the two compared. A pixel off by more than
// the few levels a kept layer's rounding leaves is a change the damage missed, or a layer kept
// after its nodes changed; each such frame is logged.
#pragma once
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/engine.hpp"
#include "engine/node.hpp"

namespace eng {

class SceneRenderer;

class DamageCheck {
public:
    explicit DamageCheck(SDL_Renderer* renderer, int every = 15) : renderer_(renderer), every_(every) {}
    ~DamageCheck();
    DamageCheck(const DamageCheck&) = delete;
    DamageCheck& operator=(const DamageCheck&) = delete;

    // After a frame drawn in part, before it is presented: the pixels that differ from the
    // whole tree drawn over `background` (0 on the frames not checked).
    long afterPartial(SceneRenderer& scene, const Node& root, const Viewport& viewport, Color background);
    long checked() const { return checked_; }
    long missed() const { return missed_; }  // frames with pixels off

private:
    SDL_Renderer* renderer_;
    int every_;
    long partial_ = 0, checked_ = 0, missed_ = 0;
    SDL_Texture* whole_ = nullptr;
    int w_ = 0, h_ = 0;
    std::vector<uint32_t> shown_, drawn_;
};

}  // namespace eng
