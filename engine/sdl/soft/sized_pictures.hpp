// Pictures scaled once to the size they are drawn at, for SDL's software renderer: there a
// picture copied at its own size is a plain blended copy of rows, while one scaled while drawn
// is filtered again every frame (and through scratch surfaces). A still screen's pictures are
// scaled once; those drawn least recently give their pixels back when the budget is spent.
#pragma once
#include <cstddef>
#include <cstdint>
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

    // `source` (32 bits a pixel, with alpha) as a texture of w x h pixels, scaled with linear
    // filtering; made the first time it is asked for. Null when it cannot be made. `frame`
    // orders the evictions.
    SDL_Texture* get(SDL_Surface* source, int w, int h, uint64_t frame);
    // The same, mirrored left to right and/or top to bottom.
    SDL_Texture* mirrored(SDL_Surface* source, int w, int h, bool flipX, bool flipY, uint64_t frame);
    // `source` turned: `toPixels` maps its texels into a w x h texture (soft/turned.hpp).
    SDL_Texture* turned(SDL_Surface* source, int w, int h, const Affine& toPixels, uint64_t frame);
    // Every size of `source`: it is about to be freed.
    void forget(const SDL_Surface* source);
    void clear();

    size_t bytes() const { return bytes_; }
    size_t count() const { return entries_.size(); }

private:
    struct Entry {
        const SDL_Surface* source;
        int w, h;
        Affine m;  // texels to pixels
        SDL_Texture* texture;
        uint64_t lastUsed;
    };
    SDL_Texture* find(SDL_Surface* source, int w, int h, const Affine& m, uint64_t frame);
    SDL_Texture* keep(SDL_Surface* source, int w, int h, const Affine& m, uint64_t frame);
    SDL_Texture* make(SDL_Surface* source, int w, int h, const Affine& m);
    void evictFor(size_t more, uint64_t frame);
    void drop(size_t i);

    SDL_Renderer* renderer_;
    size_t budget_;
    size_t bytes_ = 0;
    std::vector<Entry> entries_;
    struct Made {
        const SDL_Surface* source;
        Affine m;
        int w, h;
        uint64_t frame;
    };
    std::vector<Made> made_;  // what was last made of each picture
};

}  // namespace eng
