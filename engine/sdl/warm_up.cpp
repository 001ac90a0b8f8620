#include "engine/sdl/warm_up.hpp"

#include <SDL.h>

namespace eng {

namespace {

// the text rasteriser's format, and what pictures decode to with and without alpha
constexpr Uint32 kFormats[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24};
constexpr int kTextured = 4 * int(sizeof kFormats / sizeof kFormats[0]);  // sides 3 or 4 wide and high
constexpr SDL_BlendMode kFills[] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE};

// One quad of `texture` (or a plain one), its corners a few pixels above and left of the target.
void drawOutOfSight(SDL_Renderer* renderer, SDL_Texture* texture) {
    const SDL_Color c{255, 255, 255, 0};
    const SDL_Vertex v[4] = {{{-12, -12}, c, {0, 0}}, {{-8, -12}, c, {1, 0}}, {{-8, -8}, c, {1, 1}},
                             {{-12, -8}, c, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
}

void drawTexture(SDL_Renderer* renderer, Uint32 format, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (!s) return;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);  // the format a picture's texture gets
    SDL_FreeSurface(s);
    if (!t) return;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    drawOutOfSight(renderer, t);
    SDL_DestroyTexture(t);  // the renderer draws what is queued with it first
}

}  // namespace

bool warmUpDrawing(SDL_Renderer* renderer, int kind) {
    if (kind < 0) return false;
    if (kind < kTextured) {
        drawTexture(renderer, kFormats[kind / 4], 3 + kind % 2, 3 + kind / 2 % 2);
        return true;
    }
    kind -= kTextured;
    if (kind >= int(sizeof kFills / sizeof kFills[0])) return false;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    SDL_SetRenderDrawBlendMode(renderer, kFills[kind]);
    drawOutOfSight(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, blend);
    return true;
}

}  // namespace eng
