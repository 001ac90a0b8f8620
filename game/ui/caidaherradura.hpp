// The falling horseshoe: a spent horseshoe leaves the status bar with a push, falls off the
// screen with three fading copies trailing it, and lands with two clinks.
#pragma once
#include <array>

#include "engine/engine.hpp"

namespace zelmor {

class CaidaHerradura {
public:
    static constexpr int kPaso = 30;  // ms a step

    // The four pictures (the lead first) and the sound player; they wait transparent.
    CaidaHerradura(eng::Engine& motor, std::array<eng::Node*, 4> imagenes);
    ~CaidaHerradura();
    CaidaHerradura(const CaidaHerradura&) = delete;
    CaidaHerradura& operator=(const CaidaHerradura&) = delete;

    // `PerderHerradura`: from (x, y), from the beginning even while a fall runs.
    void empezar(float x, float y);
    // `caidaherradura`: one step of the fall.
    void paso();
    bool cayendo() const { return motor_.timers().exists(tmr_); }

private:
    eng::Engine& motor_;
    std::array<eng::Node*, 4> img_;
    std::array<eng::Vec2, 4> rastro_{};  // the lead's places of the last steps
    float empuje_ = 0, caida_ = 0;
    eng::TimerHandle tmr_ = 0;
};

}  // namespace zelmor
