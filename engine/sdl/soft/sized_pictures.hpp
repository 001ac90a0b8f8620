// Pictures scaled once to the size they are drawn at, for SDL's software renderer: there a
// picture copied at its own size is a plain blended copy of rows, while one scaled while drawn
// is filtered again every frame (and through scratch surfaces). A still screen's pictures are
// scaled once; those drawn least recently give their pixels back when the budget is spent.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/geometry.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class SizedPictures {
public:
    SizedPictures(SDL_Renderer* renderer, size_t budgetBytes);
    ~SizedPictures();
    SizedPictures(const SizedPictures&) = delete;
    SizedPictures& operator=(const SizedPictures&) = delete;

    // A picture the sizes are made from: `key` names it for as long as it lives (its pixels may
    // be given back and read again meanwhile); `pixels` (32 bits a pixel, with alpha) are w x h,
    // or null when they were given back: then only the sizes made already are found, and
    // wantedPixels() says that one was missing.
    struct Source {
        const void* key;
        SDL_Surface* pixels;
        int w, h;
    };
    static Source of(SDL_Surface* s);  // pixels that stay while their sizes are kept, named by themselves

    // The source as a texture of w x h pixels, scaled with linear filtering; made the first
    // time it is asked for. Null when it cannot be made. `frame` orders the evictions.
    SDL_Texture* get(const Source& source, int w, int h, uint64_t frame);
    // The same, mirrored left to right and/or top to bottom.
    SDL_Texture* mirrored(const Source& source, int w, int h, bool flipX, bool flipY, uint64_t frame);
    // The source turned: `toPixels` maps its texels into a w x h texture (soft/turned.hpp).
    SDL_Texture* turned(const Source& source, int w, int h, const Affine& toPixels, uint64_t frame);
    // A size made elsewhere (on a worker, ahead of the frame that draws it) from the same
    // pixels as `source`, as get(), mirrored() or turned() would make it: `pixels` are w x h,
    // made with scale(); kept as if made here. False when it cannot be kept.
    bool adopt(const Source& source, int w, int h, const Affine& toPixels, const SDL_Surface* pixels, uint64_t frame);
    // How a size is made: `into` (w x h, the source's format) filled from `source` as `toPixels`
    // maps its texels. Touches nothing else, so any thread may make sizes of its own pixels.
    static bool scale(SDL_Surface* source, SDL_Surface* into, const Affine& toPixels);
    // The sizes kept of the source named `key` (w, h and the texels-to-pixels mapping).
    struct Size {
        int w, h;
        Affine m;
    };
    std::vector<Size> sizesOf(const void* key) const;
    // Every size of the source named `key`: it is about to be freed.
    void forget(const void* key);
    // Every size of the source named `key` counts as drawn in `frame` (a kept layer shows it).
    void touch(const void* key, uint64_t frame);
    void clear();

    // Whether a call since the last asking returned null for want of the source's pixels.
    bool takeWanted() { return std::exchange(wanted_, false); }
    // How many sizes were made so far: a source whose sizes are all made needs its pixels no more.
    size_t makes() const { return makes_; }

    // A new budget counts from the next size made.
    void setBudget(size_t bytes) { budget_ = bytes; }
    size_t bytes() const { return bytes_; }
    size_t count() const { return entries_.size(); }

private:
    struct Entry {
        const void* key;
        int w, h;
        Affine m;  // texels to pixels
        SDL_Texture* texture;
        uint64_t lastUsed;
    };
    SDL_Texture* find(const Source& source, int w, int h, const Affine& m, uint64_t frame);
    SDL_Texture* keep(const Source& source, int w, int h, const Affine& m, uint64_t frame);
    void noteMade(const void* key, const Affine& m, int w, int h, uint64_t frame);
    SDL_Texture* make(SDL_Surface* source, int w, int h, const Affine& m);
    void evictFor(size_t more, uint64_t frame);
    void keepWithin(const void* key, size_t most, size_t more, uint64_t frame);
    void drop(size_t i);

    SDL_Renderer* renderer_;
    size_t budget_;
    size_t bytes_ = 0;
    std::vector<Entry> entries_;
    bool wanted_ = false;
    size_t makes_ = 0;
    struct Made {
        const void* key;
        Affine m;
        int w, h;
        uint64_t frame;
    };
    std::vector<Made> made_;  // what was last made of each picture
};

}  // namespace eng
