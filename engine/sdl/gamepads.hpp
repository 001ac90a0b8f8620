// Game controllers, hot-plugged: each one SDL knows is opened when it arrives and closed when
// it goes; their d-pads, left sticks and A, B, Start buttons become the engine's pad buttons.
// Also the keyboard's keys that play the game, by the same table for every window.
#pragma once
#include <map>
#include <optional>

#include "engine/keys.hpp"

union SDL_Event;
struct _SDL_GameController;

namespace eng {

class Gamepads {
public:
    Gamepads();   // SDL's game controller subsystem must be initialised
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // A button pressed, or a stick pushed past half way (once until it comes back), on an open
    // controller; device events open and close them.
    std::optional<PadButton> handle(const SDL_Event& e);
    int open() const { return int(open_.size()); }

private:
    std::map<int, _SDL_GameController*> open_;  // by joystick instance id
    std::map<int, int> stickX_, stickY_;        // -1, 0, 1: where each stick points now
};

// Arrows and WASD, Enter, the keypad's Enter and Space, Tab and Shift+Tab, Escape, the Back key.
std::optional<Key> keyForSdl(int keycode, int modifiers);

}  // namespace eng
