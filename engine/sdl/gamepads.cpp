// Controller events to pad buttons; keyboard keys to the game's keys.
#include "engine/sdl/gamepads.hpp"

#include <SDL.h>

namespace eng {

Gamepads::Gamepads() {
    // controllers already plugged in announce themselves with device-added events
    SDL_GameControllerEventState(SDL_ENABLE);
}

Gamepads::~Gamepads() {
    // Closes what is still open, so this object must go before SDL's controller subsystem is shut
    // down.
    for (auto& [id, c] : open_) SDL_GameControllerClose(c);
}

std::optional<PadButton> Gamepads::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // In this event `which` is a device index, while in the removal, button and axis
            // events it is an instance id. The id is therefore asked of the opened controller and
            // used as the key.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                // SDL counts references and returns the same controller for a second open, so one
                // close here leaves the kept pointer valid.
                if (open_.count(id)) SDL_GameControllerClose(c);  // opened already: drop the second reference
                else open_[id] = c;
            }
            return std::nullopt;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = open_.find(e.cdevice.which); it != open_.end()) {
                SDL_GameControllerClose(it->second);
                open_.erase(it);
                // The stick positions go with the controller, so no old push outlives it.
                stickX_.erase(e.cdevice.which);
                stickY_.erase(e.cdevice.which);
            }
            return std::nullopt;
        case SDL_CONTROLLERBUTTONDOWN:
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
                case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
                case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
                case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
                default: return std::nullopt;
            }
        case SDL_CONTROLLERAXISMOTION: {
            const bool x = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
            if (!x && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return std::nullopt;
            // past half way is a push; back under a quarter lets the next push count
            int& was = (x ? stickX_ : stickY_)[e.caxis.which];
            const int v = e.caxis.value;
            // Between the two thresholds the old state stands, so a trembling stick does not
            // repeat. Values 20000, 12000, 5000, 20000 give states 1, 1, 0, 1 and report Right,
            // nothing, nothing, Right. A jump from 20000 to -20000 reports Left at once, without
            // passing through 0.
            const int now = v > 16384 ? 1 : v < -16384 ? -1 : (v > -8192 && v < 8192) ? 0 : was;
            if (now == was) return std::nullopt;
            was = now;
            // Coming back to the centre is remembered, but it is not a press.
            if (now == 0) return std::nullopt;
            if (x) return now > 0 ? PadButton::Right : PadButton::Left;
            // SDL's vertical axis grows downwards, so a positive value is Down.
            return now > 0 ? PadButton::Down : PadButton::Up;
        }
        default: return std::nullopt;
    }
}

// These are keycodes, not scancodes, so WASD follows the letters of the keyboard layout rather
// than their positions. Modifiers matter only for Tab.
std::optional<Key> keyForSdl(int keycode, int modifiers) {
    switch (keycode) {
        case SDLK_UP: case SDLK_w: return Key::Up;
        case SDLK_DOWN: case SDLK_s: return Key::Down;
        case SDLK_LEFT: case SDLK_a: return Key::Left;
        case SDLK_RIGHT: case SDLK_d: return Key::Right;
        case SDLK_RETURN: case SDLK_KP_ENTER: case SDLK_SPACE: return Key::Enter;
        case SDLK_TAB: return (modifiers & KMOD_SHIFT) ? Key::BackTab : Key::Tab;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Back;
        default: return std::nullopt;
    }
}

}  // namespace eng
