// Transitions: each step sets every running transition's properties from its eased progress.
#include "engine/tweens.hpp"

#include <algorithm>

#include "engine/node.hpp"

namespace eng {

float ease(Easing e, float t) {
    switch (e) {
    case Easing::Linear: return t;
    case Easing::InQuad: return t * t;
    case Easing::OutQuad: return t * (2 - t);
    case Easing::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Easing::OutBack: {
        const float s = 1.70158f, u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    }
    return t;
}

namespace {

// Each animatable property: where a transition keeps it and where the node keeps it, in the
// order of Props.
struct Campo {
    std::optional<float> Props::*prop;
    float Node::*node;
};
constexpr Campo kCampos[] = {
    {&Props::x, &Node::x},           {&Props::y, &Node::y},         {&Props::xScale, &Node::xScale},
    {&Props::yScale, &Node::yScale}, {&Props::rotation, &Node::rotation}, {&Props::alpha, &Node::alpha},
    {&Props::width, &Node::width},   {&Props::height, &Node::height},
};
constexpr int kAlpha = 5;
constexpr uint8_t bit(int i) { return uint8_t(1u << i); }

void set(Node& n, int i, float v) { n.*kCampos[i].node = i == kAlpha ? std::clamp(v, 0.f, 1.f) : v; }

// The properties given in `p`, as bits, with their values in `out`.
uint8_t unpack(const Props& p, float* out) {
    uint8_t has = 0;
    for (int i = 0; i < 8; ++i)
        if (const auto& v = p.*kCampos[i].prop) {
            has |= bit(i);
            out[i] = *v;
        }
    return has;
}

void read(const Node& n, uint8_t which, float* out) {
    for (int i = 0; i < 8; ++i)
        if (which & bit(i)) out[i] = n.*kCampos[i].node;
}

// The number of the lowest property in `bits`.
int lowest(uint8_t bits) { return __builtin_ctz(bits); }

}  // namespace

// One step of a running transition at progress k (eased: e), property by property. A property
// that no longer holds what this transition last wrote was set by someone else since (directly,
// or by a newer transition): that value wins, and this transition lets go of the property for
// the rest of its course; its timing and completion stay as they were. At the end each
// property lands exactly on its target.
void Tweens::advance(Tween& t, float k, float e) {
    Node& n = *t.node;
    for (uint8_t left = t.moving; left; left &= uint8_t(left - 1)) {
        const int i = lowest(left);
        const uint8_t b = bit(i);
        if ((t.written & b) && n.*kCampos[i].node != t.wrote[i]) {
            t.moving &= uint8_t(~b);
            t.written &= uint8_t(~b);
            continue;
        }
        if (k >= 1) {
            set(n, i, t.target[i]);
            continue;
        }
        set(n, i, t.start[i] + (t.target[i] - t.start[i]) * e);
        t.wrote[i] = n.*kCampos[i].node;
        t.written |= b;
    }
}

// The timing of a new transition, and its place on the node. One for a node already removed
// never runs.
TweenHandle Tweens::add(Tween& t, Node& node, const TweenOptions& o) {
    t.id = next_++;
    t.node = &node;
    ++node.transitions_;
    if (node.removed()) drop(t);
    t.begin = clock_ + std::max(o.delay, 0);
    t.time = std::max(o.time, 0);
    t.easing = o.easing;
    return t.id;
}

void Tweens::drop(Tween& t) {
    --t.node->transitions_;
    t.node = nullptr;
}

TweenHandle Tweens::to(Node& node, const Props& target, TweenOptions o) {
    Tween& t = tweens_.emplace_back();
    t.moving = unpack(target, t.target);
    t.written = 0;
    t.started = false;
    t.onComplete = std::move(o.onComplete);
    return add(t, node, o);
}

// The node takes the start values at once, and the transition has started: what it wrote is
// the start as the node holds it (an opacity kept within 0..1).
TweenHandle Tweens::from(Node& node, const Props& start, TweenOptions o) {
    Tween& t = tweens_.emplace_back();
    t.moving = unpack(start, t.start);
    read(node, t.moving, t.target);
    for (uint8_t left = t.moving; left; left &= uint8_t(left - 1)) {
        const int i = lowest(left);
        set(node, i, t.start[i]);
    }
    read(node, t.moving, t.wrote);
    t.written = t.moving;
    t.started = true;
    t.onComplete = std::move(o.onComplete);
    return add(t, node, o);
}

bool Tweens::cancel(TweenHandle h) {
    auto it = std::find_if(tweens_.begin(), tweens_.end(), [h](const Tween& t) { return t.id == h; });
    if (h == 0 || it == tweens_.end()) return false;
    if (it->node) drop(*it);  // erased at the next step; safe while a step is running
    return true;
}

void Tweens::cancelAll(const Node& node) {
    if (node.transitions_ == 0) return;
    for (auto& t : tweens_)
        if (t.node == &node) drop(t);
}

bool Tweens::running(TweenHandle h) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [h](const Tween& t) { return t.id == h && t.node; });
}

void Tweens::collectLeaving(std::vector<const Node*>& out) const {
    for (const Tween& t : tweens_)
        if (t.node && clock_ >= t.begin && (t.moving & bit(kAlpha)) && t.target[kAlpha] <= 0) out.push_back(t.node);
}

void Tweens::step() {
    const size_t n = tweens_.size();  // transitions started by completions wait for the next step
    for (size_t i = 0; i < n; ++i) {
        Tween& t = tweens_[i];
        if (!t.node) continue;  // cancelled, or its node was removed
        if (clock_ < t.begin) continue;
        if (!t.started) {
            read(*t.node, t.moving, t.start);
            t.started = true;
        }
        const float k = t.time > 0 ? std::min(1.f, float(clock_ - t.begin) / float(t.time)) : 1.f;
        advance(t, k, ease(t.easing, k));
        if (k >= 1) {
            drop(t);
            if (t.onComplete) done_.push_back(std::move(t.onComplete));
        }
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.node == nullptr; });
    for (size_t i = 0; i < done_.size(); ++i) {
        auto fn = std::move(done_[i]);
        fn();
    }
    done_.clear();
}

}  // namespace eng
