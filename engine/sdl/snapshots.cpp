// Captures and saved groups, drawn by the scene renderer into a picture of their own.
#include "engine/sdl/snapshots.hpp"

#include <SDL.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "engine/bounds.hpp"
#include "engine/sdl/made_pictures.hpp"
#include "engine/sdl/picture_files.hpp"

namespace eng {

namespace fs = std::filesystem;

namespace {
constexpr int kJpegQuality = 90;
constexpr int kLargestSide = 4096;  // pixels: a picture larger than this is not made

// The pixel size of `units` content units, or 0 when it is none or too large.
int pixels(float units, float scale) {
    const float p = std::round(units * scale);
    return p >= 1 && p <= kLargestSide ? int(p) : 0;
}
}  // namespace

Snapshots::Snapshots(Assets& assets, TextRasterizer* text, fs::path dir, std::function<float()> pixelScale)
    : assets_(assets), offscreen_(assets, text), dir_(std::move(dir)), pixelScale_(std::move(pixelScale)) {}

Snapshots::~Snapshots() {
    for (const auto& [stem, names] : kept_)
        for (const std::string& name : names) {
            made::forget(name);
            assets_.pictureNotToCome(name);
        }
}

std::string Snapshots::capture(const Node& root, Area area, float scale, const std::string& name) {
    const float s = pixelScale_() * scale;
    const int pw = pixels(area.width, s), ph = pixels(area.height, s);
    if (!pw || !ph) return "";
    Viewport v;
    v.scale = s;
    v.offsetX = -area.left * s;
    v.offsetY = -area.top * s;
    // a name of its own for every capture: the renderer keeps a picture once loaded by its name
    std::string stem;
    for (unsigned char c : name) stem += std::isalnum(c) ? char(c) : '_';
    const std::string taken = (dir_ / (stem + "-" + std::to_string(++taken_) + ".png")).string();
    if (later_)
        waiting_.push_back({taken, root.frozenCopy(), v, pw, ph});
    else if (!draw(root, v, pw, ph, taken))
        return "";
    assets_.pictureToCome(taken);  // no file is behind the name: it is not missing
    auto& kept = kept_[stem];
    kept.push_back(taken);
    if (kept.size() > 2) {
        const std::string old = kept.front();
        kept.pop_front();
        std::erase_if(waiting_, [&](const Waiting& w) { return w.name == old; });  // never wanted: never drawn
        made::forget(old);
        assets_.pictureNotToCome(old);
    }
    return taken;
}

bool Snapshots::draw(const Node& root, const Viewport& v, int pw, int ph, const std::string& name) {
    const SDL_Surface* picture = offscreen_.render(root, pw, ph, v, {0, 0, 0, 255});
    SDL_Surface* copy = picture ? SDL_DuplicateSurface(const_cast<SDL_Surface*>(picture)) : nullptr;
    if (!copy) {
        std::fprintf(stderr, "capture %s: %s\n", name.c_str(), SDL_GetError());
        return false;
    }
    made::keep(name, copy);
    return true;
}

void Snapshots::develop() {
    while (!waiting_.empty()) {
        Waiting w = std::move(waiting_.front());
        waiting_.pop_front();
        draw(*w.scene, w.viewport, w.width, w.height, w.name);  // one not drawn shows as a missing picture
    }
}

bool Snapshots::saveJpeg(const Node& group, const fs::path& file) {
    develop();
    const auto box = drawnBounds(group);  // in the group's parent's units: its own transform drawn
    if (!box) return false;
    const float s = pixelScale_();
    const int pw = pixels(box->width, s), ph = pixels(box->height, s);
    if (!pw || !ph) return false;
    Viewport v;
    v.scale = s;
    v.offsetX = -box->left * s;
    v.offsetY = -box->top * s;
    // the group alone, as if it stood on the screen by itself: its hidden parents aside
    const SDL_Surface* picture = offscreen_.render(group, pw, ph, v, {0, 0, 0, 255});
    if (!picture) return false;
    const fs::path part = file.string() + ".part";  // the former picture stays whole until this one is
    std::error_code ec;
    if (!pictures::saveJpeg(const_cast<SDL_Surface*>(picture), part.c_str(), kJpegQuality)) {
        std::fprintf(stderr, "save %s: %s\n", file.c_str(), SDL_GetError());
        fs::remove(part, ec);
        return false;
    }
    fs::rename(part, file, ec);
    if (!ec) return true;
    fs::remove(part, ec);
    return false;
}

}  // namespace eng
