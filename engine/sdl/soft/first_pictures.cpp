#include "engine/sdl/soft/first_pictures.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <numeric>
#include <cstdio>
#include <sstream>
#include <system_error>

#include "engine/files.hpp"
#include "engine/sdl/cover.hpp"
#include "engine/sdl/picture_files.hpp"
#include "engine/sdl/soft/ready_pages.hpp"
#include "engine/sdl/soft/sized_pictures.hpp"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr const char* kHeader = "zelmor first frame 1";
// A first frame draws a dozen pictures; a list past these is not one of ours.
constexpr size_t kMostPictures = 64;
constexpr size_t kMostSizes = 16;
constexpr int kLargestSide = 16384;
constexpr size_t kMostBytes = size_t(64) << 20;  // of all the sizes made ahead together (the cache holds 48)
constexpr size_t kLargestList = 64 << 10;
constexpr size_t kWorkers = 3;

bool sane(int w, int h) { return w > 0 && h > 0 && w <= kLargestSide && h <= kLargestSide; }

}  // namespace

std::vector<PictureDrawn> readPicturesDrawn(const fs::path& file) {
    std::vector<PictureDrawn> out;
    const std::optional<std::string> text = readSmallFile(file, kLargestList);
    if (!text) return out;
    std::istringstream in(*text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return out;
    size_t bytes = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "first" || kind == "later") {
            PictureDrawn p;
            p.first = kind == "first";
            words >> p.w >> p.h;
            std::getline(words >> std::ws, p.path);
            if (!words.fail() && sane(p.w, p.h) && !p.path.empty() && out.size() < kMostPictures) out.push_back(p);
            else return {};  // not a list this game wrote
        } else if (kind == "size") {
            PictureDrawn::Size s{};
            Affine& m = s.m;
            words >> s.w >> s.h >> m.a >> m.b >> m.c >> m.d >> m.tx >> m.ty;
            bytes += size_t(std::max(s.w, 0)) * size_t(std::max(s.h, 0)) * 4;
            if (words.fail() || !sane(s.w, s.h) || out.empty() || out.back().sizes.size() >= kMostSizes ||
                bytes > kMostBytes)
                return {};
            out.back().sizes.push_back(s);
        } else if (!kind.empty()) {
            return {};
        }
    }
    return out;
}

namespace {
std::string textOf(const std::vector<PictureDrawn>& pictures) {
    std::string out = std::string(kHeader) + "\n";
    char line[256];
    size_t count = 0, bytes = 0;
    for (const PictureDrawn& p : pictures) {
        if (!sane(p.w, p.h) || p.path.empty() || p.path.find('\n') != std::string::npos || ++count > kMostPictures)
            continue;
        std::snprintf(line, sizeof line, "%s %d %d ", p.first ? "first" : "later", p.w, p.h);
        out += line + p.path + "\n";
        size_t sizes = 0;
        // nine digits give every float back exactly: a size is found by its mapping
        for (const PictureDrawn::Size& s : p.sizes) {
            if (!sane(s.w, s.h) || ++sizes > kMostSizes) continue;
            if ((bytes += size_t(s.w) * size_t(s.h) * 4) > kMostBytes) break;
            const Affine& m = s.m;
            std::snprintf(line, sizeof line, "size %d %d %.9g %.9g %.9g %.9g %.9g %.9g\n", s.w, s.h, double(m.a),
                          double(m.b), double(m.c), double(m.d), double(m.tx), double(m.ty));
            out += line;
        }
    }
    return out;
}
}  // namespace

bool writePicturesDrawn(const fs::path& file, const std::vector<PictureDrawn>& pictures) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return writeFileAtomically(file, textOf(pictures));
}

