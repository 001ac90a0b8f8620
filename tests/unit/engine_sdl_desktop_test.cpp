// The desktop loop on SDL's dummy video driver: the paced frames, the lifecycle events, the
// mouse as the finger and the focus as suspend and resume, driven by events pushed into SDL.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <vector>

#include "engine/sdl/desktop.hpp"
#include "engine/sdl/desktop_platform.hpp"

namespace {

using namespace eng;

struct DesktopTest : ::testing::Test {
    DesktopTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);  // never a real window from a test
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
};

void push(const SDL_Event& e) { SDL_PushEvent(const_cast<SDL_Event*>(&e)); }

void pushKey(SDL_Keycode k, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    push(e);
}

void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    push(e);
}

void pushWindow(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    push(e);
}

TEST_F(DesktopTest, RunsPacedFramesBetweenStartAndExitAndEndsOnCtrlQ) {
    Desktop desktop;
    Engine engine(desktop.platform(), desktop.audio(), desktop.fonts(), Assets(), desktop.viewport());
    std::vector<SystemEvent> events;
    engine.onSystemEvent = [&](SystemEvent e) { events.push_back(e); };
    Node& knight = newRect(engine.root(), 160, 240, 40, 40);
    int frames = 0;
    engine.timers().every(1, [&] {
        ++frames;
        if (frames >= 6) knight.x += 1;  // still for five frames, then moving
        if (frames == 12) pushKey(SDLK_q, KMOD_LCTRL);
    });
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(desktop.run(engine), 0);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_EQ(frames, 12);
    // A frame late under load makes the clock catch up by more than one frame at once.
    EXPECT_GE(engine.now(), frameTime(12));
    EXPECT_GT(ms, 11 * 1000.0 / 30 - 5);      // paced, not run flat out
    EXPECT_LT(ms, 2000);
    EXPECT_EQ(events, (std::vector<SystemEvent>{SystemEvent::ApplicationStart, SystemEvent::ApplicationExit}));
    // the still frames after the first are not drawn again; every moving one is
    EXPECT_GE(desktop.framesDrawn(), 1 + 6);
    EXPECT_LE(desktop.framesDrawn(), 1 + 7);
}

TEST_F(DesktopTest, TheMouseIsTheFingerAndTheFocusIsSuspendAndResume) {
    Desktop desktop;
    Engine engine(desktop.platform(), desktop.audio(), desktop.fonts(), Assets(), desktop.viewport());
    const Viewport vp = desktop.viewport();
    struct Seen {
        Phase phase;
        float x, y;
    };
    std::vector<Seen> touches;
    Node& pad = newRect(engine.root(), 160, 240, 320, 480);
    pad.onTouch = [&](Node&, const TouchEvent& t) {
        touches.push_back({t.phase, t.x, t.y});
        return true;
    };
    std::vector<SystemEvent> events;
    engine.onSystemEvent = [&](SystemEvent e) { events.push_back(e); };
    int frames = 0;
    engine.timers().every(1, [&] {
        switch (++frames) {
            case 2:  // the window's pixels here are its points (no HiDPI on the dummy driver)
                pushMouse(SDL_MOUSEBUTTONDOWN, int(vp.offsetX + 100 * vp.scale), int(50 * vp.scale));
                pushMouse(SDL_MOUSEMOTION, int(vp.offsetX + 110 * vp.scale), int(60 * vp.scale));
                pushMouse(SDL_MOUSEBUTTONUP, int(vp.offsetX + 120 * vp.scale), int(70 * vp.scale));
                pushMouse(SDL_MOUSEMOTION, int(vp.offsetX + 130 * vp.scale), int(80 * vp.scale));  // not pressed: nothing
                break;
            case 4:
                pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
                pushWindow(SDL_WINDOWEVENT_MINIMIZED);  // still away: no second suspend
                break;
            case 6:
                pushWindow(SDL_WINDOWEVENT_RESTORED);
                pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
                break;
            case 8: pushKey(SDLK_ESCAPE); break;
            case 10: desktop.quit(); break;
        }
    });
    std::vector<Key> keys;
    engine.onKey = [&](Key k) { keys.push_back(k); };
    desktop.run(engine);

    ASSERT_EQ(touches.size(), 3u);
    const Phase phases[] = {Phase::Began, Phase::Moved, Phase::Ended};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(touches[i].phase, phases[i]);
        EXPECT_NEAR(touches[i].x, 100 + 10 * float(i), 1);
        EXPECT_NEAR(touches[i].y, 50 + 10 * float(i), 1);
    }
    EXPECT_EQ(events, (std::vector<SystemEvent>{SystemEvent::ApplicationStart, SystemEvent::ApplicationSuspend,
                                                SystemEvent::ApplicationResume, SystemEvent::ApplicationExit}));
    EXPECT_EQ(keys, (std::vector<Key>{Key::Escape}));
}

