// The scroll view: a move to an offset over a time that reports its end, the range its content
// gives, drags and the wheel, and touches kept inside its window.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/scroll_view.hpp"
#include "tests/unit/plataforma_nula.hpp"

namespace {

using namespace eng;

using prueba::NullPlatform;

// A window of 300 x 345 at (10, 45) onto five slots 72 high, their tops at 72 i - 25, and a
// 1-unit spacer 111 below the last top: the content ends at 447.
struct ScrollTest : ::testing::Test {
    NullPlatform platform;
    RecordingAudio audio;
    EstimatedFonts fonts;
    Engine engine{platform, audio, fonts, Assets{}, Viewport::fit(640, 960)};
    Node& view = newScrollView(engine.root(), 10, 45, 300, 345);
    int64_t frameNo = 0;

    ScrollTest() {
        for (int i = 1; i <= 5; ++i) {
            Node& slot = newRect(scrollContent(view), 150, 72.f * i - 25 + 36, 300, 72);
            slot.name = "slot" + std::to_string(i);
        }
        Node& spacer = newRect(scrollContent(view), 0, 72 * 5 - 25 + 111 + 0.5f, 1, 1);  // shows nothing: counts
        spacer.alpha = 0;
    }
    void advance(int ms) {
        const int64_t end = engine.now() + ms;
        while (frameTime(frameNo + 1) <= end) engine.frame(frameTime(++frameNo));
    }
    void drag(float fromY, float toY, float x = 160) {
        engine.touch(Phase::Began, x, fromY);
        engine.touch(Phase::Moved, x, (fromY + toY) / 2);
        engine.touch(Phase::Moved, x, toY);
        engine.touch(Phase::Ended, x, toY);
    }
};

TEST_F(ScrollTest, TheRangeEndsWithTheContentsBottomAtTheWindowsBottom) {
    EXPECT_FLOAT_EQ(scrollLimit(view), 447 - 345);
    EXPECT_FLOAT_EQ(scrollOffset(view), 0);
    scrollContent(view).removeChildren();
    newRect(scrollContent(view), 150, 50, 300, 100);
    EXPECT_FLOAT_EQ(scrollLimit(view), 0);  // it all fits
}

TEST_F(ScrollTest, AMoveTakesItsTimeAndReportsItsEndOnce) {
    int ended = 0;
    scrollTo(view, 72, 1000, [&] { ++ended; });
    advance(500);
    EXPECT_GT(scrollOffset(view), 0);
    EXPECT_LT(scrollOffset(view), 72);
    EXPECT_EQ(ended, 0);
    advance(600);
    EXPECT_FLOAT_EQ(scrollOffset(view), 72);
    EXPECT_FLOAT_EQ(scrollContent(view).y, -72);
    EXPECT_EQ(ended, 1);
    advance(1000);
    EXPECT_EQ(ended, 1);
}

TEST_F(ScrollTest, AMoveStopsAtTheEndsOfTheRange) {
    const struct {
        float asked, reached;
    } cases[] = {{-50, 0}, {0, 0}, {500, 102}, {102, 102}};
    for (auto c : cases) {
        bool ended = false;
        scrollTo(view, c.asked, 200, [&] { ended = true; });
        advance(300);
        EXPECT_FLOAT_EQ(scrollOffset(view), c.reached) << c.asked;
        EXPECT_TRUE(ended) << c.asked;
    }
}

TEST_F(ScrollTest, ANewerMoveADragOrTheWheelStopsAMoveAndItsEndIsNeverReported) {
    int first = 0, second = 0;
    scrollTo(view, 100, 1000, [&] { ++first; });
    advance(200);
    scrollTo(view, 10, 300, [&] { ++second; });
    advance(1500);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(scrollOffset(view), 10);

    int dragged = 0;
    scrollTo(view, 100, 1000, [&] { ++dragged; });
    advance(200);
    const float at = scrollOffset(view);
    engine.touch(Phase::Began, 160, 200);
    engine.touch(Phase::Ended, 160, 200);
    advance(1500);
    EXPECT_EQ(dragged, 0);
    EXPECT_FLOAT_EQ(scrollOffset(view), at);  // held where the finger caught it

    int wheeled = 0;
    scrollTo(view, 0, 1000, [&] { ++wheeled; });
    advance(100);
    engine.wheel(160, 200, -1);
    advance(1500);
    EXPECT_EQ(wheeled, 0);
}

TEST_F(ScrollTest, TheContentFollowsTheFingerWithinTheRange) {
    drag(300, 250);  // up by 50: further down the list
    EXPECT_FLOAT_EQ(scrollOffset(view), 50);
    drag(300, 280);
    EXPECT_FLOAT_EQ(scrollOffset(view), 70);
    drag(100, 380);  // far past the top
    EXPECT_FLOAT_EQ(scrollOffset(view), 0);
    drag(380, 50);  // far past the bottom
    EXPECT_FLOAT_EQ(scrollOffset(view), 102);
}

TEST_F(ScrollTest, TheWheelMovesByStepsWithinTheRange) {
    engine.wheel(160, 200, -1);  // towards the bottom
    EXPECT_FLOAT_EQ(scrollOffset(view), kWheelStep);
    engine.wheel(160, 200, -10);
    EXPECT_FLOAT_EQ(scrollOffset(view), 102);
    engine.wheel(160, 200, 1);
    EXPECT_FLOAT_EQ(scrollOffset(view), 102 - kWheelStep);
    engine.wheel(160, 30, 5);  // above the window: not over it
    EXPECT_FLOAT_EQ(scrollOffset(view), 102 - kWheelStep);
}

TEST_F(ScrollTest, OnlyWhatShowsInsideTheWindowTakesTouches) {
    // the fifth slot lies at 45 + 335 = 380 to 452 on the screen, past the window's bottom at 390
    int tapped = 0;
    Node& slot5 = *scrollContent(view).children()[4];
    slot5.onTouch = [&](Node&, const TouchEvent& e) {
        if (e.phase == Phase::Began) ++tapped;
        return true;
    };
    Node& under = newRect(engine.root(), 160, 420, 320, 40);  // beneath the view
    under.toBack();
    int underTapped = 0;
    under.onTouch = [&](Node&, const TouchEvent& e) {
        if (e.phase == Phase::Began) ++underTapped;
        return true;
    };
    engine.touch(Phase::Began, 160, 420);  // below the window: the slot's hidden part
    engine.touch(Phase::Ended, 160, 420);
    EXPECT_EQ(tapped, 0);
    EXPECT_EQ(underTapped, 1);
    engine.touch(Phase::Began, 160, 385);  // inside the window
    engine.touch(Phase::Ended, 160, 385);
    EXPECT_EQ(tapped, 1);
    // scrolled up into the window, the slot takes the tap where it now shows
    scrollTo(view, 102, 0);
    advance(40);
    engine.touch(Phase::Began, 160, 300);
    engine.touch(Phase::Ended, 160, 300);
    EXPECT_EQ(tapped, 2);
}

TEST_F(ScrollTest, ADragInAScaledWindowFollowsTheFingerInTheWindowsUnits) {
    Node& parent = newGroup(engine.root());
    parent.xScale = parent.yScale = 2;
    Node& big = newScrollView(parent, 0, 0, 100, 100);
    newRect(scrollContent(big), 50, 150, 100, 300);  // content 300 high: range 200
    drag(150, 50);  // 100 content units of the screen are 50 of the window
    EXPECT_FLOAT_EQ(scrollOffset(big), 50);
}

}  // namespace
