// Draws a node tree with an SDL_Renderer, back to front: the window's hardware renderer and
// the software renderer of a screenshot run the same code. Pictures are loaded once (the
// variant the pixel scale asks for), texts are drawn into a picture once per content and size
// and tinted at draw time; a frame in the steady state allocates nothing.
//
// On SDL's software renderer, pictures, texts and rectangles that are not turned are copied
// as blocks of pixels at whole-pixel places instead of being filled as triangles; a picture is
// scaled once to the size it is drawn at (soft/sized_pictures.hpp).
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <future>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/assets.hpp"
#include "engine/engine.hpp"
#include "engine/node.hpp"
#include "engine/sdl/damage.hpp"
#include "engine/sdl/soft/blend.hpp"
#include "engine/sdl/soft/first_pictures.hpp"
#include "engine/sdl/soft/layers.hpp"
#include "engine/sdl/soft/sized_pictures.hpp"
#include "engine/sdl/soft/tinted.hpp"
#include "engine/sdl/text_raster.hpp"

namespace eng {

class SceneRenderer : public Covers {
public:
    // `text` may be null: texts are then not drawn.
    SceneRenderer(SDL_Renderer* renderer, Assets& assets, TextRasterizer* text);
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws the tree over what is already there (the caller clears and presents).
    void draw(const Node& root, const Viewport& viewport);
    // Draws the tree again inside the rectangles only (pixels of the target, not overlapping),
    // each first filled with the background: the rest of the target keeps what it shows.
    void redraw(const Node& root, const Viewport& viewport, const std::vector<SDL_Rect>& rects, Color background);
    // The same, with the still runs of nodes kept as layers where blits are drawn
    // (soft/layers.hpp): `damage` has just looked at this tree, and gave the rectangles; those
    // wholly hidden behind a kept layer are then left out of them (and need no presenting).
    void redraw(const Node& root, const Viewport& viewport, Damage& damage, Color background);

    // A digest of everything drawing the tree depends on: equal digests draw equal pictures, so
    // the window can leave a still screen as it is instead of drawing it again.
    static uint64_t digest(const Node& root, uint64_t seed = 0);

    // The parts of the node's picture that hold anything, once it is loaded.
    const std::vector<SDL_FRect>* coverShown(const Node& n) const override;

    // What the caches hold and how often a text was drawn into a picture: for tests.
    size_t cachedPictures() const { return pictures_.size(); }
    size_t cachedTexts() const { return texts_.size(); }
    size_t textRasters() const { return rasters_; }
    size_t pictureLoads() const { return loads_; }  // pictures read from their files
    size_t pictureRereads() const { return rereads_; }  // read again after giving their pixels back
    size_t sizedPictureBytes() const { return sized_.bytes(); }
    size_t sizesMade() const { return sized_.makes(); }  // here, not taken made ahead
    size_t layerBuilds() const { return layers_.builds(); }

    // Pictures made ready ahead of the first frame (held by the caller while it draws): the
    // pictures about to be read are taken from there when they are in it.
    void usePrepared(FirstPictures* first) { first_ = first; }
    // The pictures drawn since frame `since` (frames() of then), with the sizes kept of them
    // (on the software path); `first`: first drawn in that frame.
    std::vector<PictureDrawn> picturesDrawn(uint64_t since) const;
    uint64_t frames() const { return frame_; }

    // Whether unturned nodes are copied as blocks on the software renderer (the default there);
    // off, everything is drawn as triangles, as on OpenGL: for comparing the two.
    void useBlits(bool on) { blits_ = on && software_; }
    bool blits() const { return blits_; }

private:
    struct Picture {
        SDL_Texture* texture = nullptr;  // null and not kept: missing, the placeholder is drawn
        // Where blits are drawn, the picture is kept as pixels instead of the texture, w x h;
        // once every size it is drawn at is made, they are given back and read again when a
        // new size is wanted (the decoded originals were as large again as what they drew).
        bool kept = false;
        SDL_Surface* surface = nullptr;  // the pixels, or null while given back
        int w = 0, h = 0;
        std::vector<SDL_FRect> cover;  // the parts that show anything (cover.hpp)
        uint64_t lastUsed = 0;
        uint64_t firstDrawn = 0;  // 0: not drawn yet
        uint64_t lastMade = 0;  // when a size of it was last made
        bool reread = false;    // its pixels were read again once: they stay
    };
    struct TextKey {
        std::string text;
        float size, wrap, scale;
        Align align;
    };
    struct TextKeyView {
        std::string_view text;
        float size, wrap, scale;
        Align align;
    };
    struct TextHash {
        using is_transparent = void;
        size_t operator()(const TextKeyView& k) const;
        size_t operator()(const TextKey& k) const { return (*this)(view(k)); }
    };
    struct TextEqual {
        using is_transparent = void;
        bool operator()(const TextKeyView& a, const TextKeyView& b) const;
        bool operator()(const TextKey& a, const TextKeyView& b) const { return (*this)(view(a), b); }
        bool operator()(const TextKeyView& a, const TextKey& b) const { return (*this)(a, view(b)); }
        bool operator()(const TextKey& a, const TextKey& b) const { return (*this)(view(a), view(b)); }
    };
    struct TextPicture {
        SDL_Texture* texture = nullptr;  // null: nothing to draw (spaces only)
        SDL_Surface* surface = nullptr;  // instead of the texture where blits are drawn
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    static TextKeyView view(const TextKey& k) { return {k.text, k.size, k.wrap, k.scale, k.align}; }