// The wheel goes to what lies under the pointer, up (away from the player) as positive lines,
// whichever way the device is set to turn.
TEST_F(DesktopTest, TheWheelScrollsWhatIsUnderThePointer) {
    Desktop desktop;
    Engine engine(desktop.platform(), desktop.audio(), desktop.fonts(), Assets(), desktop.viewport());
    const Viewport vp = desktop.viewport();
    std::vector<float> turns;
    Node& pad = newRect(engine.root(), 160, 120, 320, 240);  // the upper half only
    pad.onWheel = [&](Node&, float lines) {
        turns.push_back(lines);
        return true;
    };
    auto wheel = [&](int y, Uint32 direction, float atX, float atY) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = y;
        e.wheel.direction = direction;
        e.wheel.mouseX = int(vp.offsetX + atX * vp.scale);
        e.wheel.mouseY = int(atY * vp.scale);
        push(e);
    };
    int frames = 0;
    engine.timers().every(1, [&] {
        switch (++frames) {
            case 2:
                wheel(-2, SDL_MOUSEWHEEL_NORMAL, 100, 50);
                wheel(1, SDL_MOUSEWHEEL_FLIPPED, 100, 50);
                wheel(3, SDL_MOUSEWHEEL_NORMAL, 100, 400);  // below the pad: nobody listens
                break;
            case 4: desktop.quit(); break;
        }
    });
    desktop.run(engine);
    EXPECT_EQ(turns, (std::vector<float>{-2, -1}));
}

// The game's alert screen, as far as the platform sees it.
struct FakeView : AlertView {
    std::vector<std::string> shown;  // title | message | buttons of each show
    int hides = 0;
    void show(const std::string& t, const std::string& m, const std::vector<std::string>& b) override {
        std::string line = t + "|" + m;
        for (const auto& x : b) line += "|" + x;
        shown.push_back(line);
    }
    void hide() override { ++hides; }
};

// Where no system message box can be shown (the dummy driver, a desktop without X bitmap
// fonts) an alert still waits for the player's answer, shown by the game's own view: Escape
// presses the first button, Enter the last, a plank of the view its own; none of these keys
// reaches the game or the focused text field beneath.
TEST_F(DesktopTest, AnAlertWaitsForThePlayersAnswerOnTheGamesOwnView) {
    Desktop desktop;
    Engine engine(desktop.platform(), desktop.audio(), desktop.fonts(), Assets(), desktop.viewport());
    FakeView view;
    desktop.platform().setAlertView(&view);
    auto field = desktop.platform().newTextField();
    int submitted = 0;
    field->onSubmitted = [&](const std::string&) { ++submitted; };
    field->focus(true);
    std::vector<int> answers;
    auto ask = [&] {
        desktop.platform().alert("Delete Player", "Sure?", {"No", "Yes"}, [&](int b) { answers.push_back(b); });
    };
    std::vector<Key> keys;
    engine.onKey = [&](Key k) { keys.push_back(k); };
    int frames = 0;
    engine.timers().every(1, [&] {
        switch (++frames) {
            case 2: ask(); break;
            case 8:  // six frames on, still unanswered
                EXPECT_TRUE(answers.empty());
                pushKey(SDLK_ESCAPE);
                break;
            case 10:
                ask();
                pushKey(SDLK_RETURN);
                break;
            case 12: ask(); break;
            case 13: view.pressed(2); break;
            case 14: desktop.quit(); break;
        }
    });
    desktop.run(engine);

    EXPECT_EQ(answers, (std::vector<int>{1, 2, 2}));
    ASSERT_EQ(view.shown.size(), 3u);
    EXPECT_EQ(view.shown[0], "Delete Player|Sure?|No|Yes");
    EXPECT_EQ(view.hides, 3);
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(submitted, 0);
    EXPECT_TRUE(field->focused());
    desktop.platform().setAlertView(nullptr);
}

