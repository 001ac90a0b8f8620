// The scene walk and the geometry of each kind of node.
#include "engine/sdl/scene_renderer.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <future>

#include "engine/sdl/cover.hpp"
#include "engine/sdl/looks.hpp"
#include "engine/sdl/made_pictures.hpp"
#include "engine/sdl/shapes.hpp"
#include "engine/sdl/startup_trace.hpp"
#include "engine/sdl/warm_up.hpp"

namespace eng {

namespace {

// A text not drawn for this many frames gives its picture back (a clock's old seconds, the
// texts of a closed screen); it is drawn again if it comes back.
constexpr uint64_t kTextKeepFrames = 150;
// So does a picture (the menu's scenery during a run, a closed screen's frame): decoded and at
// its drawn sizes it is a few megabytes a screen.
constexpr uint64_t kPictureKeepFrames = 150;
constexpr uint64_t kSweepEveryFrames = 90;
// A picture drawn for so long at sizes all made already gives its decoded pixels back.
constexpr uint64_t kSettledFrames = 60;
// Smaller pictures keep their pixels: an effect's glints and glows are drawn at new sizes
// each time they show, and the large ones (the sky, the flag, the rainbow) hold the memory.
constexpr size_t kGivesBackFromBytes = size_t(512) << 10;
constexpr uint64_t kWarmUpFromFrame = 10;
// Pictures scaled to their drawn sizes, on the software renderer: a screen's pictures cover
// the window a few times over, so the budget follows the window, from a floor to a ceiling.
// The menu at 1152 x 1728 draws some 55 MB: a budget below what a screen draws evicts, each
// frame, sizes about to be drawn, and they are all scaled again. (What counts as a large
// picture stays measured against the old ceiling, kSizedBudget.)
constexpr size_t kSizedBudget = size_t(48) << 20;
constexpr size_t kLeastSizedBudget = size_t(24) << 20;
constexpr size_t kMostSizedBudget = size_t(64) << 20;
constexpr size_t kSizedBudgetWindows = 12;

const std::vector<SDL_FRect> kWhole{{0, 0, 1, 1}};

// Unturned (perhaps mirrored): drawn as a block of pixels.
// A turn of a whole circle or half of one leaves sines a little off zero: under a hundredth of
// a pixel across the window counts as none.
bool upright(const Affine& t) {
    const float most = std::max(std::fabs(t.a), std::fabs(t.d)) * 1e-5f;
    return std::fabs(t.b) <= most && std::fabs(t.c) <= most && t.a != 0 && t.d != 0;
}

SDL_Rect pixelsOf(const Affine& t, Vec2 size) {
    int x0 = int(std::lround(t.tx)), y0 = int(std::lround(t.ty));
    int x1 = int(std::lround(t.tx + t.a * size.x)), y1 = int(std::lround(t.ty + t.d * size.y));
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Pixels as the blits draw them: 32 bits with alpha, in the order the window's surface has.
SDL_Surface* forBlits(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

uint32_t bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// Pixels per unit of the node's own coordinates, for choosing how finely to draw curves.
float pixelsPerUnit(const Affine& t) { return std::sqrt(std::fabs(t.a * t.d - t.b * t.c)); }

float variantFor(float scale) { return scale >= 4 ? 4.f : scale >= 2 ? 2.f : 1.f; }

}  // namespace

size_t SceneRenderer::TextHash::operator()(const TextKeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    for (uint32_t v : {bits(k.size), bits(k.wrap), bits(k.scale), uint32_t(k.align)})
        h ^= size_t(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

bool SceneRenderer::TextEqual::operator()(const TextKeyView& a, const TextKeyView& b) const {
    return a.size == b.size && a.wrap == b.wrap && a.scale == b.scale && a.align == b.align && a.text == b.text;
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Assets& assets, TextRasterizer* text)
    : renderer_(renderer), assets_(assets), text_(text), sized_(renderer, kSizedBudget), tinted_(renderer), blender_(renderer), layers_(renderer) {
    vertices_.reserve(4096);
    indices_.reserve(8192);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    warming_ = !software_;  // the software renderer compiles nothing
    blits_ = software_;
    clipped_.reserve(4096);
    clippedIndices_.reserve(8192);
    polygon_.reserve(16);
    scratch_.reserve(16);
}

SceneRenderer::~SceneRenderer() {
    takeDecoded(true);
    for (auto& [name, p] : pictures_) release(p);
    for (auto& [key, t] : texts_) releaseText(t);
}

void SceneRenderer::release(Picture& p) {
    if (p.texture) SDL_DestroyTexture(p.texture);
    if (p.kept) sized_.forget(&p);
    SDL_FreeSurface(p.surface);
    p.texture = nullptr;
    p.surface = nullptr;
    p.kept = false;
}

void SceneRenderer::releaseText(TextPicture& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    if (t.surface) {
        sized_.forget(t.surface);
        SDL_FreeSurface(t.surface);
    }
    t.texture = nullptr;
    t.surface = nullptr;
}

// What every frame does first: the pictures for the pixel scale, the frame count.
Affine SceneRenderer::begin(const Node& root, const Viewport& viewport) {
    viewport_ = viewport;
    mark_ = 0;
    // one kind of drawing a frame, once the first screen has settled
    if (++frame_ >= kWarmUpFromFrame && warming_) warming_ = warmUpDrawing(renderer_, int(frame_ - kWarmUpFromFrame));
    if (variantFor(viewport.scale) != variantScale_) {  // another variant of every picture is due
        takeDecoded(true);
        for (auto& [name, p] : pictures_) release(p);
        pictures_.clear();
        variantScale_ = variantFor(viewport.scale);
    }
    // the pictures decoded ahead are taken as they are ready, from the frame after the first
    if (pictures_.empty()) prefetch(root);
    else if (!decoding_.empty()) takeDecoded(false);
    if (software_) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        sized_.setBudget(std::clamp(size_t(std::max(w, 0)) * size_t(std::max(h, 0)) * 4 * kSizedBudgetWindows,
                                    kLeastSizedBudget, kMostSizedBudget));
    }
    return {viewport.scale, 0, 0, viewport.scale, viewport.offsetX, viewport.offsetY};
}

namespace {
// The content column, the whole height of the window: in a window wider than 2:3 the scenery
// stops at its edges as the sky does, and the bars beside it stay the window's margin.
bool columnClip(SDL_Renderer* renderer, const Viewport& vp, SDL_Rect& clip) {
    if (vp.offsetX < 1) return false;  // the column fills the width
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    clip = {int(std::lround(vp.offsetX)), 0, int(std::lround(vp.contentWidth * vp.scale)), ph};
    return true;
}
}  // namespace

void SceneRenderer::draw(const Node& root, const Viewport& viewport) {
    SDL_Rect column{};
    const bool clipped = columnClip(renderer_, viewport, column);
    if (clipped) SDL_RenderSetClipRect(renderer_, &column);
    drawNode(root, begin(root, viewport), 1);
    if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
    end();
}

void SceneRenderer::end() {
    if (frame_ % kSweepEveryFrames == 0) {
        forgetOldTexts();
        forgetOldPictures();
        giveBackSettled();
    }
}

void SceneRenderer::redraw(const Node& root, const Viewport& viewport, const std::vector<SDL_Rect>& rects,
                           Color background) {
    redrawIn(root, viewport, begin(root, viewport), rects, background);
    end();
}

void SceneRenderer::redrawIn(const Node& root, const Viewport& viewport, const Affine& toPixels,
                             const std::vector<SDL_Rect>& rects, Color background, bool fill) {
    mark_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (fill) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
        SDL_RenderFillRects(renderer_, rects.data(), int(rects.size()));
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    // beside the content column the rectangles are the margin only
    const std::vector<SDL_Rect>* inside = &rects;
    if (SDL_Rect column{}; columnClip(renderer_, viewport, column)) {
        columnRects_.clear();
        for (SDL_Rect r : rects)
            if (SDL_IntersectRect(&r, &column, &r)) columnRects_.push_back(r);
        inside = &columnRects_;
    }
    // one walk of the tree; each node is drawn into the rectangles it touches (they do not
    // overlap, so every pixel sees the same draws in the same order as in a whole frame)
    clips_ = inside;
    drawNode(root, toPixels, 1);
    clips_ = nullptr;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Runs of nodes that stayed still are drawn once into layers of their own; the tree is then
// walked once as above, a layer copied where its first node would draw and its other nodes
// left out.
// (Not where a scroll view shows: a run could begin inside its window and end outside it.)
namespace {
bool clipsAnything(const Node& n) {
    if (!n.visible || n.alpha <= 0) return false;
    if (n.clip && n.kind() == Kind::Group) return true;
    for (const auto& c : n.children())
        if (clipsAnything(*c)) return true;
    return false;
}
}  // namespace

void SceneRenderer::redraw(const Node& root, const Viewport& viewport, Damage& damage, Color background) {
    if (!blits_ || clipsAnything(root)) return redraw(root, viewport, damage.rects(), background);
    const Affine toPixels = begin(root, viewport);
    SDL_Rect column{};
    const bool clipped = columnClip(renderer_, viewport, column);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    layers_.plan(damage.marks(), w, h, background, damage.tile());
    for (size_t i = 0; i < layers_.count(); ++i) {
        Layers::Layer& l = layers_.layer(i);
        if (!l.active || l.ready || !layers_.beginBuilding(l)) continue;
        from_ = l.from;
        to_ = l.to;
        mark_ = 0;
        if (clipped) SDL_RenderSetClipRect(renderer_, &column);  // as a whole frame is
        drawNode(root, toPixels, 1);
        SDL_RenderSetClipRect(renderer_, nullptr);
        from_ = 0;
        to_ = UINT32_MAX;
        layers_.endBuilding(l);
    }
    layers_.settle();
    layers_.hideBehind(damage);
    layered_ = true;
    // a bottom layer over all of the target is copied over whatever the background left
    if (!damage.rects().empty())
        redrawIn(root, viewport, toPixels, damage.rects(), background, !layers_.bottomCovers(w, h));
    layered_ = false;
    end();
}

// Whether the node about to be drawn draws itself, here and now (not a group).
bool SceneRenderer::drawsItself(const Node& n, const Affine& t) {
    const uint32_t k = mark_++;
    if (k < from_ || k >= to_) return false;
    if (!layered_) return true;
    switch (layers_.role(k)) {
        case Layers::Draw: return true;
        case Layers::InLayer: keepShown(n, t); return false;
        case Layers::FirstOfLayer:
            keepShown(n, t);
            if (const Layers::Layer* l = layers_.startingAt(k))
                for (const SDL_Rect& part : l->parts) copy(l->texture, part, part);
            return false;
    }
    return true;
}

// A node a kept layer shows is drawn as far as the caches go: its picture and the sizes made
// of it stay for the next time the layer is drawn, instead of being given back after a few
// seconds unseen and decoded and scaled again.
void SceneRenderer::keepShown(const Node& n, const Affine& t) {
    if (n.kind() == Kind::Text) {
        if (n.text.empty()) return;
        const auto it = texts_.find(TextKeyView{n.text, n.fontSize, n.wrapWidth, textScale(t), n.align});
        if (it == texts_.end()) return;
        it->second.lastUsed = frame_;
        if (it->second.surface) sized_.touch(it->second.surface, frame_);
        return;
    }
    const std::string* file = n.kind() == Kind::Image ? &n.image : nullptr;
    if (n.kind() == Kind::Frames && !n.frames.empty()) {
        const int count = int(n.frames.size());
        file = &n.frames[size_t(((n.frame % count) + count) % count)];
    }
    if (!file) return;
    const auto it = pictures_.find(*file);
    if (it == pictures_.end()) return;
    it->second.lastUsed = frame_;
    if (it->second.kept) sized_.touch(&it->second, frame_);
}

namespace {
void digestOf(const Node& n, Looks& d) {
    if (!n.visible || n.alpha <= 0) {
        d.mix(uint64_t(0xdead));
        return;
    }
    d.own(n);
    d.mix(uint64_t(n.children().size()));
    for (const auto& c : n.children()) digestOf(*c, d);
}
}  // namespace

uint64_t SceneRenderer::digest(const Node& root, uint64_t seed) {
    Looks d;
    d.h ^= seed;
    digestOf(root, d);
    return d.h;
}

void SceneRenderer::drawNode(const Node& n, const Affine& parent, float parentAlpha) {
    if (!n.visible) return;
    const float alpha = parentAlpha * std::clamp(n.alpha, 0.f, 1.f);
    if (alpha <= 0) return;
    const Affine t = parent * n.localTransform();
    if (n.kind() != Kind::Group && drawsItself(n, t)) switch (n.kind()) {
        case Kind::Group: break;
        case Kind::Image: drawPicture(n, n.image, t, alpha); break;
        case Kind::Frames:
            if (!n.frames.empty()) {
                const int count = int(n.frames.size());
                drawPicture(n, n.frames[size_t(((n.frame % count) + count) % count)], t, alpha);
            }
            break;
        case Kind::Text: drawText(n, t, alpha); break;
        case Kind::Rect: drawRect(n, t, alpha); break;
        case Kind::Line: drawLine(n, t, alpha); break;
        case Kind::Polygon: drawPolygon(n, t, alpha); break;
    }
    if (n.clip && n.kind() == Kind::Group) {
        drawClipped(n, t, alpha);
        return;
    }
    for (const auto& child : n.children()) drawNode(*child, t, alpha);
}

// A clipping group (a scroll view) draws its children inside its box only: the rectangles
// being drawn (all of the target, or those of a redraw, or an outer window's) are cut to the
// box for them. A turned box clips to its bounds.
void SceneRenderer::drawClipped(const Node& n, const Affine& t, float alpha) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool first = true;
    for (Vec2 p : {Vec2{0, 0}, Vec2{n.width, 0}, Vec2{0, n.height}, Vec2{n.width, n.height}}) {
        const Vec2 q = t.apply(p);
        x0 = first ? q.x : std::min(x0, q.x);
        y0 = first ? q.y : std::min(y0, q.y);
        x1 = first ? q.x : std::max(x1, q.x);
        y1 = first ? q.y : std::max(y1, q.y);
        first = false;
    }
    const int left = int(std::lround(x0)), top = int(std::lround(y0));
    const SDL_Rect box{left, top, int(std::lround(x1)) - left, int(std::lround(y1)) - top};
    if (windowDepth_ == windowClips_.size()) windowClips_.emplace_back();  // only when deeper than ever
    std::vector<SDL_Rect>& inside = windowClips_[windowDepth_];
    inside.clear();
    SDL_Rect cut;
    if (!clips_) {
        if (!SDL_RectEmpty(&box)) inside.push_back(box);
    } else {
        for (const SDL_Rect& r : *clips_)
            if (SDL_IntersectRect(&box, &r, &cut)) inside.push_back(cut);
    }
    if (inside.empty()) return;
    const std::vector<SDL_Rect>* outer = clips_;
    clips_ = &inside;
    ++windowDepth_;
    for (const auto& child : n.children()) drawNode(*child, t, alpha);
    --windowDepth_;
    clips_ = outer;
    if (!outer) SDL_RenderSetClipRect(renderer_, nullptr);  // the window's rectangles were set last
}

SDL_Color SceneRenderer::tint(Color c, float alpha) {
    return {c.r, c.g, c.b, uint8_t(std::lround(float(c.a) * std::clamp(alpha, 0.f, 1.f)))};
}

int SceneRenderer::vertex(const Affine& t, Vec2 p, SDL_Color c, float u, float v) {
    const Vec2 q = t.apply(p);
    vertices_.push_back({{q.x, q.y}, c, {u, v}});
    return int(vertices_.size()) - 1;
}

namespace {
SDL_Vertex mix(const SDL_Vertex& a, const SDL_Vertex& b, float k) {
    auto c = [k](Uint8 x, Uint8 y) { return Uint8(std::lround(float(x) + (float(y) - float(x)) * k)); };
    return {{a.position.x + (b.position.x - a.position.x) * k, a.position.y + (b.position.y - a.position.y) * k},
            {c(a.color.r, b.color.r), c(a.color.g, b.color.g), c(a.color.b, b.color.b), c(a.color.a, b.color.a)},
            {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * k, a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * k}};
}

// Keeps the part of `in` on the inside of one edge (Sutherland-Hodgman); `d` is the signed
// distance to the edge, positive inside.
template <class Distance>
void clipEdge(const std::vector<SDL_Vertex>& in, std::vector<SDL_Vertex>& out, Distance d) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        const SDL_Vertex& a = in[i];
        const SDL_Vertex& b = in[(i + 1) % in.size()];
        const float da = d(a), db = d(b);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) out.push_back(mix(a, b, da / (da - db)));
    }
}
}  // namespace

void SceneRenderer::addClipped(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float W, float H) {
    const int base = int(clipped_.size());
    bool inside = true;
    for (const SDL_Vertex* v : {&a, &b, &c})
        inside = inside && v->position.x >= 0 && v->position.y >= 0 && v->position.x <= W && v->position.y <= H;
    if (inside) {
        clipped_.insert(clipped_.end(), {a, b, c});
        clippedIndices_.insert(clippedIndices_.end(), {base, base + 1, base + 2});
        return;
    }
    polygon_.assign({a, b, c});
    clipEdge(polygon_, scratch_, [](const SDL_Vertex& v) { return v.position.x; });
    clipEdge(scratch_, polygon_, [W](const SDL_Vertex& v) { return W - v.position.x; });
    clipEdge(polygon_, scratch_, [](const SDL_Vertex& v) { return v.position.y; });
    clipEdge(scratch_, polygon_, [H](const SDL_Vertex& v) { return H - v.position.y; });
    if (polygon_.size() < 3) return;
    clipped_.insert(clipped_.end(), polygon_.begin(), polygon_.end());
    for (int k = 1; k + 1 < int(polygon_.size()); ++k)
        clippedIndices_.insert(clippedIndices_.end(), {base, base + k, base + k + 1});
}

void SceneRenderer::clipToTarget() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return;
    const float W = float(w), H = float(h);
    constexpr float kLargest = 256;  // pixels across: well below the size that breaks
    clipped_.clear();
    clippedIndices_.clear();
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        pending_.assign({vertices_[size_t(indices_[i])], vertices_[size_t(indices_[i + 1])],
                         vertices_[size_t(indices_[i + 2])]});
        while (!pending_.empty()) {
            const SDL_Vertex c = pending_.back(); pending_.pop_back();
            const SDL_Vertex b = pending_.back(); pending_.pop_back();
            const SDL_Vertex a = pending_.back(); pending_.pop_back();
            const float minx = std::min({a.position.x, b.position.x, c.position.x});
            const float maxx = std::max({a.position.x, b.position.x, c.position.x});
            const float miny = std::min({a.position.y, b.position.y, c.position.y});
            const float maxy = std::max({a.position.y, b.position.y, c.position.y});
            if (maxx < 0 || maxy < 0 || minx > W || miny > H) continue;  // wholly outside
            if (maxx - minx <= kLargest && maxy - miny <= kLargest) {
                addClipped(a, b, c, W, H);
                continue;
            }
            // four halves-of-sides triangles cover the same area with the same texture
            const SDL_Vertex ab = mix(a, b, 0.5f), bc = mix(b, c, 0.5f), ca = mix(c, a, 0.5f);
            pending_.insert(pending_.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
        }
    }
    vertices_.swap(clipped_);
    indices_.swap(clippedIndices_);
}

