// Every node that draws leaves a mark: how it looks with its place and opacity on the screen,
// and the box of pixels it may touch. Two frames with the same nodes in the same order differ
// only in the boxes, old and new, of the marks that changed.
#include "engine/sdl/damage.hpp"

#include <algorithm>
#include <cmath>

#include "engine/sdl/looks.hpp"

namespace eng {

namespace {

constexpr int kBleed = 2;           // pixels a filtered edge may reach past its box
constexpr int kJoin = 16;           // boxes nearer than this are drawn as one
constexpr size_t kMostRects = 4;    // each is a pass over the tree
constexpr double kMostShare = 0.6;  // of the target; more is drawn whole
constexpr size_t kMostFronts = 4;   // kept layers in front of a change

long area(const SDL_Rect& r) { return long(r.w) * long(r.h); }

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

bool near(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x <= b.x + b.w + kJoin && b.x <= a.x + a.w + kJoin && a.y <= b.y + b.h + kJoin && b.y <= a.y + a.h + kJoin;
}

}  // namespace

bool Damage::look(const Node& root, const Viewport& vp, int width, int height, const Covers* covers) {
    covers_ = covers;
    now_.clear();
    partsNow_.clear();
    rects_.clear();
    changed_.clear();
    changedAt_.clear();
    unknown_ = false;
    const bool sameSize = width == width_ && height == height_;
    width_ = width;
    height_ = height;
    walk(root, {vp.scale, 0, 0, vp.scale, vp.offsetX, vp.offsetY}, 1);
    bool partial = !before_.empty() && sameSize && !unknown_;
    if (partial && tile_ > 0) {
        compareAround();
    } else {
        partial = partial && now_.size() == before_.size();
        for (size_t i = 0; partial && i < now_.size(); ++i) {
            const Mark &a = before_[i], &b = now_[i];
            if (a.node != b.node) {
                partial = false;
            } else if (a.looks != b.looks || !SDL_RectEquals(&a.box, &b.box)) {
                add(a.box);
                add(b.box);
            }
        }
    }
    before_.swap(now_);
    partsBefore_.swap(partsNow_);
    if (!partial) {
        rects_.clear();
        return false;
    }
    if (tile_ > 0)
        gatherTiles(nullptr, 0);
    else
        merge();
    long total = 0;
    for (const SDL_Rect& r : rects_) total += area(r);
    if (double(total) > kMostShare * double(width) * double(height)) {
        rects_.clear();
        return false;
    }
    return true;
}

// Nodes that came or went (a glint, a pop-up) between the same nodes before and after them:
// the marks that match from the front and from the back are compared one by one, and every
// mark in between, before and now, is damage.
void Damage::compareAround() {
    const size_t most = std::min(before_.size(), now_.size());
    size_t front = 0, back = 0;
    while (front < most && before_[front].node == now_[front].node) ++front;
    while (back < most - front && before_[before_.size() - 1 - back].node == now_[now_.size() - 1 - back].node) ++back;
    auto pair = [this](const Mark& a, const Mark& b, size_t at) {
        if (a.looks != b.looks || !SDL_RectEquals(&a.box, &b.box)) {
            addMark(a, partsBefore_, uint32_t(at));
            addMark(b, partsNow_, uint32_t(at));
        }
    };
    for (size_t i = 0; i < front; ++i) pair(before_[i], now_[i], i);
    for (size_t i = 1; i <= back; ++i) pair(before_[before_.size() - i], now_[now_.size() - i], now_.size() - i);
    for (size_t i = front; i < before_.size() - back; ++i) addMark(before_[i], partsBefore_, kNowhere);
    for (size_t i = front; i < now_.size() - back; ++i) addMark(now_[i], partsNow_, kNowhere);
}

void Damage::addMark(const Mark& m, const std::vector<SDL_Rect>& parts, uint32_t at) {
    if (!m.parts) {
        add(m.box, at);
        return;
    }
    for (uint32_t i = 0; i < m.parts; ++i) add(parts[m.first + i], at);
}

// The same walk as the drawing's: hidden or transparent nodes hide what they hold.
void Damage::walk(const Node& n, const Affine& parent, float parentAlpha) {
    if (!n.visible) return;
    const float alpha = parentAlpha * std::clamp(n.alpha, 0.f, 1.f);
    if (alpha <= 0) return;
    const Affine t = parent * n.localTransform();
    if (n.kind() != Kind::Group) {
        Looks l;
        l.own(n);
        for (float f : {t.a, t.b, t.c, t.d, t.tx, t.ty, alpha}) l.mix(f);
        Mark m{&n, l.h, box(n, t)};
        if (covers_ && (n.kind() == Kind::Image || n.kind() == Kind::Frames) && m.box.w > 0)
            if (const std::vector<SDL_FRect>* cover = covers_->coverShown(n)) {
                const Vec2 s = n.contentSize();
                m.first = uint32_t(partsNow_.size());
                for (const SDL_FRect& p : *cover) {
                    const SDL_Rect r = pixels(t, p.x * s.x, p.y * s.y, (p.x + p.w) * s.x, (p.y + p.h) * s.y);
                    if (r.w > 0 && r.h > 0) partsNow_.push_back(r);
                }
                m.parts = uint32_t(partsNow_.size()) - m.first;
                if (!m.parts) m.box = {0, 0, 0, 0};  // it shows nothing
            }
        now_.push_back(m);
    }
    for (const auto& c : n.children()) walk(*c, t, alpha);
}

SDL_Rect Damage::box(const Node& n, const Affine& t) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0, reach = 0;
    switch (n.kind()) {
        case Kind::Polygon:
        case Kind::Line:
            if (n.points.empty()) return {0, 0, 0, 0};
            x0 = x1 = n.points[0].x;
            y0 = y1 = n.points[0].y;
            for (Vec2 p : n.points) {
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            reach = std::max(n.strokeWidth, n.lineWidth);
            break;
        default: {
            const Vec2 s = n.contentSize();
            if (n.kind() == Kind::Text && (s.x <= 0 || s.y <= 0) && !n.text.empty()) unknown_ = true;
            x1 = s.x;
            y1 = s.y;
            reach = n.strokeWidth;
        }
    }
    return pixels(t, x0 - reach, y0 - reach, x1 + reach, y1 + reach);
}

// The pixels a rectangle of the node's own coordinates may touch, on the target.
SDL_Rect Damage::pixels(const Affine& t, float x0, float y0, float x1, float y1) const {
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (Vec2 p : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}}) {
        const Vec2 q = t.apply(p);
        left = std::min(left, q.x), top = std::min(top, q.y), right = std::max(right, q.x), bottom = std::max(bottom, q.y);
    }
    if (!(left < right + 1) || !(top < bottom + 1)) return {0, 0, 0, 0};  // nothing, or not a number
    const SDL_Rect whole{0, 0, width_, height_};
    const float big = float(1 << 20);
    const SDL_Rect r{int(std::floor(std::clamp(left, -big, big))) - kBleed, int(std::floor(std::clamp(top, -big, big))) - kBleed,
                     int(std::ceil(std::clamp(right - left, 0.f, big))) + 2 * kBleed + 1,
                     int(std::ceil(std::clamp(bottom - top, 0.f, big))) + 2 * kBleed + 1};
    SDL_Rect on;
    if (!SDL_IntersectRect(&r, &whole, &on)) return {0, 0, 0, 0};
    return on;
}

