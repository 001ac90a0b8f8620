// The engine's core promises: timers, transitions, touch delivery, re-parenting and removal.
#include <gtest/gtest.h>

#include "engine/alerts.hpp"
#include "engine/engine.hpp"
#include "tests/unit/plataforma_nula.hpp"

namespace {

using namespace eng;

using prueba::NullPlatform;

struct EngineTest : ::testing::Test {
    NullPlatform platform;
    RecordingAudio audio;
    EstimatedFonts fonts;
    Engine engine{platform, audio, fonts, Assets{}, Viewport::fit(640, 960)};
    int64_t frameNo = 0;
    void advance(int ms) {  // frame by frame, 30 a second
        const int64_t end = engine.now() + ms;
        while (true) {
            const int64_t next = frameTime(frameNo + 1);
            if (next > end) break;
            ++frameNo;
            engine.frame(next);
        }
    }
};

TEST_F(EngineTest, TimersFireOnceCountedOrForeverAndRepeatAtMostOnceAFrame) {
    int once = 0, thrice = 0, fast = 0;
    engine.timers().after(100, [&] { once++; });
    engine.timers().start(100, 3, [&] { thrice++; });
    engine.timers().every(10, [&] { fast++; });
    advance(1000);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(thrice, 3);
    EXPECT_EQ(fast, 30);  // a 10 ms timer ticks once a frame
}

TEST_F(EngineTest, PauseReturnsTimeLeftAndResumeKeepsIt) {
    bool fired = false;
    auto h = engine.timers().after(1000, [&] { fired = true; });
    advance(400);
    auto left = engine.timers().pause(h);
    ASSERT_TRUE(left.has_value());
    EXPECT_NEAR(*left, 600, 34);
    advance(5000);
    EXPECT_FALSE(fired);
    engine.timers().resume(h);
    advance(*left - 40);
    EXPECT_FALSE(fired);
    advance(80);
    EXPECT_TRUE(fired);
    EXPECT_FALSE(engine.timers().exists(h));
    EXPECT_FALSE(engine.timers().cancel(h));
    EXPECT_FALSE(engine.timers().pause(h).has_value());
}

TEST_F(EngineTest, CallbacksMayCancelAndStartTimers) {
    TimerHandle second = 0;
    int secondRuns = 0, thirdRuns = 0;
    engine.timers().after(50, [&] {
        engine.timers().cancel(second);
        engine.timers().after(0, [&] { thirdRuns++; });
    });
    second = engine.timers().after(50, [&] { secondRuns++; });
    advance(200);
    EXPECT_EQ(secondRuns, 0);
    EXPECT_EQ(thirdRuns, 1);
}

TEST_F(EngineTest, TransitionsAreLinearByDefaultAndLandOnTarget) {
    Node& n = newRect(engine.root(), 0, 0, 10, 10);
    bool done = false;
    engine.to(n, {.x = 100.f, .alpha = 0.f}, {.time = 1000, .delay = 200, .onComplete = [&] { done = true; }});
    advance(200);
    EXPECT_FLOAT_EQ(n.x, 0);
    advance(500);
    EXPECT_NEAR(n.x, 50, 4);
    EXPECT_NEAR(n.alpha, 0.5, 0.04);
    advance(600);
    EXPECT_FLOAT_EQ(n.x, 100);
    EXPECT_TRUE(done);
}

TEST_F(EngineTest, FromSetsAtOnceAndReturnsToCurrent) {
    Node& n = newRect(engine.root(), 0, 0, 10, 10);
    n.alpha = 1;
    engine.from(n, {.alpha = 0.f}, {.time = 300, .delay = 10});
    EXPECT_FLOAT_EQ(n.alpha, 0);
    advance(400);
    EXPECT_FLOAT_EQ(n.alpha, 1);
}

// A fade and a timer that hands the value back end in the same frame: timers fire before the
// transitions step, and the value set last must still be what stays.
TEST_F(EngineTest, AValueSetWhileATransitionRunsWinsOverItsLaterSteps) {
    Node& n = newRect(engine.root(), 0, 0, 10, 10);
    bool done = false;
    engine.to(n, {.x = 100.f, .alpha = 0.f}, {.time = 800, .onComplete = [&] { done = true; }});
    engine.timers().after(800, [&] { n.alpha = 1; });
    advance(1000);
    EXPECT_FLOAT_EQ(n.alpha, 1);
    EXPECT_FLOAT_EQ(n.x, 100);  // the property nobody touched still lands
    EXPECT_TRUE(done);          // and the transition completes on time

    // set mid-way, by hand or by a newer transition of the same property
    engine.to(n, {.y = 100.f}, {.time = 600});
    advance(300);
    n.y = -5;
    advance(400);
    EXPECT_FLOAT_EQ(n.y, -5);
    engine.to(n, {.xScale = 3.f}, {.time = 900});
    advance(300);
    engine.to(n, {.xScale = 0.5f}, {.time = 200});
    advance(1000);
    EXPECT_FLOAT_EQ(n.xScale, 0.5f);

    // a value set during a `from`'s delay wins too; one set during a `to`'s delay is its start
    engine.from(n, {.rotation = 90.f}, {.time = 300, .delay = 300});
    n.rotation = 45;
    engine.to(n, {.width = 20.f}, {.time = 300, .delay = 300});
    n.width = 0;
    advance(700);
    EXPECT_FLOAT_EQ(n.rotation, 45);
    EXPECT_FLOAT_EQ(n.width, 20);
}

TEST_F(EngineTest, RemovedNodesStopTheirTransitionsSilently) {
    Node& g = newGroup(engine.root());
    Node& child = newRect(g, 0, 0, 10, 10);
    bool done = false;
    Node& other = newRect(engine.root(), 0, 0, 10, 10);
    engine.to(child, {.x = 50.f}, {.onComplete = [&] { done = true; }});
    engine.to(other, {.x = 50.f}, {.time = 1000});
    advance(100);
    g.removeSelf();
    // one started on it after the removal, before its release, never runs either
    engine.to(child, {.y = 50.f}, {.time = 0, .onComplete = [&] { done = true; }});
    advance(1000);
    EXPECT_FALSE(done);
    EXPECT_FLOAT_EQ(other.x, 50);  // what is still on the stage goes on
    EXPECT_EQ(engine.tweens().count(), 0u);
    EXPECT_EQ(engine.nodesAwaitingRelease(), 0u);
}

TEST_F(EngineTest, TimersOfAReleasedNodeStopWithIt) {
    int ticks = 0;
    Node& g = newGroup(engine.root());
    engine.timers().every(10, [&] { ticks++; }, &g);
    advance(100);
    const int before = ticks;
    g.removeSelf();
    advance(100);  // released at the end of the frame; its timer must not look at it again
    advance(100);
    EXPECT_EQ(ticks, before);
    EXPECT_EQ(engine.timers().count(), 0u);
}

TEST_F(EngineTest, InsertMovesFromTheOldParentAndKeepsOrder) {
    Node& a = newGroup(engine.root());
    Node& b = newGroup(engine.root());
    Node& r = newRect(a, 0, 0, 1, 1);
    b.insert(r);
    EXPECT_TRUE(a.children().empty());
    ASSERT_EQ(b.children().size(), 1u);
    EXPECT_EQ(r.parent(), &b);
    engine.root().insert(a);  // to the front
    EXPECT_EQ(engine.root().children().back().get(), &a);
}

// A text wider than its box is drawn smaller about its anchor, whoever changed it, and keeps
// its own scale on top (a pulse still pulses); one that fits is left alone.
TEST_F(EngineTest, ATextWiderThanItsBoxShrinksToFitIt) {
    Node& name = newText(engine.root(), "Rook", 160, 100, 26);
    name.fitWidth = 120;
    auto shown = [&] {
        const Affine w = name.worldTransform();
        return w.apply({name.contentSize().x, 0}).x - w.apply({0, 0}).x;
    };
    const float narrow = name.contentSize().x;
    ASSERT_LT(narrow, 120);
    EXPECT_FLOAT_EQ(shown(), narrow);
    name.text = "Wwwwwwwwwwww";
    ASSERT_GT(name.contentSize().x, 120);
    EXPECT_NEAR(shown(), 120, 0.01);
    EXPECT_NEAR(name.worldTransform().apply({name.contentSize().x / 2, 0}).x, 160, 0.01);  // still centred
    name.xScale = name.yScale = 1.1f;
    EXPECT_NEAR(shown(), 132, 0.01);
}

TEST_F(EngineTest, TouchGoesTopmostFirstAndPassesDownUntilClaimed) {
    std::vector<std::string> order;
    Node& back = newRect(engine.root(), 50, 50, 100, 100);
    Node& layer = newGroup(engine.root());
    Node& front = newRect(layer, 50, 50, 20, 20);
    back.onTouch = [&](Node&, const TouchEvent& e) { if (e.phase == Phase::Began) order.push_back("back"); return true; };
    front.onTouch = [&](Node&, const TouchEvent& e) { if (e.phase == Phase::Began) order.push_back("front"); return false; };
    layer.onTouch = [&](Node&, const TouchEvent& e) { if (e.phase == Phase::Began) order.push_back("layer"); return false; };
    engine.touch(Phase::Began, 50, 50);
    EXPECT_EQ(order, (std::vector<std::string>{"front", "layer", "back"}));
    order.clear();
    engine.touch(Phase::Began, 90, 90);  // outside the front square
    EXPECT_EQ(order, (std::vector<std::string>{"back"}));
}

// A button is a listening group whose picture lies deeper, inside groups that do not listen:
// the picture under the finger still makes the button the target, and nothing else does.
TEST_F(EngineTest, AListeningGroupIsHitThroughItsDeepestShapes) {
    int taps = 0;
    Node& button = newGroup(engine.root());
    Node& look = newGroup(button);
    newRect(look, 50, 50, 20, 20);
    newRect(engine.root(), 150, 150, 20, 20);  // a shape of no button's
    button.onTouch = [&](Node&, const TouchEvent&) { taps++; return true; };
    engine.touch(Phase::Began, 50, 50);
    EXPECT_EQ(taps, 1);
    engine.touch(Phase::Began, 150, 150);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(engine.touchTargetAt(50, 50), &button);
    EXPECT_EQ(engine.touchTargetAt(150, 150), nullptr);
}

// A board fading out over the menu: the taps go to the menu beneath from the fade's first step,
// solid invisible areas inside the board included; a fade still in its delay, or a fade in,
// leaves the layer taking touches.
TEST_F(EngineTest, ALayerThatIsFadingOutTakesNoTouches) {
    std::vector<std::string> got;
    Node& menu = newRect(engine.root(), 50, 50, 100, 100);
    Node& board = newGroup(engine.root());
    Node& solid = newRect(board, 50, 50, 100, 100);
    solid.alpha = 0;
    solid.hitTestable = true;
    menu.onTouch = [&](Node&, const TouchEvent&) { got.push_back("menu"); return true; };
    solid.onTouch = [&](Node&, const TouchEvent&) { got.push_back("board"); return true; };
    auto tapped = [&] {
        got.clear();
        engine.touch(Phase::Began, 50, 50);
        return got.empty() ? std::string() : got.front();
    };
    const TweenHandle fade = engine.to(board, {.alpha = 0.f}, {.time = 800, .delay = 100});
    EXPECT_EQ(tapped(), "board");
    advance(200);
    EXPECT_EQ(tapped(), "menu");
    engine.tweens().cancel(fade);
    EXPECT_EQ(tapped(), "board");
    engine.from(board, {.alpha = 0.f}, {.time = 400});
    advance(100);
    EXPECT_EQ(tapped(), "board");
}

TEST_F(EngineTest, InvisibleShapesTakeTouchesOnlyWhenHitTestable) {
    int taps = 0;
    Node& area = newRect(engine.root(), 160, 240, 320, 480);
    area.alpha = 0;
    area.onTouch = [&](Node&, const TouchEvent&) { taps++; return true; };
    engine.touch(Phase::Began, 10, 10);
    EXPECT_EQ(taps, 0);
    area.hitTestable = true;
    engine.touch(Phase::Began, 10, 10);
    EXPECT_EQ(taps, 1);
    area.parent()->alpha = 0;  // a transparent layer disables what it holds
    engine.touch(Phase::Began, 10, 10);
    EXPECT_EQ(taps, 1);
}

TEST_F(EngineTest, FocusKeepsTheRestOfATouch) {
    std::vector<Phase> seen;
    Node& button = newRect(engine.root(), 20, 20, 20, 20);
    button.onTouch = [&](Node& self, const TouchEvent& e) {
        seen.push_back(e.phase);
        if (e.phase == Phase::Began) engine.setFocus(&self);
        return true;
    };
    engine.touch(Phase::Began, 20, 20);
    engine.touch(Phase::Moved, 200, 200);
    engine.touch(Phase::Ended, 200, 200);
    EXPECT_EQ(seen, (std::vector<Phase>{Phase::Began, Phase::Moved, Phase::Ended}));
}

TEST_F(EngineTest, AHandlerMayRemoveItsOwnScreen) {
    Node& screen = newGroup(engine.root());
    Node& below = newRect(engine.root(), 10, 10, 40, 40);
    below.toBack();
    int belowTaps = 0;
    below.onTouch = [&](Node&, const TouchEvent&) { belowTaps++; return true; };
    Node& button = newRect(screen, 10, 10, 20, 20);
    button.onTouch = [&](Node&, const TouchEvent&) { screen.removeSelf(); return false; };
    engine.touch(Phase::Began, 10, 10);
    EXPECT_EQ(belowTaps, 1);
    EXPECT_EQ(engine.root().children().size(), 1u);
}

TEST(ViewportTest, LetterboxAlignsTopAndCentresAcross) {
    auto tall = Viewport::fit(640, 1136);
    EXPECT_FLOAT_EQ(tall.scale, 2);
    EXPECT_FLOAT_EQ(tall.offsetY, 0);
    EXPECT_FLOAT_EQ(tall.visibleHeight, 568);
    auto wide = Viewport::fit(768, 1024);
    EXPECT_NEAR(wide.visibleWidth, 360, 0.01);
    EXPECT_NEAR(wide.screenOriginX, -20, 0.01);
}

}  // namespace

// Escape presses the button that keeps things as they are: the first, unless the alert named
// another, or none (an alert that only goes ahead waits for its tap).
TEST(Alerts, EscapePressesTheButtonTheAlertNamed) {
    struct Caso {
        std::vector<std::string> botones;
        int cancelar;
        int pulsado;  // 0: Escape answers nothing and the alert stays
    };
    const Caso casos[] = {{{"No", "Yes"}, 1, 1}, {{"Upgrade", "Disregard"}, 2, 2}, {{"Upgrade"}, 0, 0}, {{"Ok"}, 3, 0}};
    for (const Caso& c : casos) {
        eng::AlertQueue q;
        int respuesta = 0;
        q.push("", "", c.botones, [&](int b) { respuesta = b; }, c.cancelar);
        EXPECT_EQ(q.answerCancel(), c.pulsado != 0) << c.botones[0];
        EXPECT_EQ(respuesta, c.pulsado) << c.botones[0];
        EXPECT_EQ(q.waiting(), c.pulsado ? 0u : 1u) << c.botones[0];
    }
}
