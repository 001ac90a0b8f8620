// The still runs of drawn nodes between the moving ones, each kept as one picture, on SDL's
// software renderer. On the idle menu a damaged pixel was drawn once for every layer of
// scenery over it (the sky, the rainbow, the clouds, the sea, the houses, the flowers) while
// only the clouds and the rainbow change: with the sky and everything in front of the clouds
// kept whole, it is a copy, the two moving pictures and one blend.
//
// A node is still once it has looked the same for some frames; a run of still nodes next to
// each other in drawing order is drawn once into a picture of the window's size and used
// until one of them changes. The pictures in front of others are drawn over transparency,
// which SDL's blending leaves premultiplied by opacity, and turned back into plain colours
// once, so that one ordinary blend puts them where their nodes would have been drawn.
#pragma once
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/engine.hpp"
#include "engine/sdl/damage.hpp"

namespace eng {

class Layers {
public:
    explicit Layers(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~Layers();
    Layers(const Layers&) = delete;
    Layers& operator=(const Layers&) = delete;

    // What each drawn node k (the damage's marks, in drawing order) does in a frame drawn
    // with the layers: drawn as usual, left to its layer, or the first of a layer's run.
    enum Role : uint8_t { Draw, InLayer, FirstOfLayer };

    // Before a redraw of a width x height target over `background`: which nodes have been
    // still long enough, which runs of them are kept, and which of those are due to be drawn
    // again (active and not ready). Then the layers that could not be drawn are left out, and
    // role() says what each node does. With `tile`, each layer in front of others learns in
    // which of the damage's tiles it is wholly opaque.
    void plan(const std::vector<Damage::Mark>& marks, int width, int height, Color background, int tile = 0);
    void settle();
    Role role(uint32_t k) const { return k < roles_.size() ? Role(roles_[k]) : Draw; }

    struct Layer {
        uint32_t from = 0, to = 0;  // marks [from, to)
        uint64_t looks = 0;         // of the marks it holds, when drawn
        SDL_Rect box{};             // where it holds anything
        SDL_Texture* texture = nullptr;
        Uint32 format = 0;  // the texture's
        int access = 0;
        std::vector<SDL_Rect> parts;  // the rectangles that hold anything, in pixels
        std::vector<uint8_t> hides;  // the tiles where it is wholly opaque (Damage::Front)
        bool active = false;  // holds one of this frame's runs
        bool ready = false;   // and is drawn
        bool opaque = false;  // the bottom one: drawn over the background, copied as it is
    };
    size_t count() const { return layers_.size(); }
    Layer& layer(size_t i) { return layers_[i]; }
    // The layer whose run starts at mark k.
    const Layer* startingAt(uint32_t k) const;
    // Whether the bottom layer is kept and covers all of a w x h target.
    bool bottomCovers(int w, int h) const;

    // Drawing a layer again: the renderer draws into it between these two.
    bool beginBuilding(Layer& l);
    void endBuilding(Layer& l);

    // After the layers due are drawn: the damage leaves out the tiles where every change lies
    // behind an opaque part of a kept layer (the clouds drifting behind the Play button).
    void hideBehind(Damage& damage) const;

    // Every layer is drawn again before it is used next (the pictures changed).
    void forget();
    size_t builds() const { return builds_; }

private:
    SDL_Renderer* renderer_;
    void findOpaqueTiles(Layer& l, const SDL_Surface* pixels) const;

    int width_ = 0, height_ = 0, tile_ = 0;
    Color background_{};
    std::vector<const Node*> nodes_;  // the marks of the last plan
    std::vector<uint64_t> looks_;
    std::vector<uint16_t> stillFor_;
    std::vector<uint8_t> roles_;
    std::vector<Layer> layers_;
    size_t builds_ = 0;
    struct Run {
        uint32_t from, to;
    };
    std::vector<Run> runs_;
    SDL_Surface* scratch_ = nullptr;
    SDL_Texture* building_ = nullptr;  // where the layers in front of others are drawn
};

}  // namespace eng
