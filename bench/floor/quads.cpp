// The floor of the frame figure: a bare SDL2 program that replays, frame by frame, the quads the
// game drew (one textured quad per picture or text, one plain quad per shape, each at the game's
// pixel corners and opacity) in a window of the same size with the same renderer, one draw call
// a quad as the game makes them, and prints how long each frame took. On SDL's software renderer
// an unturned quad is a copy of a picture of its own size, as the game's are there.
// Usage: zelmor_floor_quads RECORDING   (written by zelmor_frame_bench --record)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "window.hpp"

namespace {

struct Quad {
    int texture;  // -1: a plain quad
    SDL_Texture* picture;
    SDL_Vertex v[4];
};

// A picture with soft edges and some transparency, as the game's pictures and texts have.
// The format of the game's textures: RGBA as decoded for OpenGL, ARGB (the window's order) on
// the software renderer.
SDL_Texture* makeTexture(SDL_Renderer* r, int w, int h, bool software) {
    SDL_Texture* t = SDL_CreateTexture(r, software ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888,
                                       SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t a = (x + y) % 7 == 0 ? 0 : 200 + uint32_t((x * 13 + y * 7) % 56);
            px[size_t(y) * size_t(w) + size_t(x)] = a << 24 | uint32_t(x & 255) << 16 | uint32_t(y & 255) << 8 | 0x80;
        }
    SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zelmor_floor_quads RECORDING\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    int w = 0, h = 0;
    std::map<int, std::pair<int, int>> sizes;
    std::vector<std::vector<Quad>> frames;
    for (std::string line; std::getline(in, line);) {
        std::istringstream s(line);
        std::string what;
        s >> what;
        if (what == "size") {
            s >> w >> h;
        } else if (what == "texture") {
            int id = 0, tw = 0, th = 0;
            s >> id >> tw >> th;
            sizes[id] = {std::clamp(tw, 1, 2048), std::clamp(th, 1, 2048)};
        } else if (what == "frame") {
            frames.emplace_back();
        } else if (what == "q" && !frames.empty()) {
            Quad q{};
            int a = 255;
            s >> q.texture >> a;
            const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int i = 0; i < 4; ++i) {
                s >> q.v[i].position.x >> q.v[i].position.y;
                q.v[i].color = {255, 255, 255, Uint8(a)};
                q.v[i].tex_coord = {uv[i][0], uv[i][1]};
            }
            frames.back().push_back(q);
        }
    }
    if (w <= 0 || h <= 0 || frames.empty()) {
        std::fprintf(stderr, "zelmor_floor_quads: %s holds no frames\n", argv[1]);
        return 1;
    }

    floorbench::Window win = floorbench::openWindow(w, h);
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(win.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    std::map<int, SDL_Texture*> textures;
    for (auto& [id, size] : sizes) textures[id] = makeTexture(win.renderer, size.first, size.second, software);
    for (auto& frame : frames)
        for (Quad& q : frame) q.picture = q.texture < 0 ? nullptr : textures[q.texture];
    const int indices[6] = {0, 1, 2, 0, 2, 3};

    auto draw = [&](const std::vector<Quad>& frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
        const long long t0 = floorbench::nowNs();
        SDL_SetRenderDrawColor(win.renderer, 0, 0, 0, 255);
        SDL_RenderClear(win.renderer);
        for (const Quad& q : frame) {
            const bool upright = q.v[0].position.y == q.v[1].position.y && q.v[0].position.x == q.v[3].position.x;
            if (software && upright) {
                const float x0 = std::min(q.v[0].position.x, q.v[2].position.x), y0 = std::min(q.v[0].position.y, q.v[2].position.y);
                const SDL_Rect d{int(std::lround(x0)), int(std::lround(y0)),
                                 int(std::lround(std::fabs(q.v[2].position.x - q.v[0].position.x))),
                                 int(std::lround(std::fabs(q.v[2].position.y - q.v[0].position.y)))};
                if (q.picture) {
                    const SDL_Rect src{0, 0, d.w, d.h};  // its texture is at least the quad's size
                    SDL_SetTextureAlphaMod(q.picture, q.v[0].color.a);
                    SDL_RenderCopy(win.renderer, q.picture, &src, &d);
                } else {
                    SDL_SetRenderDrawColor(win.renderer, 255, 255, 255, q.v[0].color.a);
                    SDL_RenderFillRect(win.renderer, &d);
                }
                continue;
            }
            SDL_RenderGeometry(win.renderer, q.picture, q.v, 4, indices, 6);
        }
        SDL_RenderPresent(win.renderer);
        return double(floorbench::nowNs() - t0) / 1e6;
    };
    // a few frames first, as the game had drawn its own before it was timed
    for (size_t i = 0; i < std::min<size_t>(30, frames.size()); ++i) draw(frames[i]);
    std::printf("renderer %s\nframes", floorbench::rendererName(win.renderer).c_str());
    for (const auto& frame : frames) std::printf(" %.3f", draw(frame));
    std::printf("\n");
    for (auto& [id, t] : textures)
        if (t) SDL_DestroyTexture(t);
    floorbench::closeWindow(win);
    return 0;
}