TEST_F(DesktopTest, KeysThatPlayReachTheGameAndAMouseMoveIsTold) {
    Desktop desktop;
    Engine engine(desktop.platform(), desktop.audio(), desktop.fonts(), Assets(), desktop.viewport());
    std::vector<Key> keys;
    engine.onKey = [&](Key k) { keys.push_back(k); };
    int moved = 0;
    engine.onPointerMoved = [&] { ++moved; };
    int frames = 0;
    engine.timers().every(1, [&] {
        if (++frames == 2) {
            for (SDL_Keycode k : {SDLK_UP, SDLK_a, SDLK_s, SDLK_RIGHT, SDLK_RETURN, SDLK_SPACE, SDLK_KP_ENTER, SDLK_TAB})
                pushKey(k);
            pushKey(SDLK_TAB, KMOD_LSHIFT);
            pushKey(SDLK_d, KMOD_LCTRL);  // a shortcut, not a move
            pushKey(SDLK_x);              // plays nothing
            SDL_Event held{};
            held.type = SDL_KEYDOWN;
            held.key.repeat = 1;
            held.key.keysym.sym = SDLK_LEFT;  // a held arrow walks on
            push(held);
            held.key.keysym.sym = SDLK_RETURN;  // a held Enter presses once
            push(held);
            pushMouse(SDL_MOUSEMOTION, 10, 10);
        }
        if (frames == 4) desktop.quit();
    });
    desktop.run(engine);
    EXPECT_EQ(keys, (std::vector<Key>{Key::Up, Key::Left, Key::Down, Key::Right, Key::Enter, Key::Enter, Key::Enter,
                                      Key::Tab, Key::BackTab, Key::Left}));
    EXPECT_EQ(moved, 1);
}

// A controller plugged in while the game runs is opened, and its d-pad, stick and buttons play.
// There is no real one here: SDL's virtual joystick stands in for it.
TEST_F(DesktopTest, AControllerPluggedInPlaysWithTheDpadTheStickAndItsButtons) {
    // the dummy driver's window never has the focus, and SDL drops a controller's input then
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Desktop desktop;
    Engine engine(desktop.platform(), desktop.audio(), desktop.fonts(), Assets(), desktop.viewport());
    std::vector<Key> keys;
    engine.onKey = [&](Key k) { keys.push_back(k); };
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    SDL_Joystick* pad = nullptr;
    int frames = 0;
    engine.timers().every(1, [&] {
        switch (++frames) {
            case 2: {
                const int index = SDL_JoystickAttachVirtualEx(&desc);
                ASSERT_GE(index, 0) << SDL_GetError();
                pad = SDL_JoystickOpen(index);
                ASSERT_NE(pad, nullptr);
                break;
            }
            case 4: SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1); break;
            case 5: SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0); break;
            case 6: SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1); break;
            case 7: SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 30000); break;
            case 8: SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 31000); break;  // still pushed
            case 9: SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0); break;
            case 10: SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -30000); break;
            case 11: SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 1); break;
            case 12: SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1); break;
            case 14: desktop.quit(); break;
        }
    });
    desktop.run(engine);
    if (pad) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
        SDL_JoystickClose(pad);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    EXPECT_EQ(keys, (std::vector<Key>{Key::Down, Key::Enter, Key::Right, Key::Up, Key::Back, Key::Escape}));
}

// The screensaver may come on a menu or the pause screen; during play the game holds it off.
TEST_F(DesktopTest, TheScreensaverWaitsOnlyWhileKeptAwake) {
    Desktop desktop;
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    desktop.keepAwake(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    desktop.keepAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

}  // namespace
