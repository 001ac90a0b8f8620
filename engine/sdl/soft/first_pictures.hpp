// The first frames' pictures, made ready before there is a window to draw them in. The tree
// that names them is built after the window, so the desktop remembers, in its cache folder,
// which picture files the last launch's first frames drew and at which pixel sizes; the next
// launch decodes and scales them on worker threads from its very start, while SDL, the window
// and the renderer are being made, and the first frame takes them instead of reading its files
// (the memory of their textures is made ready too: soft/ready_pages.hpp).
// A list that is missing, stale (a picture gone, a window of another size) or unreadable only
// costs the usual way: what the first frame does not take is freed after it.
#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

#include "engine/geometry.hpp"

namespace eng {

// What the first frames drew of one picture file: its size in texels and the sizes it was
// drawn at (texels to pixels, as the software path keeps them); `first`: the first frame
// drew it (the others came with the screen fading in over it).
struct PictureDrawn {
    std::string path;
    int w = 0, h = 0;
    bool first = true;
    struct Size {
        int w, h;
        Affine m;
    };
    std::vector<Size> sizes;
};

// The list's file: one "first W H PATH" or "later W H PATH" line a picture, each followed by
// its "size W H A B C D TX TY" lines. Reading takes a list that is sound or none (sizes within
// reason, so many at most), and writing leaves out what reading would refuse; it replaces the
// file whole, so a crash leaves the old list or the new.
std::vector<PictureDrawn> readPicturesDrawn(const std::filesystem::path& file);
bool writePicturesDrawn(const std::filesystem::path& file, const std::vector<PictureDrawn>& pictures);

// A picture decoded (32 bits with alpha, in the window's order) with the parts that show
// anything, and the sizes made of it ahead. Whoever takes it owns the surfaces.
struct DecodedPicture {
    SDL_Surface* surface = nullptr;
    std::vector<SDL_FRect> cover;
    struct Sized {
        PictureDrawn::Size size;
        SDL_Surface* pixels;
    };
    std::vector<Sized> sizes;
};
// A picture read (taken over; null when it could not be) made ready for drawing by blocks of
// pixels.
DecodedPicture decodeForBlits(SDL_Surface* read);
void freeDecoded(DecodedPicture& d);

class FirstPictures {
public:
    // Starts decoding, at once, what `listFile` names.
    explicit FirstPictures(std::filesystem::path listFile);
    ~FirstPictures();  // waits for the workers and frees what was not taken
    FirstPictures(const FirstPictures&) = delete;
    FirstPictures& operator=(const FirstPictures&) = delete;

    // The picture read from `path` ahead, to wait for; not valid when it was not asked for.
    std::future<DecodedPicture> take(const std::string& path);
    // Pixels taken and no longer needed, freed with the rest once the workers are done.
    void freeLater(DecodedPicture d) { spent_.push_back(std::move(d)); }
    // What this launch's first frames drew, for the next one: written when it differs.
    void remember(const std::vector<PictureDrawn>& drawn);
    // Whether every worker has finished: then freeing what was not taken waits for nothing.
    bool ready() const;
    size_t count() const { return pending_.size(); }
    size_t untaken() const;  // of those

private:
    std::filesystem::path file_;
    std::vector<PictureDrawn> listed_;
    std::vector<std::pair<std::string, std::future<DecodedPicture>>> pending_;
    std::vector<std::thread> workers_;
    std::vector<DecodedPicture> spent_;
    std::shared_ptr<std::atomic<size_t>> finished_ = std::make_shared<std::atomic<size_t>>(0);
};

}  // namespace eng
