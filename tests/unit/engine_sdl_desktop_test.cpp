// The desktop loop on SDL's dummy video driver: the paced frames, the lifecycle events, the
// mouse as the finger and the focus as suspend and resume, driven by events pushed into SDL.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <vector>

#include "engine/sdl/desktop.hpp"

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
    EXPECT_EQ(engine.now(), 12 * 1000 / 30);  // frame n at n * 1000 / 30 ms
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

}  // namespace
