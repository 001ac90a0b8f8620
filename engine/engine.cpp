// The engine's frame, touch delivery and the release of removed nodes.
#include "engine/engine.hpp"

#include <algorithm>

namespace eng {

Viewport Viewport::fit(int pw, int ph, float cw, float ch) {
    Viewport v;
    v.contentWidth = cw;
    v.contentHeight = ch;
    if (pw <= 0 || ph <= 0) return v;
    v.scale = std::min(float(pw) / cw, float(ph) / ch);
    v.offsetX = (float(pw) - cw * v.scale) / 2;  // centred across
    v.offsetY = 0;                                 // aligned to the top
    v.visibleWidth = float(pw) / v.scale;
    v.visibleHeight = float(ph) / v.scale;
    v.screenOriginX = -v.offsetX / v.scale;
    return v;
}

Engine::Engine(Platform& platform, Audio& audio, Fonts& fonts, Assets assets, Viewport viewport, Services* services)
    : platform_(platform),
      noServices_(services ? nullptr : std::make_unique<NoServices>()),
      services_(services ? services : noServices_.get()),
      audio_(audio), fonts_(fonts), assets_(std::move(assets)), viewport_(viewport),
      timers_(clock_), tweens_(clock_), root_(std::make_unique<Node>(Kind::Group)) {
    root_->setEngine(this);
    root_->name = "stage";
    targets_.reserve(64);
    leaving_.reserve(64);
}

Engine::~Engine() {
    graveyard_.clear();
    root_.reset();
}

void Engine::frame(int64_t clockMs) {
    clock_ = std::max(clock_, clockMs);
    services_->deliver();
    timers_.fire();
    tweens_.step();
    graveyard_.clear();  // removed nodes are released here, after every handler of the frame
}

// A removed node and everything inside it stop moving now, though they are released only at
// the end of the frame.
void Engine::retire(std::unique_ptr<Node> node) {
    for (Node* f = focus_; f; f = f->parent())
        if (f == node.get()) { focus_ = nullptr; break; }
    stopTransitions(*node);
    graveyard_.push_back(std::move(node));
}

void Engine::stopTransitions(const Node& node) {
    tweens_.cancelAll(node);
    for (const auto& c : node.children()) stopTransitions(*c);
}

void Engine::forget(const Node& node) {
    tweens_.cancelAll(node);
    timers_.forgetOwner(&node);
    if (focus_ == &node) focus_ = nullptr;
}

namespace {
bool contains(const Node& n, const Affine& toContent, Vec2 p) {
    const Vec2 local = toContent.inverse().apply(p);
    const Vec2 s = n.contentSize();
    if (n.kind() == Kind::Line) {
        // a line is touched within half its width of a segment
        for (size_t i = 1; i < n.points.size(); ++i) {
            const Vec2 a = n.points[i - 1], b = n.points[i];
            const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
            float t = len2 > 0 ? ((local.x - a.x) * dx + (local.y - a.y) * dy) / len2 : 0;
            t = std::clamp(t, 0.f, 1.f);
            const float ex = a.x + t * dx - local.x, ey = a.y + t * dy - local.y;
            if (ex * ex + ey * ey <= n.lineWidth * n.lineWidth / 4) return true;
        }
        return false;
    }
    return local.x >= 0 && local.y >= 0 && local.x <= s.x && local.y <= s.y;
}
}  // namespace

// What is fading out takes no touch. Sorted: a board's squares fading away at the end of a
// level are a couple of hundred, looked up for every node under the finger.
void Engine::gatherLeaving() {
    leaving_.clear();
    tweens_.collectLeaving(leaving_);
    std::sort(leaving_.begin(), leaving_.end(), std::less<>{});
}

bool Engine::isLeaving(const Node& node) const {
    return !leaving_.empty() && std::binary_search(leaving_.begin(), leaving_.end(), &node, std::less<>{});
}

// Front to back: a group's children from the last, then the group itself. A group is "hit"
// when one of its touchable descendants is under the point. Each node's transform is its
// parent's times its own, made once on the way down (a tap was spending most of its time
// walking up from every node to the root).
// A clipping group's children are touched inside its box only. `wheel` collects the nodes that
// hear the mouse wheel instead of touches. A leaf that neither listens nor lies under a group
// that listens changes nothing, and is not measured (texts measure their lines).
void Engine::collectTouchTargets(Node& node, const Affine& parentToContent, Vec2 p, bool ancestorListens,
                                 bool wheel, std::vector<Node*>& out, bool& hit) {
    hit = false;
    const bool selfShown = node.visible && node.alpha > 0;
    const bool listens = wheel ? bool(node.onWheel) : bool(node.onTouch);
    if (node.kind() != Kind::Group) {
        if (!(selfShown || node.hitTestable) || !(listens || ancestorListens) || isLeaving(node)) return;
        if (!contains(node, parentToContent * node.localTransform(), p)) return;
        hit = true;
        if (listens) out.push_back(&node);
        return;
    }
    if (!selfShown || isLeaving(node)) return;  // a hidden or transparent group takes nothing
    const Affine toContent = parentToContent * node.localTransform();
    if (node.clip) {
        const Vec2 local = toContent.inverse().apply(p);
        if (local.x < 0 || local.y < 0 || local.x > node.width || local.y > node.height) return;
    }
    const bool childrenUnderListener = ancestorListens || listens;
    const auto& kids = node.children();
    for (size_t i = kids.size(); i-- > 0;) {
        Node& kid = *kids[i];
        // the common case, a leaf nobody listens to, without a call
        if (!childrenUnderListener && kid.kind() != Kind::Group && !(wheel ? bool(kid.onWheel) : bool(kid.onTouch)))
            continue;
        bool childHit = false;
        collectTouchTargets(kid, toContent, p, childrenUnderListener, wheel, out, childHit);
        hit = hit || childHit;
    }
    if (hit && listens) out.push_back(&node);
}

void Engine::wheel(float x, float y, float lines) {
    targets_.clear();
    gatherLeaving();
    bool hit = false;
    collectTouchTargets(*root_, Affine{}, {x, y}, false, true, targets_, hit);
    for (Node* n : targets_) {
        if (n->removed() || !n->onWheel) continue;
        auto handler = n->onWheel;
        if (handler(*n, lines)) break;
    }
    graveyard_.clear();
}

Node* Engine::touchTargetAt(float x, float y) {
    targets_.clear();
    gatherLeaving();
    bool hit = false;
    collectTouchTargets(*root_, Affine{}, {x, y}, false, false, targets_, hit);
    for (Node* n : targets_)
        if (!n->removed() && n->onTouch) return n;
    return nullptr;
}

void Engine::touch(Phase phase, float x, float y) {
    current_.phase = phase;
    current_.x = x;
    current_.y = y;
    if (phase == Phase::Began) {
        current_.xStart = x;
        current_.yStart = y;
        focus_ = nullptr;
    }
    if (focus_ && phase != Phase::Began) {
        Node* f = focus_;
        if (phase == Phase::Ended || phase == Phase::Cancelled) focus_ = nullptr;
        if (!f->removed() && f->onTouch) {
            TouchHandler handler = f->onTouch;  // the handler may replace itself
            handler(*f, current_);
        }
        graveyard_.clear();
        return;
    }
    targets_.clear();
    gatherLeaving();
    bool hit = false;
    collectTouchTargets(*root_, Affine{}, {x, y}, false, false, targets_, hit);
    for (Node* n : targets_) {
        if (n->removed() || !n->onTouch) continue;  // removed by a handler before it
        TouchHandler handler = n->onTouch;
        if (handler(*n, current_)) break;
    }
    graveyard_.clear();
}

}  // namespace eng