DecodedPicture decodeForBlits(SDL_Surface* read) {
    DecodedPicture d;
    d.surface = read;
    if (d.surface && d.surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* c = SDL_ConvertSurfaceFormat(d.surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(d.surface);
        d.surface = c;
    }
    if (d.surface) d.cover = coverOf(d.surface);
    return d;
}

void freeDecoded(DecodedPicture& d) {
    for (DecodedPicture::Sized& s : d.sizes) SDL_FreeSurface(s.pixels);
    d.sizes.clear();
    SDL_FreeSurface(d.surface);
    d.surface = nullptr;
}

namespace {
// On a worker: the picture and each size remembered of it, made as the drawing would make them.
DecodedPicture prepare(const PictureDrawn& p) {
    DecodedPicture d = decodeForBlits(pictures::load(p.path.c_str()));
    if (!d.surface || d.surface->w != p.w || d.surface->h != p.h) return d;  // another picture now
    for (const PictureDrawn::Size& s : p.sizes) {
        SDL_Surface* into = SDL_CreateRGBSurfaceWithFormat(0, s.w, s.h, 32, d.surface->format->format);
        if (!into) continue;
        if (SizedPictures::scale(d.surface, into, s.m))
            d.sizes.push_back({s, into});
        else
            SDL_FreeSurface(into);
    }
    // and the memory of the textures the drawing thread will copy them into
    for (const DecodedPicture::Sized& s : d.sizes) readyPages::prepare(size_t(s.pixels->h) * size_t(s.pixels->pitch));
    return d;
}
}  // namespace

FirstPictures::FirstPictures(fs::path listFile) : file_(std::move(listFile)), listed_(readPicturesDrawn(file_)) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    listed_.clear();  // no threads to decode on
#endif
    // a few workers, each taking the next picture: as many threads as pictures would crowd the
    // process's start (its own threads fault pages and map files too)
    const size_t workers = std::min<size_t>(listed_.size(), kWorkers);
    std::vector<std::promise<DecodedPicture>> promises(listed_.size());
    for (size_t i = 0; i < listed_.size(); ++i) pending_.emplace_back(listed_[i].path, promises[i].get_future());
    // the longest work first: the largest pictures at the most sizes
    std::vector<size_t> order(listed_.size());
    std::iota(order.begin(), order.end(), size_t(0));
    auto work = [this](size_t i) {
        size_t bytes = size_t(listed_[i].w) * size_t(listed_[i].h);
        for (const PictureDrawn::Size& z : listed_[i].sizes) bytes += size_t(z.w) * size_t(z.h);
        return bytes;
    };
    // what the first frame drew before the screen fading in over it, pictures drawn at a size
    // before those only read
    auto rank = [this](size_t i) { return (listed_[i].first ? 0 : 2) + (listed_[i].sizes.empty() ? 1 : 0); };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return rank(a) != rank(b) ? rank(a) < rank(b) : work(a) > work(b);
    });
    auto next = std::make_shared<std::atomic<size_t>>(0);
    auto shared = std::make_shared<std::vector<std::promise<DecodedPicture>>>(std::move(promises));
    for (size_t w = 0; w < workers; ++w)
        workers_.emplace_back([list = listed_, order, next, shared, finished = finished_] {
            for (size_t k; (k = (*next)++) < order.size(); ++*finished)
                (*shared)[order[k]].set_value(prepare(list[order[k]]));
            SDL_TLSCleanup();  // a picture that could not be read left its error with this thread
        });
}

FirstPictures::~FirstPictures() {
    for (std::thread& t : workers_) t.join();
    readyPages::release();
    for (DecodedPicture& d : spent_) freeDecoded(d);
    for (auto& [path, decoded] : pending_)
        if (decoded.valid()) {
            DecodedPicture d = decoded.get();
            freeDecoded(d);
        }
}

std::future<DecodedPicture> FirstPictures::take(const std::string& path) {
    for (auto& [p, decoded] : pending_)
        if (p == path && decoded.valid()) return std::move(decoded);
    return {};
}

size_t FirstPictures::untaken() const {
    size_t n = 0;
    for (const auto& [path, decoded] : pending_) n += decoded.valid();
    return n;
}

bool FirstPictures::ready() const { return *finished_ == pending_.size(); }

void FirstPictures::remember(const std::vector<PictureDrawn>& drawn) {
    if (textOf(drawn) == textOf(listed_)) return;
    if (!writePicturesDrawn(file_, drawn)) SDL_Log("the first frame's pictures cannot be remembered in %s", file_.c_str());
    listed_ = drawn;
}

}  // namespace eng
