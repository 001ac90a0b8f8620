#include "engine/sdl/soft/sized_pictures.hpp"

#include <SDL.h>

#include "engine/sdl/soft/turned.hpp"

namespace {
// so many glints, pop-ups and texts at sizes of a moment: the oldest go, and the list never
// grows in a frame
constexpr size_t kMostEntries = 512;
}  // namespace

namespace eng {

SizedPictures::SizedPictures(SDL_Renderer* renderer, size_t budgetBytes) : renderer_(renderer), budget_(budgetBytes) {
    entries_.reserve(kMostEntries);
    made_.reserve(128);
}

SizedPictures::~SizedPictures() { clear(); }

void SizedPictures::clear() {
    for (Entry& e : entries_) SDL_DestroyTexture(e.texture);
    entries_.clear();
    made_.clear();
    bytes_ = 0;
}

namespace {
constexpr uint64_t kChangingFrames = 10;
constexpr size_t kChangingShare = 8;  // of the budget, for the recent sizes of one changing picture

bool same(const Affine& x, const Affine& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}
}  // namespace

SizedPictures::Source SizedPictures::of(SDL_Surface* s) { return {s, s, s ? s->w : 0, s ? s->h : 0}; }

SDL_Texture* SizedPictures::get(const Source& source, int w, int h, uint64_t frame) {
    if (!source.key || source.w <= 0 || source.h <= 0) return nullptr;
    return find(source, w, h, Affine::scale(float(w) / float(source.w), float(h) / float(source.h)), frame);
}

SDL_Texture* SizedPictures::mirrored(const Source& source, int w, int h, bool flipX, bool flipY, uint64_t frame) {
    if (!source.key || source.w <= 0 || source.h <= 0) return nullptr;
    const float sx = float(w) / float(source.w), sy = float(h) / float(source.h);
    return find(source, w, h, {flipX ? -sx : sx, 0, 0, flipY ? -sy : sy, flipX ? float(w) : 0, flipY ? float(h) : 0}, frame);
}

SDL_Texture* SizedPictures::turned(const Source& source, int w, int h, const Affine& toPixels, uint64_t frame) {
    return find(source, w, h, toPixels, frame);
}

SDL_Texture* SizedPictures::find(const Source& source, int w, int h, const Affine& toPixels, uint64_t frame) {
    if (!source.key || w <= 0 || h <= 0) return nullptr;
    for (Entry& e : entries_)
        if (e.key == source.key && e.w == w && e.h == h && same(e.m, toPixels)) {
            e.lastUsed = frame;
            return e.texture;
        }
    if (!source.pixels) {
        wanted_ = true;
        return nullptr;
    }
    noteMade(source.key, toPixels, w, h, frame);
    return keep(source, w, h, toPixels, frame);
}

void SizedPictures::noteMade(const void* key, const Affine& toPixels, int w, int h, uint64_t frame) {
    Made* last = nullptr;
    for (Made& t : made_)
        if (t.key == key) last = &t;
    if (!last) {
        made_.push_back({key, toPixels, w, h, frame});
    } else {
        // a picture that keeps changing size or turn (a pop-up growing, a glint spinning, a
        // name pulsing) keeps its recent sizes only up to a share of the budget, its least
        // recently drawn going first: a pulse that comes back through the same sizes finds
        // them, and one that never does (a pop-up growing) does not fill the budget; pictures
        // shown at once at several sizes or turns (a ring of flowers) are all new in the same frame
        if (last->frame != frame && frame - last->frame <= kChangingFrames)
            keepWithin(key, budget_ / kChangingShare, size_t(w) * size_t(h) * 4, frame);
        *last = {key, toPixels, w, h, frame};
    }
}

bool SizedPictures::adopt(const Source& source, int w, int h, const Affine& toPixels, const SDL_Surface* pixels,
                          uint64_t frame) {
    if (!source.key || !pixels || pixels->w != w || pixels->h != h || !source.pixels ||
        pixels->format->format != source.pixels->format->format)
        return false;
    for (const Entry& e : entries_)
        if (e.key == source.key && e.w == w && e.h == h && same(e.m, toPixels)) return true;
    const size_t size = size_t(w) * size_t(h) * 4;
    evictFor(size, frame);
    SDL_Texture* t = SDL_CreateTexture(renderer_, pixels->format->format, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!t) return false;
    if (SDL_UpdateTexture(t, nullptr, pixels->pixels, pixels->pitch) != 0) {
        SDL_DestroyTexture(t);
        return false;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    noteMade(source.key, toPixels, w, h, frame);
    entries_.push_back({source.key, w, h, toPixels, t, frame});
    bytes_ += size;
    return true;
}

std::vector<SizedPictures::Size> SizedPictures::sizesOf(const void* key) const {
    std::vector<Size> out;
    for (const Entry& e : entries_)
        if (e.key == key) out.push_back({e.w, e.h, e.m});
    return out;
}

SDL_Texture* SizedPictures::keep(const Source& source, int w, int h, const Affine& m, uint64_t frame) {
    const size_t size = size_t(w) * size_t(h) * 4;
    evictFor(size, frame);
    SDL_Texture* t = make(source.pixels, w, h, m);
    if (!t) return nullptr;
    ++makes_;
    entries_.push_back({source.key, w, h, m, t, frame});
    bytes_ += size;
    return t;
}

void SizedPictures::forget(const void* key) {
    for (size_t i = made_.size(); i-- > 0;)
        if (made_[i].key == key) {
            made_[i] = made_.back();
            made_.pop_back();
        }
    for (size_t i = entries_.size(); i-- > 0;)
        if (entries_[i].key == key) drop(i);
}

void SizedPictures::touch(const void* key, uint64_t frame) {
    for (Entry& e : entries_)
        if (e.key == key) e.lastUsed = frame;
}

void SizedPictures::drop(size_t i) {
    bytes_ -= size_t(entries_[i].w) * size_t(entries_[i].h) * 4;
    SDL_DestroyTexture(entries_[i].texture);  // SDL draws what is queued with it first
    entries_[i] = entries_.back();
    entries_.pop_back();
}

// The sizes of `key` shrink to `most` bytes with `more` to come, the least recently drawn first.
void SizedPictures::keepWithin(const void* key, size_t most, size_t more, uint64_t frame) {
    for (;;) {
        size_t held = more, oldest = entries_.size();
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].key != key) continue;
            held += size_t(entries_[i].w) * size_t(entries_[i].h) * 4;
            if (entries_[i].lastUsed < frame && (oldest == entries_.size() || entries_[i].lastUsed < entries_[oldest].lastUsed))
                oldest = i;
        }
        if (held <= most || oldest == entries_.size()) return;
        drop(oldest);
    }
}

