// A coarse grid over the picture, a cell in use where some texel within one texel of it is not
// fully transparent, and the cells in use gathered into rectangles: runs along each row, and
// runs of the same columns in rows one after another joined.
#include "engine/sdl/cover.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace eng {

namespace {

constexpr int kSmallestCell = 8;          // texels
constexpr float kWorthCutting = 0.92f;    // in use over more than this: one rectangle

struct Run {
    int x0, x1, y0, y1;  // cells, inclusive
};

}  // namespace

std::vector<SDL_FRect> coverOf(SDL_Surface* picture, int cellsAcross) {
    const std::vector<SDL_FRect> whole{{0, 0, 1, 1}};
    if (!picture || picture->w <= 0 || picture->h <= 0) return whole;
    const bool keyed = SDL_HasColorKey(picture) == SDL_TRUE;
    if (!SDL_ISPIXELFORMAT_ALPHA(picture->format->format) && !keyed && !picture->format->palette) return whole;

    // read the opacity of every texel from a 32-bit copy when the picture is anything else
    SDL_Surface* argb = picture;
    if (picture->format->format != SDL_PIXELFORMAT_ARGB8888 || keyed) {
        argb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!argb) return whole;
    }
    const int w = argb->w, h = argb->h;
    const int cell = std::max(kSmallestCell, (std::max(w, h) + cellsAcross - 1) / std::max(cellsAcross, 1));
    const int cols = (w + cell - 1) / cell, rows = (h + cell - 1) / cell;
    std::vector<uint8_t> used(size_t(cols * rows), 0);
    const bool locked = SDL_MUSTLOCK(argb) ? SDL_LockSurface(argb) == 0 : true;
    if (locked) {
        // a cell is in use as soon as one texel of its row band, or one beside it, shows: each
        // cell stops reading at the first, so a solid picture costs a read per cell and row
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
            const int cy0 = std::max(y - 1, 0) / cell, cy1 = std::min(y + 1, h - 1) / cell;
            for (int cx = 0; cx < cols; ++cx) {
                if (used[size_t(cy0 * cols + cx)] && used[size_t(cy1 * cols + cx)]) continue;
                const int x0 = std::max(cx * cell - 1, 0), x1 = std::min((cx + 1) * cell + 1, w);
                int x = x0;
                while (x < x1 && (row[x] >> 24) == 0) ++x;
                if (x < x1) used[size_t(cy0 * cols + cx)] = used[size_t(cy1 * cols + cx)] = 1;
            }
        }
        if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    }
    if (argb != picture) SDL_FreeSurface(argb);
    if (!locked) return whole;

    // runs along each row; a run with the same columns as one in the row above extends it
    std::vector<Run> done, open, next;
    long usedTexels = 0;
    for (int cy = 0; cy < rows; ++cy) {
        next.clear();
        for (int cx = 0; cx < cols;) {
            if (!used[size_t(cy * cols + cx)]) {
                ++cx;
                continue;
            }
            int end = cx;
            while (end + 1 < cols && used[size_t(cy * cols + end + 1)]) ++end;
            auto above = std::find_if(open.begin(), open.end(), [&](const Run& r) { return r.x0 == cx && r.x1 == end; });
            if (above != open.end()) {
                next.push_back({cx, end, above->y0, cy});
                open.erase(above);
            } else {
                next.push_back({cx, end, cy, cy});
            }
            usedTexels += long(std::min((end + 1) * cell, w) - cx * cell) * long(std::min((cy + 1) * cell, h) - cy * cell);
            cx = end + 1;
        }
        done.insert(done.end(), open.begin(), open.end());
        open.swap(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    if (float(usedTexels) > kWorthCutting * float(w) * float(h)) return whole;

    std::vector<SDL_FRect> rects;
    rects.reserve(done.size());
    for (const Run& r : done) {
        const float x0 = float(r.x0 * cell) / float(w), x1 = float(std::min((r.x1 + 1) * cell, w)) / float(w);
        const float y0 = float(r.y0 * cell) / float(h), y1 = float(std::min((r.y1 + 1) * cell, h)) / float(h);
        rects.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    return rects;
}

}  // namespace eng
