#include "engine/sdl/soft/layers.hpp"

#include <algorithm>
#include <cmath>

#include "engine/sdl/cover.hpp"

namespace eng {

namespace {

// Frames a node has looked the same before it counts as still: a rainbow that changes its
// opacity one frame in five is moving, a button that was pressed a second ago is not.
constexpr uint16_t kStillFrames = 10;
// A kept layer inside a longer still run is kept as it is until the nodes beside it have been
// still this long: the menu's rainbow rests for ten frames now and then, and the sky's layer
// was drawn again with it and without it, back and forth, every few seconds.
constexpr uint16_t kGrowFrames = 90;
// Each is a picture of the window's size; the longest runs are kept.
constexpr size_t kMostLayers = 3;
// A run of one node above others is the node itself: keeping it would only copy it.
constexpr uint32_t kLeastNodes = 2;
// Past a full-screen 4K window's pixels a layer is not worth its memory (a window stretched to
// 16384 pixels square would want a gigabyte a layer): nothing is kept.
constexpr long kLargestLayer = 3840L * 2160L;
// Opacity that SDL's rounding left of an opaque pixel under a few translucent ones.
constexpr uint32_t kOpaqueEnough = 250;

uint64_t mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001b3ull; }

// The pixels of what the renderer draws into: a window's surface, or 32 bits with alpha.
Uint32 targetFormat(SDL_Renderer* r) {
    if (SDL_Window* w = SDL_RenderGetWindow(r)) {
        const Uint32 f = SDL_GetWindowPixelFormat(w);
        if (f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888) return f;
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

Layers::~Layers() {
    for (Layer& l : layers_)
        if (l.texture) SDL_DestroyTexture(l.texture);
    if (building_) SDL_DestroyTexture(building_);
    if (scratch_) SDL_FreeSurface(scratch_);
}

void Layers::forget() {
    for (Layer& l : layers_) l.ready = false;
}

void Layers::plan(const std::vector<Damage::Mark>& marks, int width, int height, Color background, int tile) {
    if (layers_.empty()) {
        layers_.resize(kMostLayers);
        runs_.reserve(64);
    }
    if (width != width_ || height != height_ || tile != tile_) {
        for (Layer& l : layers_) {
            if (l.texture) SDL_DestroyTexture(l.texture);
            l.texture = nullptr;
            l.ready = false;
        }
        if (building_) SDL_DestroyTexture(building_);
        building_ = nullptr;
        width_ = width;
        height_ = height;
        tile_ = tile;
    }
    if (background.r != background_.r || background.g != background_.g || background.b != background_.b) forget();
    background_ = background;

    const size_t n = long(width) * long(height) > kLargestLayer ? 0 : marks.size();
    stillFor_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const bool same = i < nodes_.size() && nodes_[i] == marks[i].node && looks_[i] == marks[i].looks;
        stillFor_[i] = same ? uint16_t(std::min<int>(stillFor_[i] + 1, kGrowFrames)) : 0;
    }
    nodes_.resize(n);
    looks_.resize(n);
    for (size_t i = 0; i < n; ++i) nodes_[i] = marks[i].node, looks_[i] = marks[i].looks;

    // the runs of still nodes, the longest first
    runs_.clear();
    for (uint32_t i = 0; i < n;) {
        if (stillFor_[i] < kStillFrames) {
            ++i;
            continue;
        }
        const uint32_t from = i;
        while (i < n && stillFor_[i] >= kStillFrames) ++i;
        if (i - from >= kLeastNodes || from == 0) runs_.push_back({from, i});
    }
    std::sort(runs_.begin(), runs_.end(), [](const Run& a, const Run& b) { return a.to - a.from > b.to - b.from; });
    if (runs_.size() > kMostLayers) runs_.resize(kMostLayers);

    // a layer that holds the same run, looking the same, is kept as it is; so are those that
    // hold parts of a run some of whose nodes have not been still for long
    auto looksOf = [&marks](uint32_t from, uint32_t to) {
        uint64_t h = 0xcbf29ce484222325ull;
        for (uint32_t i = from; i < to; ++i) h = mix(mix(h, uint64_t(reinterpret_cast<uintptr_t>(marks[i].node))), marks[i].looks);
        return h;
    };
    auto settledLong = [this](uint32_t from, uint32_t to) {
        for (uint32_t i = from; i < to; ++i)
            if (stillFor_[i] < kGrowFrames) return false;
        return true;
    };
    bool kept[kMostLayers] = {};
    bool placed[kMostLayers] = {};
    uint64_t runLooks[kMostLayers] = {};
    SDL_Rect runBox[kMostLayers] = {};
    for (size_t r = 0; r < runs_.size(); ++r) {
        const uint64_t h = looksOf(runs_[r].from, runs_[r].to);
        SDL_Rect box{0, 0, 0, 0};
        for (uint32_t i = runs_[r].from; i < runs_[r].to; ++i) {
            const SDL_Rect& b = marks[i].box;
            if (b.w <= 0 || b.h <= 0) continue;
            if (box.w <= 0)
                box = b;
            else
                SDL_UnionRect(&box, &b, &box);
        }
        runLooks[r] = h;
        runBox[r] = box;
        for (size_t s = 0; s < kMostLayers && !placed[r]; ++s) {
            const Layer& l = layers_[s];
            if (!kept[s] && l.ready && l.from == runs_[r].from && l.to == runs_[r].to && l.looks == h)
                kept[s] = placed[r] = true;
        }
        if (placed[r]) continue;
        const bool young = !settledLong(runs_[r].from, runs_[r].to);
        for (size_t s = 0; s < kMostLayers && young; ++s) {
            const Layer& l = layers_[s];
            if (!kept[s] && l.ready && l.from >= runs_[r].from && l.to <= runs_[r].to && l.from < l.to &&
                l.looks == looksOf(l.from, l.to))
                kept[s] = placed[r] = true;
        }
    }
    for (size_t r = 0; r < runs_.size(); ++r) {
        if (placed[r]) continue;
        for (size_t s = 0; s < kMostLayers; ++s) {
            if (kept[s]) continue;
            Layer& l = layers_[s];
            kept[s] = true;
            l.from = runs_[r].from;
            l.to = runs_[r].to;
            l.looks = runLooks[r];
            l.box = runBox[r];
            l.opaque = l.from == 0;
            l.ready = false;
            break;
        }
    }
    for (size_t s = 0; s < kMostLayers; ++s) {
        layers_[s].active = kept[s];
        if (!kept[s]) layers_[s].ready = false;
    }
}

void Layers::settle() {
    roles_.assign(nodes_.size(), Draw);
    for (const Layer& l : layers_) {
        if (!l.active || !l.ready) continue;
        for (uint32_t i = l.from; i < l.to && i < roles_.size(); ++i) roles_[i] = InLayer;
        if (l.from < roles_.size()) roles_[l.from] = FirstOfLayer;
    }
}

const Layers::Layer* Layers::startingAt(uint32_t k) const {
    for (const Layer& l : layers_)
        if (l.active && l.ready && l.from == k) return &l;
    return nullptr;
}

bool Layers::bottomCovers(int w, int h) const {
    const SDL_Rect all{0, 0, w, h};
    for (const Layer& l : layers_)
        if (l.active && l.ready && l.opaque && l.from == 0 && SDL_RectEquals(&l.box, &all)) return true;
    return false;
}

bool Layers::beginBuilding(Layer& l) {
    if (l.box.w <= 0 || l.box.h <= 0) return false;
    // the bottom one in the target's own format: copied without blending, that is a copy of rows
    const Uint32 format = l.opaque ? targetFormat(renderer_) : Uint32(SDL_PIXELFORMAT_ARGB8888);
    // the others are kept where their pixels can be read (soft/blend.hpp), drawn in one target
    const int access = l.opaque ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STREAMING;
    if (l.texture && (l.format != format || l.access != access)) {
        SDL_DestroyTexture(l.texture);
        l.texture = nullptr;
    }
    if (!l.texture) {
        l.texture = SDL_CreateTexture(renderer_, format, access, width_, height_);
        if (!l.texture) return false;
        l.format = format;
        l.access = access;
    }
    if (!l.opaque && !building_) {
        building_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (!building_) return false;
    }
    SDL_SetTextureBlendMode(l.texture, l.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (SDL_SetRenderTarget(renderer_, l.opaque ? l.texture : building_) != 0) return false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const Color c = l.opaque ? background_ : Color{0, 0, 0, 0};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, l.opaque ? 255 : 0);
    SDL_RenderFillRect(renderer_, &l.box);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

// Blending over transparency leaves each colour multiplied by its opacity (and the opacity
// as blending it over something would): divided back, one blend draws what the nodes drew.
// SDL's blending takes a level or two off the opacity of an opaque pixel each time something
// translucent is drawn over it: nearly opaque is opaque, as it is when the nodes are drawn
// one by one, and the tiles it hides are known exactly.
void Layers::endBuilding(Layer& l) {
    l.parts.clear();
    l.hides.clear();
    if (l.opaque) {
        l.parts.push_back(l.box);
        SDL_SetRenderTarget(renderer_, nullptr);
        l.ready = true;
        ++builds_;
        return;
    }
    scratch_ = SDL_CreateRGBSurfaceWithFormat(0, l.box.w, l.box.h, 32, SDL_PIXELFORMAT_ARGB8888);
    const bool read = scratch_ && SDL_RenderReadPixels(renderer_, &l.box, SDL_PIXELFORMAT_ARGB8888, scratch_->pixels,
                                                       scratch_->pitch) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (read) {
        for (int y = 0; y < scratch_->h; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(scratch_->pixels) + y * scratch_->pitch);
            for (int x = 0; x < scratch_->w; ++x) {
                const uint32_t p = row[x], a = p >> 24;
                if (a == 255) continue;
                if (a >= kOpaqueEnough) {
                    row[x] = p | 0xff000000u;
                    continue;
                }
                if (a == 0) {
                    row[x] = 0;
                    continue;
                }
                auto plain = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
                row[x] = a << 24 | plain((p >> 16) & 0xff) << 16 | plain((p >> 8) & 0xff) << 8 | plain(p & 0xff);
            }
        }
        SDL_UpdateTexture(l.texture, &l.box, scratch_->pixels, scratch_->pitch);
        findOpaqueTiles(l, scratch_);
        // cut as finely as the damage's tiles: a layer is as large as the window and mostly air
        const int cells = tile_ > 0 ? (std::max(l.box.w, l.box.h) + tile_ - 1) / tile_ : 24;
        for (const SDL_FRect& f : coverOf(scratch_, cells)) {
            const int x0 = int(std::lround(f.x * float(l.box.w))), y0 = int(std::lround(f.y * float(l.box.h)));
            const int x1 = int(std::lround((f.x + f.w) * float(l.box.w)));
            const int y1 = int(std::lround((f.y + f.h) * float(l.box.h)));
            if (x1 > x0 && y1 > y0) l.parts.push_back({l.box.x + x0, l.box.y + y0, x1 - x0, y1 - y0});
        }
        l.ready = true;
        ++builds_;
    }
    if (scratch_) SDL_FreeSurface(scratch_);
    scratch_ = nullptr;
}

}  // namespace eng

namespace eng {

// A tile is opaque when it lies wholly inside the layer's box and no pixel of it lets anything
// through; `pixels` are the box's.
void Layers::findOpaqueTiles(Layer& l, const SDL_Surface* pixels) const {
    if (tile_ <= 0) return;
    const int cols = (width_ + tile_ - 1) / tile_, rows = (height_ + tile_ - 1) / tile_;
    l.hides.assign(size_t(cols) * size_t(rows), 0);
    for (int ty = (l.box.y + tile_ - 1) / tile_; ty < rows; ++ty) {
        const int y0 = ty * tile_, y1 = std::min(y0 + tile_, height_);
        if (y1 > l.box.y + l.box.h) break;
        for (int tx = (l.box.x + tile_ - 1) / tile_; tx < cols; ++tx) {
            const int x0 = tx * tile_, x1 = std::min(x0 + tile_, width_);
            if (x1 > l.box.x + l.box.w) break;
            bool solid = true;
            for (int y = y0; y < y1 && solid; ++y) {
                const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) +
                                                                     (y - l.box.y) * pixels->pitch);
                for (int x = x0 - l.box.x; x < x1 - l.box.x && solid; ++x) solid = row[x] >> 24 == 255;
            }
            l.hides[size_t(ty * cols + tx)] = solid;
        }
    }
}

void Layers::hideBehind(Damage& damage) const {
    Damage::Front fronts[kMostLayers];
    size_t n = 0;
    for (const Layer& l : layers_)
        if (l.active && l.ready && !l.hides.empty()) fronts[n++] = {l.from, &l.hides};
    damage.hideBehind(fronts, n);
}

}  // namespace eng
