// The idle menu drawn as the desktop draws it on SDL's software renderer (the damaged tiles
// only, with the still runs kept as layers), into a hidden window of the desktop's size,
// on a clock of its own: the processor time the drawing takes, without a window, an X server
// or another process's load in between. For profiling the idle figure frame by frame; the
// figure itself is `make bench`'s.
// Usage: zelmor_menu_idle [WIDTH HEIGHT] [--seconds N] [--seed N] [--no-batching]
// --no-batching: every copy is done when it is asked for, so a profile shows who asked.
#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/headless/sin_ventana.hpp"
#include "engine/engine.hpp"
#include "engine/sdl/damage.hpp"
#include "engine/sdl/mixer_audio.hpp"
#include "engine/sdl/scene_renderer.hpp"
#include "engine/sdl/ttf_fonts.hpp"

namespace {

namespace fs = std::filesystem;

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    int w = 1152, h = 1728, seconds = 20;
    uint64_t seed = 5;
    int at = 1;
    if (argc >= 3 && std::atoi(argv[1]) > 0) {
        w = std::atoi(argv[1]);
        h = std::atoi(argv[2]);
        at = 3;
    }
    for (int i = at; i < argc; ++i) {
        const bool value = i + 1 < argc;
        if (!std::strcmp(argv[i], "--no-batching")) SDL_SetHint(SDL_HINT_RENDER_BATCHING, "0");
        else if (!std::strcmp(argv[i], "--seconds") && value) seconds = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--seed") && value) seed = uint64_t(std::atoll(argv[++i]));
        else {
            std::fprintf(stderr, "usage: zelmor_menu_idle [WIDTH HEIGHT] [--seconds N] [--seed N] [--no-batching]\n");
            return 2;
        }
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string templ = (fs::temp_directory_path() / "zelmor-idle-XXXXXX").string();
    const fs::path docs = ::mkdtemp(templ.data());
    int rc = 0;
    {
        // a window of SDL's off-screen driver: its surface has the pixels of a window's on a
        // 24-bit X screen, and the renderer is the desktop's software one over it
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "zelmor_menu_idle: %s\n", SDL_GetError());
            return 1;
        }
        SDL_Window* window = SDL_CreateWindow("zelmor_menu_idle", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        if (!renderer) {
            std::fprintf(stderr, "zelmor_menu_idle: no software renderer: %s\n", SDL_GetError());
            return 1;
        }
        const eng::Viewport vp = eng::Viewport::fit(w, h);
        eng::MixerAudio audio(ZELMOR_ASSET_DIR);
        eng::TtfFonts fonts(vp.scale);
        eng::DeviceInfo device;
        device.pixelWidth = w;
        device.pixelHeight = h;
        zelmor::JuegoSinVentana app({.dispositivo = device, .documentos = docs, .semilla = seed}, audio, fonts,
                                    eng::Assets(ZELMOR_ASSET_DIR));
        eng::Engine& engine = app.motor;
        engine.setViewport(vp);
        eng::SceneRenderer scene(renderer, engine.assets(), &fonts);
        eng::Damage damage(16);
        const eng::Color margin{0, 0, 0, 255};
        uint64_t drawn = ~0ull;
        long pixels = 0, drawnFrames = 0, partialFrames = 0;
        double lookMs = 0, redrawMs = 0, wholeMs = 0;
        const int settle = 3 * 30, frames = seconds * 30;
        for (int64_t n = 0; n < settle + frames; ++n) {
            engine.frame(eng::frameTime(n));
            const uint64_t look = eng::SceneRenderer::digest(engine.root());
            if (look == drawn) continue;
            drawn = look;
            const bool counted = n >= settle;
            const double t0 = cpuMs();
            const bool partial = damage.look(engine.root(), vp, w, h, &scene);
            const double t1 = cpuMs();
            if (partial) {
                if (!damage.rects().empty()) scene.redraw(engine.root(), vp, damage, margin);
            } else {
                SDL_SetRenderDrawColor(renderer, margin.r, margin.g, margin.b, 255);
                SDL_RenderClear(renderer);
                scene.draw(engine.root(), vp);
            }
            SDL_RenderFlush(renderer);
            const double t2 = cpuMs();
            if (!counted) continue;
            ++drawnFrames;
            partialFrames += partial;
            lookMs += t1 - t0;
            (partial ? redrawMs : wholeMs) += t2 - t1;
            if (partial)
                for (const SDL_Rect& r : damage.rects()) pixels += long(r.w) * r.h;
        }
        std::printf("window %d x %d, %d s of the menu after 3 s: %ld frames drawn, %ld of them in part\n", w, h,
                    seconds, drawnFrames, partialFrames);
        std::printf("cpu ms: %.0f (damage %.0f, partial redraws %.0f, whole %.0f)\n", lookMs + redrawMs + wholeMs,
                    lookMs, redrawMs, wholeMs);
        std::printf("layers drawn %zu times\n", scene.layerBuilds());
        std::printf("damaged share %.1f%% a partial frame\n",
                    partialFrames ? 100.0 * double(pixels) / double(partialFrames) / (double(w) * h) : 0.0);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
    std::error_code ec;
    fs::remove_all(docs, ec);
    return rc;
}