    Affine begin(const Node& root, const Viewport& viewport);
    void end();
    void redrawIn(const Node& root, const Viewport& viewport, const Affine& toPixels, const std::vector<SDL_Rect>& rects,
                  Color background, bool fill = true);
    void drawNode(const Node& n, const Affine& toPixels, float alpha);
    void drawClipped(const Node& group, const Affine& t, float alpha);
    bool drawsItself(const Node& n, const Affine& t);
    void keepShown(const Node& n, const Affine& t);
    void drawPicture(const Node& n, const std::string& file, const Affine& t, float alpha);
    void drawText(const Node& n, const Affine& t, float alpha);
    void drawRect(const Node& n, const Affine& t, float alpha);
    void drawPolygon(const Node& n, const Affine& t, float alpha);
    void drawLine(const Node& n, const Affine& t, float alpha);
    void drawPlaceholder(float w, float h, const Affine& t, float alpha);

    Picture& picture(const std::string& file);
    Picture upload(SDL_Surface* surface, std::vector<SDL_FRect> cover);
    void release(Picture& p);
    void releaseText(TextPicture& t);
    // the software renderer's blocks of pixels; false: not drawn that way (turned, too large)
    bool blit(const SizedPictures::Source& source, const std::vector<SDL_FRect>& parts, const Affine& t, Vec2 size,
              SDL_Color c);
    bool blitTurned(const SizedPictures::Source& source, const Affine& t, Vec2 size, SDL_Color c);
    bool drawKept(Picture& p, Vec2 size, const Affine& t, SDL_Color c);
    bool reread(const std::string& file, Picture& p);
    void giveBackSettled();
    bool fill(const Affine& t, Vec2 size, SDL_Color c);
    void copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color c = {255, 255, 255, 255});
    float textScale(const Affine& t) const;
    const TextPicture* textPicture(const Node& n, float scale);
    void forgetOldTexts();
    void forgetOldPictures();

    // geometry of one shape, flushed to the renderer
    void quad(const Affine& t, float x0, float y0, float x1, float y1, SDL_Color c);
    void quad(const Affine& t, Vec2 size, const SDL_FRect& part, SDL_Color c);  // textured: part of the picture
    void fan(const Affine& t, const std::vector<Vec2>& pts, Vec2 centre, SDL_Color c);
    void triangles(const Affine& t, const std::vector<Vec2>& corners, SDL_Color c);
    void flush(SDL_Texture* texture = nullptr);
    using Decoded = DecodedPicture;
    void prefetch(const Node& root);
    void take(const std::string& file, Decoded d);
    void takeDecoded(bool wait);
    void clipToTarget();
    void addClipped(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float W, float H);
    int vertex(const Affine& t, Vec2 p, SDL_Color c, float u = 0, float v = 0);
    static SDL_Color tint(Color c, float alpha);

    SDL_Renderer* renderer_;
    Assets& assets_;
    TextRasterizer* text_;
    Viewport viewport_;
    float variantScale_ = 0;  // the scale the cached pictures were chosen for
    uint64_t frame_ = 0;
    size_t rasters_ = 0, loads_ = 0, rereads_ = 0;
    std::unordered_map<std::string, Picture> pictures_;
    std::vector<std::pair<std::string, std::future<Decoded>>> decoding_;  // decoded ahead, not yet taken
    FirstPictures* first_ = nullptr;
    std::unordered_map<TextKey, TextPicture, TextHash, TextEqual> texts_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    // SDL's software renderer (the simulator's shots) crashes on a textured triangle some 450
    // pixels or more across and on turned pictures that reach past the target's edge: there,
    // every textured triangle is cut into small ones and clipped to the target first.
    bool software_ = false;
    bool blits_ = false;
    SizedPictures sized_;
    Tinted tinted_;
    Blender blender_;
    const std::vector<SDL_Rect>* clips_ = nullptr;  // drawing only inside these (redraw)
    std::deque<std::vector<SDL_Rect>> windowClips_;  // scroll views' rectangles, one list a depth
    size_t windowDepth_ = 0;
    std::vector<SDL_Rect> columnRects_;             // the redrawn rectangles' parts in the content column
    bool warming_ = true;  // kinds of drawing are still being drawn once out of sight
    std::vector<SDL_Vertex> clipped_, polygon_, scratch_, pending_;
    std::vector<int> clippedIndices_;
    std::vector<Vec2> outline_, band_;  // band_: stroke triangles
    std::vector<int> triangles_, work_;
    // the still runs kept whole: each node that draws is counted (the damage's marks), and
    // only [from_, to_) draw while a layer is being made
    Layers layers_;
    bool layered_ = false;
    uint32_t mark_ = 0, from_ = 0, to_ = UINT32_MAX;
};

}  // namespace eng
