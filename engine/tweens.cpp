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

Props read(const Node& n, const Props& like) {
    Props p;
    if (like.x) p.x = n.x;
    if (like.y) p.y = n.y;
    if (like.xScale) p.xScale = n.xScale;
    if (like.yScale) p.yScale = n.yScale;
    if (like.rotation) p.rotation = n.rotation;
    if (like.alpha) p.alpha = n.alpha;
    if (like.width) p.width = n.width;
    if (like.height) p.height = n.height;
    return p;
}

void write(Node& n, const Props& p) {
    if (p.x) n.x = *p.x;
    if (p.y) n.y = *p.y;
    if (p.xScale) n.xScale = *p.xScale;
    if (p.yScale) n.yScale = *p.yScale;
    if (p.rotation) n.rotation = *p.rotation;
    if (p.alpha) n.alpha = std::clamp(*p.alpha, 0.f, 1.f);
    if (p.width) n.width = *p.width;
    if (p.height) n.height = *p.height;
}

void blend(Node& n, const Props& a, const Props& b, float k) {
    auto mix = [k](const std::optional<float>& from, const std::optional<float>& to, float& out) {
        if (from && to) out = *from + (*to - *from) * k;
    };
    mix(a.x, b.x, n.x);
    mix(a.y, b.y, n.y);
    mix(a.xScale, b.xScale, n.xScale);
    mix(a.yScale, b.yScale, n.yScale);
    mix(a.rotation, b.rotation, n.rotation);
    float alpha = n.alpha;
    mix(a.alpha, b.alpha, alpha);
    n.alpha = std::clamp(alpha, 0.f, 1.f);
    mix(a.width, b.width, n.width);
    mix(a.height, b.height, n.height);
}

}  // namespace

TweenHandle Tweens::to(Node& node, const Props& target, TweenOptions o) {
    const TweenHandle id = next_++;
    tweens_.push_back(Tween{id, &node, {}, target, clock_ + std::max(o.delay, 0), std::max(o.time, 0), o.easing,
                            false, false, std::move(o.onComplete)});
    return id;
}

TweenHandle Tweens::from(Node& node, const Props& start, TweenOptions o) {
    const TweenHandle id = next_++;
    Props target = read(node, start);
    write(node, start);
    tweens_.push_back(Tween{id, &node, start, target, clock_ + std::max(o.delay, 0), std::max(o.time, 0), o.easing,
                            true, true, std::move(o.onComplete)});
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
        blend(*t.node, t.start, t.target, ease(t.easing, k));
        if (k >= 1) {
            write(*t.node, t.target);  // land exactly on the target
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
