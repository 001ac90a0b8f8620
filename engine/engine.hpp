// The engine: one clock in milliseconds, the scene, timers, transitions, touch delivery, and
// the services of the platform. A frame hands over the services' answers, fires due timers,
// steps transitions, then releases what was removed; drawing is the backend's. Touches and
// system events come between frames.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets.hpp"
#include "engine/audio.hpp"
#include "engine/fonts.hpp"
#include "engine/keys.hpp"
#include "engine/node.hpp"
#include "engine/platform.hpp"
#include "engine/services.hpp"
#include "engine/timers.hpp"
#include "engine/touch.hpp"
#include "engine/tweens.hpp"

namespace eng {

// The app's frame rate: frame n runs at `frameTime(n)` ms of the clock, in the window, in the
// simulator and in every test alike.
inline constexpr int kFramesPerSecond = 30;
inline constexpr int64_t frameTime(int64_t n) { return n * 1000 / kFramesPerSecond; }
// The number of the first frame due after `ms`.
inline constexpr int64_t frameAfter(int64_t ms) {
    int64_t n = ms * kFramesPerSecond / 1000;
    while (frameTime(n) <= ms) ++n;
    return n;
}

enum class SystemEvent { ApplicationStart, ApplicationSuspend, ApplicationResume, ApplicationExit };

// How the 320-wide content area sits in the window: letterboxed, aligned to the top.
struct Viewport {
    float scale = 2;              // pixels per content unit
    float offsetX = 0, offsetY = 0;  // pixels of the content origin
    float contentWidth = 320, contentHeight = 480;  // the logical content area
    float visibleWidth = 320, visibleHeight = 480;   // content units the window shows
    float screenOriginX = 0;      // content x of the window's left edge (negative when wider)

    static Viewport fit(int pixelWidth, int pixelHeight, float contentWidth = 320, float contentHeight = 480);
    Vec2 toContent(float px, float py) const { return {(px - offsetX) / scale, (py - offsetY) / scale}; }
};

class Engine {
public:
    // Without services the device has none (`NoServices`).
    Engine(Platform& platform, Audio& audio, Fonts& fonts, Assets assets, Viewport viewport,
           Services* services = nullptr);
    ~Engine();

    int64_t now() const { return clock_; }
    // Runs one frame at the given clock time (never earlier than now).
    void frame(int64_t clockMs);

    Node& root() { return *root_; }
    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }
    Audio& audio() { return audio_; }
    Fonts& fonts() { return fonts_; }
    Platform& platform() { return platform_; }
    Services& services() { return *services_; }
    Assets& assets() { return assets_; }
    const Viewport& viewport() const { return viewport_; }
    void setViewport(const Viewport& v) { viewport_ = v; }

    // Delivers a touch phase at content coordinates: to the focused node if one holds the
    // touch, else to the topmost touchable object under the point, passed down until claimed.
    // Whatever is fading out (a screen or board that is leaving) takes no touch, nor does
    // anything inside it.
    void touch(Phase phase, float x, float y);
    // The mouse wheel at content coordinates, `lines` up (positive) or down: to the topmost
    // node under the point that listens to it (Node::onWheel), passed down until claimed.
    void wheel(float x, float y, float lines);
    // Keeps the moved and ended phases of the current touch for this node (nullptr releases).
    void setFocus(Node* node) { focus_ = node; }

    // Transitions, shortened.
    TweenHandle to(Node& n, const Props& p, TweenOptions o = {}) { return tweens_.to(n, p, std::move(o)); }
    TweenHandle from(Node& n, const Props& p, TweenOptions o = {}) { return tweens_.from(n, p, std::move(o)); }

    // The game listens here for system events and the keys a desktop player expects.
    std::function<void(SystemEvent)> onSystemEvent;
    std::function<void(Key)> onKey;
    // The mouse moved: whatever the keys were pointing at gives way to the pointer.
    std::function<void()> onPointerMoved;
    void systemEvent(SystemEvent e) { if (onSystemEvent) onSystemEvent(e); }
    void key(Key k) { if (onKey) onKey(k); }
    void pointerMoved() { if (onPointerMoved) onPointerMoved(); }

    // The object a touch at this content point would be offered to first (nullptr: none).
    Node* touchTargetAt(float x, float y);

    // Called by Node; the game has no need of these.
    void retire(std::unique_ptr<Node> node);
    void forget(const Node& node);

    size_t nodesAwaitingRelease() const { return graveyard_.size(); }

private:
    void gatherLeaving();
    void stopTransitions(const Node& node);
    bool isLeaving(const Node& node) const;
    void collectTouchTargets(Node& node, const Affine& parentToContent, Vec2 p, bool ancestorListens, bool wheel,
                             std::vector<Node*>& out, bool& hit);

    Platform& platform_;
    std::unique_ptr<NoServices> noServices_;
    Services* services_;
    Audio& audio_;
    Fonts& fonts_;
    Assets assets_;
    Viewport viewport_;
    int64_t clock_ = 0;
    Timers timers_;
    Tweens tweens_;
    std::unique_ptr<Node> root_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::vector<Node*> targets_;         // scratch for touch delivery
    std::vector<const Node*> leaving_;  // scratch: what is fading out at this touch
    Node* focus_ = nullptr;
    TouchEvent current_;
};

}  // namespace eng
