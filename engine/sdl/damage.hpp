// What changed on the screen from one frame to the next, as a few rectangles of pixels. Where
// the window keeps its picture between frames, only those are drawn again: a cloud drifting
// over a still menu costs the cloud's box, not the whole screen, on a processor that fills
// every pixel itself.
#pragma once
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/engine.hpp"
#include "engine/node.hpp"

namespace eng {

// Which parts of the picture a node shows hold anything (cover.hpp), as far as known.
class Covers {
public:
    virtual ~Covers() = default;
    // Null: not known, the node's whole box counts.
    virtual const std::vector<SDL_FRect>* coverShown(const Node& n) const = 0;
};

class Damage {
public:
    // tile 0: at most a few boxes (each a pass over the tree where OpenGL draws). A tile size:
    // the changed boxes cover tiles of that many pixels square, and the rects() are the tiles
    // in use gathered into rows of them (SDL's software renderer, which clips each draw cheaply).
    explicit Damage(int tile = 0) : tile_(tile) {}
    // Compares the tree, drawn with the viewport into a width x height target, with what the
    // last call saw. True: redrawing the rects() (none when nothing changed) gives the same
    // pixels as drawing it all. False: all of it is due: the first look, a node that came or
    // went (with tiles, not even that: what lies between the nodes matched before and after is
    // damage), one whose box is unknown, or changes over most of the target.
    // With `covers`, a changed picture is damage only where its parts that show anything are:
    // a rainbow changing its opacity is its arc, not its box.
    bool look(const Node& root, const Viewport& viewport, int width, int height, const Covers* covers = nullptr);
    const std::vector<SDL_Rect>& rects() const { return rects_; }
    int tile() const { return tile_; }

    // Tiles where what the nodes from mark `from` on draw is wholly opaque and the same as in
    // the last frame (a kept layer in front): a change behind it there shows nothing. `opaque`
    // holds one byte a tile, row after row, nonzero where so.
    struct Front {
        uint32_t from;
        const std::vector<uint8_t>* opaque;
    };
    // With tiles, after a partial look: the rects() leave out the tiles where every change is
    // hidden by one of `fronts`.
    void hideBehind(const Front* fronts, size_t count);
    // The next look is false: the target was drawn by somebody else or lost.
    void forget() { before_.clear(); }

    // What each node that draws looked like at the last look, in drawing order.
    struct Mark {
        const Node* node;
        uint64_t looks;
        SDL_Rect box;  // in pixels; empty when off the target
        uint32_t first = 0, parts = 0;  // its cover's boxes, in before's or now's parts
    };
    const std::vector<Mark>& marks() const { return before_; }

private:
    static constexpr uint32_t kNowhere = UINT32_MAX;
    void walk(const Node& n, const Affine& parent, float parentAlpha);
    SDL_Rect box(const Node& n, const Affine& t);
    SDL_Rect pixels(const Affine& t, float x0, float y0, float x1, float y1) const;
    void addMark(const Mark& m, const std::vector<SDL_Rect>& parts, uint32_t at);
    void add(const SDL_Rect& r, uint32_t at = kNowhere);
    void merge();
    void gatherTiles(const Front* fronts, size_t count);
    void compareAround();

    std::vector<Mark> before_, now_;
    std::vector<SDL_Rect> partsBefore_, partsNow_;
    const Covers* covers_ = nullptr;
    std::vector<SDL_Rect> rects_;
    // With tiles: the changed boxes, and at which of this frame's marks each one is drawn
    // (kNowhere: a mark that came or went, never hidden)
    std::vector<SDL_Rect> changed_;
    std::vector<uint32_t> changedAt_;
    int width_ = 0, height_ = 0;
    bool unknown_ = false;
    int tile_;
    std::vector<uint8_t> tiles_;
    struct Span {
        int c0, c1;
        size_t rect;
    };
    std::vector<Span> spans_, above_;
};

}  // namespace eng
