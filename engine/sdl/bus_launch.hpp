// SDL asks D-Bus for the session bus while it starts (for the screensaver and input methods).
// Without one, D-Bus would start one by running dbus-launch: a fork of the whole game in the
// middle of SDL_Init (and where dbus-launch is not installed, a search of the PATH that fails)
// for a bus that would hold neither a screensaver nor an input method. Where there is no bus to
// find and no dbus-launch to run, SDL is told there is none for as long as it starts; the
// programs the game opens later see the environment as it was.
#pragma once

namespace eng {

class NoBusLaunch {
public:
    NoBusLaunch();  // while it lives
    ~NoBusLaunch();
    NoBusLaunch(const NoBusLaunch&) = delete;
    NoBusLaunch& operator=(const NoBusLaunch&) = delete;
    bool held() const { return held_; }

private:
    bool held_ = false;
};

}  // namespace eng
