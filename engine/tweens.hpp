// Transitions: animate node properties to (or from) values over a duration after a delay.
// Time keeping (step) is split from shape (easing of t in 0..1). Default length 500 ms, linear.
// A transition whose node is removed stops silently (the engine cancels it with the node);
// completion calls run after the step.
// A value set on a node while a transition of that property runs wins: the transition leaves
// the property alone from then on (so does an older transition of it when a newer one starts).
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace eng {

class Node;

enum class Easing { Linear, InQuad, OutQuad, InOutQuad, OutBack };

struct Props {
    std::optional<float> x, y, xScale, yScale, rotation, alpha, width, height;
};

struct TweenOptions {
    int time = 500;   // ms
    int delay = 0;    // ms
    Easing easing = Easing::Linear;
    std::function<void()> onComplete;
};

using TweenHandle = uint32_t;  // 0 is "none"

class Tweens {
public:
    explicit Tweens(const int64_t& clock) : clock_(clock) { tweens_.reserve(256); done_.reserve(64); }

    // To the given values. The start values are read when the delay ends.
    TweenHandle to(Node& node, const Props& target, TweenOptions options = {});
    // From the given values (set at once) back to the node's current ones.
    TweenHandle from(Node& node, const Props& start, TweenOptions options = {});

    bool cancel(TweenHandle h);
    void cancelAll(const Node& node);
    bool running(TweenHandle h) const;
    // Adds to `out` each node that is fading out: a started transition takes its opacity to 0.
    void collectLeaving(std::vector<const Node*>& out) const;
    size_t count() const { return tweens_.size(); }

    void step();  // called by the engine once a frame

private:
    // The eight properties by number (the order of Props); a bit per property says which of
    // them a transition still drives and which hold what it last wrote.
    static constexpr int kProps = 8;
    struct Tween {
        TweenHandle id;
        Node* node;
        float start[kProps], target[kProps];
        float wrote[kProps];  // what this transition last wrote, to notice a value set since
        uint8_t moving;       // the properties it drives: a target (and, once started, a start)
        uint8_t written;      // the properties whose `wrote` holds a value
        int64_t begin;        // clock time the animation starts (after the delay)
        int time;
        Easing easing;
        bool started;
        std::function<void()> onComplete;
    };
    static void advance(Tween& t, float k, float e);
    TweenHandle add(Tween& t, Node& node, const TweenOptions& o);
    static void drop(Tween& t);

    const int64_t& clock_;
    TweenHandle next_ = 1;
    std::vector<Tween> tweens_;
    std::vector<std::function<void()>> done_;  // completions of this step
};

float ease(Easing e, float t);

}  // namespace eng