// The least recently drawn go first; what this frame draws stays even over the budget.
void SizedPictures::evictFor(size_t more, uint64_t frame) {
    while (bytes_ + more > budget_ || entries_.size() >= kMostEntries) {
        size_t oldest = entries_.size();
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].lastUsed < frame && (oldest == entries_.size() || entries_[i].lastUsed < entries_[oldest].lastUsed))
                oldest = i;
        if (oldest == entries_.size()) return;
        drop(oldest);
    }
}

bool SizedPictures::scale(SDL_Surface* source, SDL_Surface* into, const Affine& m) {
    const int w = into->w, h = into->h;
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);  // a copy, not a blend over what was there
    // anything but the whole picture scaled to w x h (turned, mirrored, a part of it)
    if (!same(m, Affine::scale(float(w) / float(source->w), float(h) / float(source->h))))
        return turnInto(source, into, m);
    if (w == source->w && h == source->h) return SDL_BlitSurface(source, nullptr, into, nullptr) == 0;
    return SDL_SoftStretchLinear(source, nullptr, into, nullptr) == 0;
}

SDL_Texture* SizedPictures::make(SDL_Surface* source, int w, int h, const Affine& m) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, source->format->format, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!t) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    bool ok = false;
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
        if (SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, source->format->format)) {
            ok = scale(source, into, m);
            SDL_FreeSurface(into);
        }
        SDL_UnlockTexture(t);
    }
    if (!ok) {
        SDL_Log("a picture cannot be scaled to %d x %d: %s", w, h, SDL_GetError());
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

}  // namespace eng
