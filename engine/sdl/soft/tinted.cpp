#include "engine/sdl/soft/tinted.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/sdl/soft/blend.hpp"

namespace eng {

namespace {

// Rows of scratch: a wide window's rows in a few hundred kilobytes.
constexpr int kRows = 64;

}  // namespace

Tinted::~Tinted() {
    if (scratch_) SDL_DestroyTexture(scratch_);
}

bool Tinted::scratchFor(int w) {
    if (scratch_ && w <= width_) return true;
    if (scratch_) SDL_DestroyTexture(scratch_);
    width_ = std::max((w + 63) / 64 * 64, width_);
    scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, kRows);
    if (!scratch_) {
        width_ = 0;
        return false;
    }
    SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
    return true;
}

bool Tinted::copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color c) {
    if (src.w <= 0 || src.h <= 0) return true;
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    if (SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING || src.x < 0 || src.y < 0 || src.x + src.w > tw || src.y + src.h > th)
        return false;
    if (!scratchFor(src.w)) return false;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    // The software renderer hands out a streaming texture's own pixels when it is locked, so
    // they can be read; nothing is uploaded when it is unlocked.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &src, &pixels, &pitch) != 0) return false;
    const auto* from = static_cast<const uint8_t*>(pixels);
    for (int y = 0; y < src.h; y += kRows) {
        const int rows = std::min(kRows, src.h - y);
        const SDL_Rect part{0, 0, src.w, rows};
        void* into = nullptr;
        int intoPitch = 0;
        // locking the scratch carries out the copies queued from it first
        if (SDL_LockTexture(scratch_, &part, &into, &intoPitch) != 0) {
            SDL_UnlockTexture(texture);
            return false;
        }
        for (int k = 0; k < rows; ++k)
            tintRow(reinterpret_cast<const uint32_t*>(from + size_t(y + k) * size_t(pitch)),
                    reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(into) + size_t(k) * size_t(intoPitch)), src.w, c);
        SDL_UnlockTexture(scratch_);
        const SDL_Rect to{dst.x, dst.y + y, src.w, rows};
        SDL_RenderCopy(renderer_, scratch_, &part, &to);
    }
    SDL_UnlockTexture(texture);
    return true;
}

}  // namespace eng
