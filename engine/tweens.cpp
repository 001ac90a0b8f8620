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

// Each animatable property: where a transition keeps it and where the node keeps it.
struct Campo {
    std::optional<float> Props::*prop;
    float Node::*node;
};
constexpr Campo kCampos[] = {
    {&Props::x, &Node::x},           {&Props::y, &Node::y},         {&Props::xScale, &Node::xScale},
    {&Props::yScale, &Node::yScale}, {&Props::rotation, &Node::rotation}, {&Props::alpha, &Node::alpha},
    {&Props::width, &Node::width},   {&Props::height, &Node::height},
};

void set(Node& n, const Campo& c, float v) { n.*c.node = c.node == &Node::alpha ? std::clamp(v, 0.f, 1.f) : v; }

Props read(const Node& n, const Props& like) {
    Props p;
    for (const Campo& c : kCampos)
        if (like.*c.prop) p.*c.prop = n.*c.node;
    return p;
}

void write(Node& n, const Props& p) {
    for (const Campo& c : kCampos)
        if (p.*c.prop) set(n, c, *(p.*c.prop));
}

// One step of a running transition at progress k (eased: e), property by property. A property
// that no longer holds what this transition last wrote was set by someone else since (directly,
// or by a newer transition): that value wins, and this transition lets go of the property for
// the rest of its course; its timing and completion stay as they were. At the end each
// property lands exactly on its target.
void advance(Node& n, Props& start, Props& target, Props& wrote, float k, float e) {
    for (const Campo& c : kCampos) {
        std::optional<float>& s = start.*c.prop;
        std::optional<float>& g = target.*c.prop;
        std::optional<float>& w = wrote.*c.prop;
        if (w && n.*c.node != *w) {
            s.reset();
            g.reset();
        }
        if (!g) {
            w.reset();
            continue;
        }
        if (k >= 1) {
            set(n, c, *g);
            continue;
        }
        if (s) set(n, c, *s + (*g - *s) * e);
        w = n.*c.node;
    }
}

}  // namespace

TweenHandle Tweens::to(Node& node, const Props& target, TweenOptions o) {
    const TweenHandle id = next_++;
    tweens_.push_back(Tween{id, &node, {}, target, {}, clock_ + std::max(o.delay, 0), std::max(o.time, 0),
                            o.easing, false, false, std::move(o.onComplete)});
    return id;
}

TweenHandle Tweens::from(Node& node, const Props& start, TweenOptions o) {
    const TweenHandle id = next_++;
    Props target = read(node, start);
    write(node, start);
    tweens_.push_back(Tween{id, &node, start, target, read(node, start), clock_ + std::max(o.delay, 0),
                            std::max(o.time, 0), o.easing, true, true, std::move(o.onComplete)});
    return id;
}

bool Tweens::cancel(TweenHandle h) {
    auto it = std::find_if(tweens_.begin(), tweens_.end(), [h](const Tween& t) { return t.id == h; });
    if (h == 0 || it == tweens_.end()) return false;
    it->node = nullptr;  // dropped at the next step; safe while a step is running
    return true;
}

void Tweens::cancelAll(const Node& node) {
    for (auto& t : tweens_)
        if (t.node == &node) t.node = nullptr;
}

bool Tweens::running(TweenHandle h) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [h](const Tween& t) { return t.id == h && t.node; });
}

void Tweens::collectLeaving(std::vector<const Node*>& out) const {
    for (const Tween& t : tweens_)
        if (t.node && clock_ >= t.begin && t.target.alpha && *t.target.alpha <= 0) out.push_back(t.node);
}

void Tweens::step() {
    const size_t n = tweens_.size();  // transitions started by completions wait for the next step
    for (size_t i = 0; i < n; ++i) {
        Tween& t = tweens_[i];
        if (!t.node) continue;
        if (t.node->removed()) { t.node = nullptr; continue; }
        if (clock_ < t.begin) continue;
        if (!t.started) {
            t.start = read(*t.node, t.target);
            t.started = true;
        }
        const float k = t.time > 0 ? std::min(1.f, float(clock_ - t.begin) / float(t.time)) : 1.f;
        advance(*t.node, t.start, t.target, t.wrote, k, ease(t.easing, k));
        if (k >= 1) {
            t.node = nullptr;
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