void Damage::add(const SDL_Rect& r, uint32_t at) {
    if (r.w <= 0 || r.h <= 0) return;
    if (tile_ <= 0) {
        rects_.push_back(r);
        return;
    }
    changed_.push_back(r);
    changedAt_.push_back(at);
}

// Boxes that touch or nearly do become one; then, while there are too many, the two whose
// union wastes the least.
void Damage::merge() {
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects_.size() && !joined; ++i)
            for (size_t j = i + 1; j < rects_.size() && !joined; ++j)
                if (near(rects_[i], rects_[j])) {
                    rects_[i] = unite(rects_[i], rects_[j]);
                    rects_.erase(rects_.begin() + long(j));
                    joined = true;
                }
    }
    while (rects_.size() > kMostRects) {
        size_t bi = 0, bj = 1;
        long best = -1;
        for (size_t i = 0; i < rects_.size(); ++i)
            for (size_t j = i + 1; j < rects_.size(); ++j) {
                const long waste = area(unite(rects_[i], rects_[j])) - area(rects_[i]) - area(rects_[j]);
                if (best < 0 || waste < best) best = waste, bi = i, bj = j;
            }
        rects_[bi] = unite(rects_[bi], rects_[bj]);
        rects_.erase(rects_.begin() + long(bj));
    }
}

}  // namespace eng

namespace eng {

void Damage::hideBehind(const Front* fronts, size_t count) {
    if (tile_ > 0 && !rects_.empty() && count > 0) gatherTiles(fronts, count);
}

// Every tile a changed box touches, but those where a front drawn after the change is opaque;
// runs of them along each row, and a run with the same columns as one in the row above it
// joins that rectangle. The rectangles never overlap.
void Damage::gatherTiles(const Front* fronts, size_t count) {
    const int cols = (width_ + tile_ - 1) / tile_, rows = (height_ + tile_ - 1) / tile_;
    const size_t tiles = size_t(cols) * size_t(rows);
    tiles_.assign(tiles, 0);
    for (size_t i = 0; i < changed_.size(); ++i) {
        const SDL_Rect& r = changed_[i];
        // the fronts in front of this change
        const std::vector<uint8_t>* over[kMostFronts];
        size_t n = 0;
        for (size_t f = 0; f < count && n < kMostFronts; ++f)
            if (changedAt_[i] != kNowhere && fronts[f].from > changedAt_[i] && fronts[f].opaque->size() == tiles)
                over[n++] = fronts[f].opaque;
        for (int ty = r.y / tile_; ty <= (r.y + r.h - 1) / tile_ && ty < rows; ++ty)
            for (int tx = r.x / tile_; tx <= (r.x + r.w - 1) / tile_ && tx < cols; ++tx) {
                const size_t t = size_t(ty * cols + tx);
                bool hidden = false;
                for (size_t f = 0; f < n && !hidden; ++f) hidden = (*over[f])[t] != 0;
                if (!hidden) tiles_[t] = 1;
            }
    }
    rects_.clear();
    above_.clear();
    for (int ty = 0; ty < rows; ++ty) {
        spans_.clear();
        const uint8_t* row = &tiles_[size_t(ty * cols)];
        for (int c = 0; c < cols;) {
            if (!row[c]) {
                ++c;
                continue;
            }
            const int c0 = c;
            while (c < cols && row[c]) ++c;
            const int y = ty * tile_, h = std::min(tile_, height_ - y);
            const int x = c0 * tile_, w = std::min(c * tile_, width_) - x;
            size_t at = rects_.size();
            for (const Span& s : above_)
                if (s.c0 == c0 && s.c1 == c) at = s.rect;
            if (at < rects_.size())
                rects_[at].h += h;
            else
                rects_.push_back({x, y, w, h});
            spans_.push_back({c0, c, at});
        }
        above_.swap(spans_);
    }
}

}  // namespace eng