void SceneRenderer::flush(SDL_Texture* texture) {
    if (software_ && texture && !indices_.empty()) clipToTarget();  // plain shapes draw fine, and split they would show their seams
    if (!indices_.empty()) {
        if (!clips_) {
            SDL_RenderGeometry(renderer_, texture, vertices_.data(), int(vertices_.size()), indices_.data(),
                               int(indices_.size()));
        } else {
            float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
            for (const SDL_Vertex& v : vertices_) {
                x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
                x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
            }
            const SDL_Rect box{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, int(std::ceil(x1 - x0)) + 3,
                               int(std::ceil(y1 - y0)) + 3};
            for (const SDL_Rect& clip : *clips_) {
                if (!SDL_HasIntersection(&box, &clip)) continue;
                SDL_RenderSetClipRect(renderer_, &clip);
                SDL_RenderGeometry(renderer_, texture, vertices_.data(), int(vertices_.size()), indices_.data(),
                                   int(indices_.size()));
            }
        }
    }
    vertices_.clear();
    indices_.clear();
}

// A block of pixels, inside the rectangles being redrawn when there are any. Source and
// destination are the same size: the software renderer copies rows.
// A picture with a colour or an opacity of its own is tinted on the way (soft/tinted.hpp).
void SceneRenderer::copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color c) {
    const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
    auto one = [&](const SDL_Rect& s, const SDL_Rect& d) {
        if (blender_.copy(texture, s, d, c)) return;
        if (!plain && tinted_.copy(texture, s, d, c)) return;
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopy(renderer_, texture, &s, &d);
    };
    if (!clips_) {
        one(src, dst);
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (const SDL_Rect& clip : *clips_) {
        SDL_Rect d;
        if (!SDL_IntersectRect(&dst, &clip, &d)) continue;
        one({src.x + d.x - dst.x, src.y + d.y - dst.y, d.w, d.h}, d);
    }
}

// The parts of a picture (0..1 of it) as blocks of the picture scaled to its drawn size; the
// parts' edges round to the same pixels on both sides, so no pixel is drawn twice.
bool SceneRenderer::blit(const SizedPictures::Source& source, const std::vector<SDL_FRect>& parts, const Affine& t,
                         Vec2 size, SDL_Color c) {
    if (!blits_) return false;
    if (!upright(t)) return blitTurned(source, t, size, c);
    const SDL_Rect at = pixelsOf(t, size);
    if (at.w <= 0 || at.h <= 0) return true;
    int tw = 0, th = 0;
    SDL_GetRendererOutputSize(renderer_, &tw, &th);
    const SDL_Rect target{0, 0, tw, th};
    SDL_Rect on;
    if (!SDL_IntersectRect(&at, &target, &on)) return true;
    // a picture blown up far past the target (a zoom) is made only as far as it shows; one that
    // is only partly on it (a cloud drifting out) is made whole, once, and moves by whole pixels
    if (long(on.w) * on.h * 2 < long(at.w) * at.h && size_t(at.w) * size_t(at.h) * 4 > kSizedBudget / 8)
        return blitTurned(source, t, size, c);
    const bool flipX = t.a < 0, flipY = t.d < 0;
    SDL_Texture* texture = flipX || flipY ? sized_.mirrored(source, at.w, at.h, flipX, flipY, frame_)
                                          : sized_.get(source, at.w, at.h, frame_);
    if (!texture) return false;
    for (const SDL_FRect& part : parts) {
        int u0 = int(std::lround(part.x * float(at.w))), v0 = int(std::lround(part.y * float(at.h)));
        int u1 = int(std::lround((part.x + part.w) * float(at.w)));
        int v1 = int(std::lround((part.y + part.h) * float(at.h)));
        if (u1 <= u0 || v1 <= v0) continue;
        if (flipX) u0 = at.w - u0, u1 = at.w - u1, std::swap(u0, u1);
        if (flipY) v0 = at.h - v0, v1 = at.h - v1, std::swap(v0, v1);
        copy(texture, {u0, v0, u1 - u0, v1 - v0}, {at.x + u0, at.y + v0, u1 - u0, v1 - v0}, c);
    }
    return true;
}

// A turned picture, turned once into a picture of its own at whole pixels, as far as it is on
// the target.
bool SceneRenderer::blitTurned(const SizedPictures::Source& source, const Affine& t, Vec2 size, SDL_Color c) {
    if (size.x <= 0 || size.y <= 0 || source.w <= 0 || source.h <= 0) return true;
    const Affine toPixels = t * Affine::scale(size.x / float(source.w), size.y / float(source.h));
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    const float sw = float(source.w), sh = float(source.h);
    for (Vec2 p : {Vec2{0, 0}, Vec2{sw, 0}, Vec2{sw, sh}, Vec2{0, sh}}) {
        const Vec2 q = toPixels.apply(p);
        left = std::min(left, q.x), top = std::min(top, q.y), right = std::max(right, q.x), bottom = std::max(bottom, q.y);
    }
    if (!(right - left < 1e5f) || !(bottom - top < 1e5f)) return false;  // not a number, or absurd
    const SDL_Rect box{int(std::floor(left)), int(std::floor(top)), int(std::ceil(right)) - int(std::floor(left)),
                       int(std::ceil(bottom)) - int(std::floor(top))};
    int tw = 0, th = 0;
    SDL_GetRendererOutputSize(renderer_, &tw, &th);
    const SDL_Rect target{0, 0, tw, th};
    SDL_Rect at;  // only the part on the target is turned
    if (!SDL_IntersectRect(&box, &target, &at)) return true;
    if (size_t(at.w) * size_t(at.h) * 4 > kSizedBudget / 2) return false;
    SDL_Texture* texture =
        sized_.turned(source, at.w, at.h, Affine::translate(-float(at.x), -float(at.y)) * toPixels, frame_);
    if (!texture) return false;
    copy(texture, {0, 0, at.w, at.h}, at, c);
    return true;
}

// An unturned plain rectangle on the software renderer.
bool SceneRenderer::fill(const Affine& t, Vec2 size, SDL_Color c) {
    if (!blits_ || !upright(t)) return false;
    const SDL_Rect at = pixelsOf(t, size);
    if (at.w <= 0 || at.h <= 0) return true;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (!clips_) {
        SDL_RenderFillRect(renderer_, &at);
        return true;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (const SDL_Rect& clip : *clips_) {
        SDL_Rect d;
        if (SDL_IntersectRect(&at, &clip, &d)) SDL_RenderFillRect(renderer_, &d);
    }
    return true;
}

void SceneRenderer::quad(const Affine& t, float x0, float y0, float x1, float y1, SDL_Color c) {
    const int a = vertex(t, {x0, y0}, c, 0, 0), b = vertex(t, {x1, y0}, c, 1, 0);
    const int d = vertex(t, {x1, y1}, c, 1, 1), e = vertex(t, {x0, y1}, c, 0, 1);
    indices_.insert(indices_.end(), {a, b, d, a, d, e});
}

void SceneRenderer::quad(const Affine& t, Vec2 size, const SDL_FRect& part, SDL_Color c) {
    const float u0 = part.x, v0 = part.y, u1 = part.x + part.w, v1 = part.y + part.h;
    const int a = vertex(t, {u0 * size.x, v0 * size.y}, c, u0, v0), b = vertex(t, {u1 * size.x, v0 * size.y}, c, u1, v0);
    const int d = vertex(t, {u1 * size.x, v1 * size.y}, c, u1, v1), e = vertex(t, {u0 * size.x, v1 * size.y}, c, u0, v1);
    indices_.insert(indices_.end(), {a, b, d, a, d, e});
}

void SceneRenderer::fan(const Affine& t, const std::vector<Vec2>& pts, Vec2 centre, SDL_Color c) {
    const int mid = vertex(t, centre, c);
    const int first = int(vertices_.size());
    for (Vec2 p : pts) vertex(t, p, c);
    const int n = int(pts.size());
    for (int i = 0; i < n; ++i) indices_.insert(indices_.end(), {mid, first + i, first + (i + 1) % n});
}

void SceneRenderer::triangles(const Affine& t, const std::vector<Vec2>& corners, SDL_Color c) {
    for (Vec2 p : corners) indices_.push_back(vertex(t, p, c));
}

namespace {
// The pictures of the nodes that show, and apart those of the ones still transparent (a
// screen about to fade in).
void shownPictures(const Node& n, std::vector<std::string>& out, std::vector<std::string>& later, bool hidden) {
    if (!n.visible) return;
    hidden = hidden || n.alpha <= 0;
    std::vector<std::string>& into = hidden ? later : out;
    if (n.kind() == Kind::Image) into.push_back(n.image);
    if (n.kind() == Kind::Frames && !n.frames.empty()) into.push_back(n.frames[size_t(n.frame) % n.frames.size()]);
    for (const auto& c : n.children()) shownPictures(*c, out, later, hidden);
}

void unique(std::vector<std::string>& files) {
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
}
}  // namespace

// The first frame shows a score of pictures at once: they are decoded side by side on worker
// threads (only the decoding; textures are made here, on the drawing thread), which took the
// start-up's longest wait from one after another. The first frame waits only for those it
// shows; the pictures of a screen fading in from transparent go on decoding and are taken as
// they are ready, before that screen shows, so none is read while the game runs.
// A build without threads (the browser's) decodes when a picture is taken: the first frame's
// inline, those fading in one a frame after it.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr std::launch kDecodeOn = std::launch::deferred;
#else
constexpr std::launch kDecodeOn = std::launch::async;
#endif

void SceneRenderer::prefetch(const Node& root) {
    std::vector<std::string> files, later;
    shownPictures(root, files, later, false);
    unique(files);
    unique(later);
    std::vector<std::pair<std::string, std::future<Decoded>>> decoding;
    auto decode = [this](const std::string& file) {
        const std::string path = assets_.picturePath(file, viewport_.scale).string();
        // a picture the program drew itself (a capture) is never one of the files made ready
        if (first_ && blits_ && !made::has(file))
            if (std::future<Decoded> ready = first_->take(path); ready.valid()) return ready;
        return std::async(kDecodeOn, [file, path, blits = blits_] {
            SDL_Surface* read = made::load(file, path);
            if (blits) return decodeForBlits(read);
            Decoded d{read, {}, {}};
            if (d.surface) d.cover = coverOf(d.surface);
            return d;
        });
    };
    for (const auto& file : files)
        if (!pictures_.count(file) && !assets_.checkPicture(file)) decoding.emplace_back(file, decode(file));
    for (const auto& file : later)
        if (!pictures_.count(file) && !std::binary_search(files.begin(), files.end(), file) && !assets_.checkPicture(file))
            decoding_.emplace_back(file, decode(file));
    traceStartup("prefetch-asked");
    for (auto& [file, decoded] : decoding) take(file, decoded.get());
    traceStartup("prefetch-taken");
}

void SceneRenderer::take(const std::string& file, Decoded d) {
    if (!d.surface) return freeDecoded(d);  // picture() tries again and reports what is wrong
    ++loads_;
    Picture p = upload(std::exchange(d.surface, nullptr), std::move(d.cover));
    if (p.texture || p.kept) {
        Picture& kept = pictures_.emplace(file, std::move(p)).first->second;
        // the sizes made ahead are found as if this frame had made them
        if (kept.kept)
            for (const Decoded::Sized& s : d.sizes)
                sized_.adopt({&kept, kept.surface, kept.w, kept.h}, s.size.w, s.size.h, s.size.m, s.pixels, frame_);
    }
    if (first_) first_->freeLater(std::move(d));  // freeing a large block is no work for the first frame
    else freeDecoded(d);
}

std::vector<PictureDrawn> SceneRenderer::picturesDrawn(uint64_t since) const {
    std::vector<PictureDrawn> out;
    for (const auto& [file, p] : pictures_) {
        if (!p.kept || p.lastUsed < since || made::has(file)) continue;
        PictureDrawn d{assets_.picturePath(file, viewport_.scale).string(), p.w, p.h, p.firstDrawn == since, {}};
        for (const SizedPictures::Size& s : sized_.sizesOf(&p)) d.sizes.push_back({s.w, s.h, s.m});
        out.push_back(std::move(d));
    }
    std::sort(out.begin(), out.end(), [](const PictureDrawn& a, const PictureDrawn& b) { return a.path < b.path; });
    return out;
}

// The pictures decoded ahead that are ready (all of them, with `wait`).
void SceneRenderer::takeDecoded(bool wait) {
    bool decodedOne = false;
    for (size_t i = decoding_.size(); i-- > 0;) {
        auto& [file, decoded] = decoding_[i];
        const auto state = decoded.wait_for(std::chrono::seconds(0));
        if (!wait && state == std::future_status::deferred && decodedOne) continue;
        if (!wait && state == std::future_status::timeout) continue;
        decodedOne |= state == std::future_status::deferred;
        Decoded d = decoded.get();
        if (pictures_.count(file))
            freeDecoded(d);
        else
            take(file, std::move(d));
        decoding_.erase(decoding_.begin() + long(i));
    }
}

// A picture as a texture, freeing the surface.
SceneRenderer::Picture SceneRenderer::upload(SDL_Surface* surface, std::vector<SDL_FRect> cover) {
    Picture p;
    p.lastUsed = frame_;
    if (blits_) {  // kept as pixels: the sizes it is drawn at are made from them
        p.surface = forBlits(surface);
        if (p.surface) {
            p.kept = true;
            p.w = p.surface->w;
            p.h = p.surface->h;
            p.lastMade = frame_;
            p.cover = std::move(cover);
        }
        return p;
    }
    p.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (p.texture) {
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
        p.cover = std::move(cover);
    }
    return p;
}

SceneRenderer::Picture& SceneRenderer::picture(const std::string& file) {
    if (auto it = pictures_.find(file); it != pictures_.end()) return it->second;
    for (auto& [name, decoded] : decoding_)
        if (name == file) {  // decoded ahead: waited for, taken with the others ready
            decoded.wait();
            takeDecoded(false);
            if (auto it = pictures_.find(file); it != pictures_.end()) return it->second;
            break;
        }
    Picture p;
    if (!assets_.checkPicture(file)) {  // reported once when missing
        const std::string path = assets_.picturePath(file, viewport_.scale).string();
        if (SDL_Surface* s = made::load(file, path)) {
            ++loads_;
            std::vector<SDL_FRect> cover = coverOf(s);
            p = upload(s, std::move(cover));
        }
        if (!p.texture && !p.kept) SDL_Log("picture %s cannot be read: %s", path.c_str(), SDL_GetError());
    }
    return pictures_.emplace(file, std::move(p)).first->second;
}

const std::vector<SDL_FRect>* SceneRenderer::coverShown(const Node& n) const {
    const std::string* file = nullptr;
    if (n.kind() == Kind::Image) file = &n.image;
    if (n.kind() == Kind::Frames && !n.frames.empty()) {
        const int count = int(n.frames.size());
        file = &n.frames[size_t(((n.frame % count) + count) % count)];
    }
    if (!file) return nullptr;
    const auto it = pictures_.find(*file);
    if (it == pictures_.end() || (!it->second.texture && !it->second.kept)) return nullptr;  // the placeholder fills its box
    return &it->second.cover;
}

void SceneRenderer::drawPicture(const Node& n, const std::string& file, const Affine& t, float alpha) {
    const Vec2 s = n.contentSize();
    Picture& p = picture(file);
    p.lastUsed = frame_;
    if (!p.firstDrawn) p.firstDrawn = frame_;
    if (!p.texture && !p.kept) {
        drawPlaceholder(s.x, s.y, t, alpha);
        return;
    }
    const SDL_Color c = tint(n.color, alpha);
    if (p.kept) {
        const size_t made = sized_.makes();
        if (!drawKept(p, s, t, c) && reread(file, p)) drawKept(p, s, t, c);
        if (sized_.makes() != made) p.lastMade = frame_;
        return;
    }
    for (const SDL_FRect& part : p.cover) quad(t, s, part, c);
    flush(p.texture);
}

// A picture kept as pixels, as a block or (too large for one) as triangles over it at its own
// size; false when a size it wants is not made and its pixels were given back.
bool SceneRenderer::drawKept(Picture& p, Vec2 size, const Affine& t, SDL_Color c) {
    const SizedPictures::Source source{&p, p.surface, p.w, p.h};
    sized_.takeWanted();
    if (blit(source, p.cover, t, size, c)) return true;
    if (sized_.takeWanted()) return false;
    SDL_Texture* texture = sized_.get(source, p.w, p.h, frame_);
    if (sized_.takeWanted()) return false;
    if (!texture) return true;  // cannot be made: nothing to draw
    for (const SDL_FRect& part : p.cover) quad(t, size, part, c);
    flush(texture);
    return true;
}

// The pixels of a picture that gave them back, read again from its file; false when they were
// there or cannot be read (then it is drawn as missing).
bool SceneRenderer::reread(const std::string& file, Picture& p) {
    if (p.surface) return false;
    const std::string path = assets_.picturePath(file, viewport_.scale).string();
    p.surface = forBlits(made::load(file, path));
    if (p.surface && p.surface->w == p.w && p.surface->h == p.h) {
        ++rereads_;
        p.reread = true;
        return true;
    }
    SDL_Log("picture %s cannot be read again: %s", path.c_str(), p.surface ? "its size changed" : SDL_GetError());
    release(p);
    return false;
}

// The pixels of large pictures whose every size has been made for a while are given back; the
// sizes stay. One read again has shown it is drawn at new sizes now and then (a square of a
// board of another size), and keeps them from then on: a picture is read again once at most.
void SceneRenderer::giveBackSettled() {
    for (auto& [file, p] : pictures_)
        if (p.kept && p.surface && !p.reread && size_t(p.w) * size_t(p.h) * 4 >= kGivesBackFromBytes &&
            frame_ - p.lastMade >= kSettledFrames) {
            SDL_FreeSurface(p.surface);
            p.surface = nullptr;
        }
}

// Magenta and black checks in a white frame: nobody mistakes it for a finished picture.
void SceneRenderer::drawPlaceholder(float w, float h, const Affine& t, float alpha) {
    if (w <= 0 || h <= 0) return;
    const float cell = std::clamp(std::min(w, h) / 4, 2.f, 16.f);
    const SDL_Color magenta = tint({255, 0, 255, 255}, alpha), black = tint({0, 0, 0, 255}, alpha);
    int row = 0;
    for (float y = 0; y < h; y += cell, ++row) {
        int col = 0;
        for (float x = 0; x < w; x += cell, ++col)
            quad(t, x, y, std::min(x + cell, w), std::min(y + cell, h), (row + col) % 2 ? black : magenta);
    }
    shapes::roundedBox(w, h, 0, 0, outline_);
    const float border = std::max(std::min(w, h) * 0.06f, 1.5f / std::max(pixelsPerUnit(t), 1e-3f));
    shapes::stroke(outline_.data(), outline_.size(), true, border, band_);
    triangles(t, band_, tint({255, 255, 255, 255}, alpha));
    flush();
}

// A text is drawn into a picture at the pixels it is shown at, never finer than the viewport's,
// in half-octave steps, so a text shown scaled down (the clock is set large and shown at a
// quarter) costs the pixels it covers and a scale transition draws it only a few times.
float SceneRenderer::textScale(const Affine& t) const {
    const float v = viewport_.scale, shown = pixelsPerUnit(t);
    if (!(shown < v * 0.99f)) return v;
    const float halfOctaves = std::max(std::ceil(std::log2(shown / v) * 2), -12.f);
    return v * std::exp2(halfOctaves / 2);
}

const SceneRenderer::TextPicture* SceneRenderer::textPicture(const Node& n, float scale) {
    const TextKeyView key{n.text, n.fontSize, n.wrapWidth, scale, n.align};
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextPicture tp;
        if (SDL_Surface* s = text_->rasterize(n.text, n.fontSize, n.wrapWidth, n.align, scale)) {
            ++rasters_;
            tp.w = s->w;
            tp.h = s->h;
            if (blits_) {
                tp.surface = forBlits(s);
            } else {
                tp.texture = SDL_CreateTextureFromSurface(renderer_, s);
                SDL_FreeSurface(s);
            }
            if (tp.texture) {
                SDL_SetTextureBlendMode(tp.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(tp.texture, SDL_ScaleModeLinear);
            }
        }
        it = texts_.emplace(TextKey{n.text, n.fontSize, n.wrapWidth, scale, n.align}, tp).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

void SceneRenderer::forgetOldPictures() {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (frame_ - it->second.lastUsed > kPictureKeepFrames) {
            release(it->second);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
}

void SceneRenderer::forgetOldTexts() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextKeepFrames) {
            releaseText(it->second);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void SceneRenderer::drawText(const Node& n, const Affine& t, float alpha) {
    if (!text_ || n.text.empty()) return;
    const float scale = textScale(t);
    const TextPicture* tp = textPicture(n, scale);
    if (!tp->texture && !tp->surface) return;
    Vec2 s = n.contentSize();
    if (s.x <= 0 || s.y <= 0) s = {float(tp->w) / scale, float(tp->h) / scale};  // not in an engine
    // the colour tints the white picture, so a change of colour never draws the text again
    const SDL_Color c = tint(n.color, alpha);
    if (tp->surface && blit(SizedPictures::of(tp->surface), kWhole, t, s, c)) return;
    SDL_Texture* texture = tp->surface ? sized_.get(SizedPictures::of(tp->surface), tp->w, tp->h, frame_) : tp->texture;
    if (!texture) return;
    quad(t, 0, 0, s.x, s.y, c);
    flush(texture);
}

void SceneRenderer::drawRect(const Node& n, const Affine& t, float alpha) {
    const Vec2 s = n.contentSize();
    const float radius = std::min({n.cornerRadius, s.x / 2, s.y / 2});
    const int segments = std::clamp(int(radius * pixelsPerUnit(t) / 2.5f) + 1, 1, 16);
    if (n.filled && n.color.a > 0) {
        if (radius > 0) {
            shapes::roundedBox(s.x, s.y, radius, segments, outline_);
            fan(t, outline_, {s.x / 2, s.y / 2}, tint(n.color, alpha));
        } else if (!fill(t, s, tint(n.color, alpha))) {
            quad(t, 0, 0, s.x, s.y, tint(n.color, alpha));
        }
    }
    if (n.strokeWidth > 0 && n.strokeColor.a > 0) {
        shapes::roundedBox(s.x, s.y, radius, segments, outline_);
        shapes::stroke(outline_.data(), outline_.size(), true, n.strokeWidth, band_);
        triangles(t, band_, tint(n.strokeColor, alpha));
    }
    flush();
}

void SceneRenderer::drawPolygon(const Node& n, const Affine& t, float alpha) {
    if (n.points.size() < 3) return;
    if (n.filled && n.color.a > 0) {
        shapes::fill(n.points, triangles_, work_);
        const SDL_Color c = tint(n.color, alpha);
        const int first = int(vertices_.size());
        for (Vec2 p : n.points) vertex(t, p, c);
        for (int i : triangles_) indices_.push_back(first + i);
    }
    if (n.strokeWidth > 0 && n.strokeColor.a > 0) {
        shapes::stroke(n.points.data(), n.points.size(), true, n.strokeWidth, band_);
        triangles(t, band_, tint(n.strokeColor, alpha));
    }
    flush();
}

void SceneRenderer::drawLine(const Node& n, const Affine& t, float alpha) {
    if (n.points.size() < 2 || n.lineWidth <= 0) return;
    shapes::stroke(n.points.data(), n.points.size(), false, n.lineWidth, band_);
    triangles(t, band_, tint(n.color, alpha));
    flush();
}

}  // namespace eng
