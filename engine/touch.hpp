// Touch events in content coordinates. The mouse is a finger on the desktop.
#pragma once

namespace eng {

enum class Phase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    Phase phase = Phase::Began;
    float x = 0, y = 0;            // content units
    float xStart = 0, yStart = 0;  // where the touch began
};

}  // namespace eng
