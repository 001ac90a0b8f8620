// The game's frames in a window, drawn as the desktop draws them: a run from the menu through
// levels 1 to 7 to level 8 at the given pixel size, then level 8 mid-play with a hint, the bonus
// count and every effect up. Prints the time of each of those busy frames, what the frames drew,
// and the peak memory with what takes it. With --record it writes the quads of every busy frame
// for zelmor_floor_quads, the floor it is compared with.
// Usage: zelmor_frame_bench WIDTH HEIGHT [--frames N] [--record FILE] [--seed N] [--undrawn-run]
// --undrawn-run: the run to level 8 is played without drawing it (quicker; no memory figure).
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "../floor/window.hpp"
#include "app/headless/sin_ventana.hpp"
#include "engine/engine.hpp"
#include "engine/sdl/heap.hpp"
#include "engine/sdl/mixer_audio.hpp"
#include "engine/sdl/scene_renderer.hpp"
#include "engine/sdl/ttf_fonts.hpp"
#include "game/ui/efectos.hpp"
#include "game/board/tablero.hpp"

namespace {

namespace fs = std::filesystem;

// Writes what each frame draws as quads in window pixels: a picture or a text is one textured
// quad at its corners (numbered by what it shows, so the floor uses as many textures), a shape
// is one plain quad over its box. Also keeps the pictures drawn, for the memory account.
class Recorder {
public:
    std::set<std::string> pictures;  // every picture file drawn
    int textured = 0, plain = 0;     // quads of the last frame
    double texturedPixels = 0, plainPixels = 0;

    void open(const std::string& file, int w, int h) {
        out_.open(file);
        out_ << "size " << w << " " << h << "\n";
    }
    void frame(const eng::Node& root, const eng::Viewport& vp, bool write) {
        textured = plain = 0;
        texturedPixels = plainPixels = 0;
        write_ = write && out_.is_open();
        if (write_) out_ << "frame\n";
        walk(root, {vp.scale, 0, 0, vp.scale, vp.offsetX, vp.offsetY}, 1);
    }
    void close() {
        if (!out_.is_open()) return;
        for (const auto& [key, id] : ids_) out_ << "texture " << id << " " << sizes_[id].first << " " << sizes_[id].second << "\n";
        out_.close();
    }

private:
    void walk(const eng::Node& n, const eng::Affine& parent, float parentAlpha) {
        if (!n.visible) return;
        const float alpha = parentAlpha * std::clamp(n.alpha, 0.f, 1.f);
        if (alpha <= 0) return;
        const eng::Affine t = parent * n.localTransform();
        switch (n.kind()) {
            case eng::Kind::Group: break;
            case eng::Kind::Image: picture(n, n.image, t, alpha); break;
            case eng::Kind::Frames:
                if (!n.frames.empty()) {
                    const int count = int(n.frames.size());
                    picture(n, n.frames[size_t(((n.frame % count) + count) % count)], t, alpha);
                }
                break;
            case eng::Kind::Text:
                if (!n.text.empty()) quad(n, "text " + std::to_string(n.fontSize) + " " + n.text, t, alpha, n.contentSize());
                break;
            case eng::Kind::Rect:
            case eng::Kind::Polygon: quad(n, "", t, alpha, n.contentSize()); break;
            case eng::Kind::Line: line(n, t, alpha); break;
        }
        for (const auto& c : n.children()) walk(*c, t, alpha);
    }
    void picture(const eng::Node& n, const std::string& file, const eng::Affine& t, float alpha) {
        pictures.insert(file);
        quad(n, file, t, alpha, n.contentSize());
    }
    void line(const eng::Node& n, const eng::Affine& t, float alpha) {
        if (n.points.size() < 2) return;
        float x0 = n.points[0].x, y0 = n.points[0].y, x1 = x0, y1 = y0;
        for (eng::Vec2 p : n.points) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        const float half = n.lineWidth / 2;
        corners(-1, t, alpha * float(n.color.a) / 255, x0 - half, y0 - half, x1 + half, y1 + half);
    }
    void quad(const eng::Node& n, const std::string& key, const eng::Affine& t, float alpha, eng::Vec2 s) {
        if (s.x <= 0 || s.y <= 0) return;
        int id = -1;
        if (!key.empty()) {
            auto [it, added] = ids_.emplace(key, int(ids_.size()));
            id = it->second;
        }
        corners(id, t, alpha * float(n.color.a) / 255, 0, 0, s.x, s.y);
    }
    void corners(int id, const eng::Affine& t, float alpha, float x0, float y0, float x1, float y1) {
        const eng::Vec2 c[4] = {t.apply({x0, y0}), t.apply({x1, y0}), t.apply({x1, y1}), t.apply({x0, y1})};
        const float w = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y), h = std::hypot(c[3].x - c[0].x, c[3].y - c[0].y);
        (id < 0 ? plain : textured) += 1;
        (id < 0 ? plainPixels : texturedPixels) += double(w) * double(h);
        if (!write_) return;
        if (id >= 0) {
            auto& size = sizes_[id];
            size = {std::max(size.first, int(std::ceil(w))), std::max(size.second, int(std::ceil(h)))};
        }
        out_ << "q " << id << " " << int(std::lround(std::clamp(alpha, 0.f, 1.f) * 255));
        for (const eng::Vec2& p : c) out_ << " " << p.x << " " << p.y;
        out_ << "\n";
    }

    std::ofstream out_;
    bool write_ = false;
    std::map<std::string, int> ids_;
    std::map<int, std::pair<int, int>> sizes_;
};

// The game as the desktop runs it, but on a clock of its own: a frame every `eng::frameTime(1)` ms of game
// time, each one drawn at once, so a run takes as long as its drawing does.
class WindowedGame {
public:
    WindowedGame(floorbench::Window& win, int w, int h, uint64_t seed, const fs::path& docs)
        : win_(win), vista_(eng::Viewport::fit(w, h)), audio_(ZELMOR_ASSET_DIR), fonts_(vista_.scale),
          app_({.dispositivo = device(w, h), .documentos = docs, .semilla = seed}, audio_, fonts_,
               eng::Assets(ZELMOR_ASSET_DIR)),
          scene_(win.renderer, engine_.assets(), &fonts_) {}

    zelmor::Juego& juego() { return juego_; }
    eng::Engine& engine() { return engine_; }
    eng::SceneRenderer& scene() { return scene_; }
    Recorder recorder;

    bool drawing = true;  // false: frames run without being drawn
    // The last frame's parts in ms: the engine's frame and the still-screen digest, handing the
    // scene to the renderer (texts rasterised included), and presenting it.
    double engineMs = 0, drawMs = 0, presentMs = 0;

    // One frame, as the desktop loop runs it; returns its wall time in ms.
    double frame(bool record = false) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
        const long long t0 = floorbench::nowNs();
        ++frameNo_;
        engine_.frame(eng::frameTime(frameNo_));
        digest_ ^= eng::SceneRenderer::digest(engine_.root());  // the desktop's still-screen check
        engineMs = double(floorbench::nowNs() - t0) / 1e6;
        drawMs = presentMs = 0;
        if (!drawing) return engineMs;
        recorder.frame(engine_.root(), vista_, record);  // not timed
        const long long t1 = floorbench::nowNs();
        SDL_SetRenderDrawColor(win_.renderer, 0, 0, 0, 255);
        SDL_RenderClear(win_.renderer);
        scene_.draw(engine_.root(), vista_);
        const long long t2 = floorbench::nowNs();
        SDL_RenderPresent(win_.renderer);
        drawMs = double(t2 - t1) / 1e6;
        presentMs = double(floorbench::nowNs() - t2) / 1e6;
        return engineMs + drawMs + presentMs;
    }
    void advance(int ms) {
        for (const int64_t end = engine_.now() + ms; eng::frameTime(frameNo_ + 1) <= end;) frame();
    }
    void tap(float x, float y) {
        engine_.touch(eng::Phase::Began, x, y);
        engine_.touch(eng::Phase::Ended, x, y);
    }
    // Taps the topmost visible text showing exactly `text`.
    void press(const std::string& text) {
        const eng::Node* found = nullptr;
        findText(engine_.root(), text, found);
        if (!found) throw std::runtime_error("no visible text \"" + text + "\"");
        const eng::Vec2 s = found->contentSize();
        const eng::Vec2 c = found->worldTransform().apply({s.x / 2, s.y / 2});
        tap(c.x, c.y);
    }
    // One jump of a quick player: the first step of a shortest path to the nearest unpainted
    // square. False when the board takes no jump now.
    bool jump() {
        zelmor::Tablero* t = juego_.tablero1.get();
        if (!t || t->estaCompletado || !t->activo) return false;
        const zelmor::Laberinto& lab = t->laberinto;
        const int paso = zelmor::pasoHaciaSinPintar(lab, zelmor::getPosenTabla(lab, t->colcaballo, t->filacaballo));
        if (!paso) return false;
        tapCell(zelmor::getCordenTabla(lab, paso));
        return true;
    }
    void tapCell(zelmor::Cord cell) {
        const zelmor::Tablero& t = *juego_.tablero1;
        const eng::Vec2 c = t.centroCelda(cell.col, cell.fila);
        tap(c.x, c.y);
    }
    // The board played to its end, a jump a frame.
    void finish() {
        for (int i = 0; i < 5000; ++i) {
            if (!juego_.tablero1) throw std::runtime_error("no board in play");
            if (juego_.tablero1->estaCompletado) return;
            jump();
            frame();
        }
        throw std::runtime_error("the board did not complete");
    }

private:
    static eng::DeviceInfo device(int w, int h) {
        eng::DeviceInfo d;
        d.pixelWidth = w;
        d.pixelHeight = h;
        return d;
    }
    static void findText(const eng::Node& n, const std::string& text, const eng::Node*& found) {
        if (!n.visible || n.alpha <= 0) return;
        if (n.kind() == eng::Kind::Text && n.text == text) found = &n;  // the last drawn is the topmost
        for (const auto& c : n.children()) findText(*c, text, found);
    }

    floorbench::Window& win_;
    eng::Viewport vista_;
    eng::MixerAudio audio_;
    eng::TtfFonts fonts_;
    zelmor::JuegoSinVentana app_;
    eng::Engine& engine_ = app_.motor;
    zelmor::Juego& juego_ = app_.juego;
    eng::SceneRenderer scene_;
    int64_t frameNo_ = 0;
    uint64_t digest_ = 0;
};

// Level 8 mid-play with everything on at once: half the board painted, the hint showing, the
// bonus count running a step a frame (the clock and the score change every frame), and the
// effects fired again and again (glints, glows, error glow, score pop-ups, the board's glow).
void busy(WindowedGame& p, int frame) {
    zelmor::Juego& j = p.juego();
    if (frame == 0) {
        j.tablero1->mostrarflechas();
        p.engine().timers().cancel(j.relojes.tmrreloj);  // the level clock stops, as on a completed board
        j.decimasrestantes = 1000000;
        j.relojes.tmrbonus = p.engine().timers().every(10, [&j] { j.sumarbonus(); });
    }
    if (frame % 15 == 0) {
        // a tap on the knight's own square is a wrong tap: the error glow and the snort
        p.tapCell({j.tablero1->colcaballo, j.tablero1->filacaballo});
        j.showBrillo();
        j.showDestellos(3);
        j.brillos->showPlus(j.puntosnivel);
    }
    if (frame % 60 == 0) j.BrillaTablero(3);
}

double rssMb(const char* key) { return double(floorbench::statusKb(key)) / 1024; }

std::vector<std::string> soundFiles() { return {zelmor::kSonidos, zelmor::kSonidos + zelmor::kNumSonidos}; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: zelmor_frame_bench WIDTH HEIGHT [--frames N] [--record FILE] [--seed N] [--undrawn-run]\n");
        return 2;
    }
    const int w = std::atoi(argv[1]), h = std::atoi(argv[2]);
    int frames = 240;
    uint64_t seed = 8;
    std::string record;
    bool drawRun = true;
    for (int i = 3; i < argc; ++i) {
        const bool value = i + 1 < argc;
        if (!std::strcmp(argv[i], "--undrawn-run")) drawRun = false;
        else if (!std::strcmp(argv[i], "--frames") && value) frames = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--record") && value) record = argv[++i];
        else if (!std::strcmp(argv[i], "--seed") && value) seed = uint64_t(std::atoll(argv[++i]));
        else {
            std::fprintf(stderr, "zelmor_frame_bench: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    eng::giveBackLargeBuffers();  // as the desktop game does at start-up
    std::string templ = (fs::temp_directory_path() / "zelmor-bench-XXXXXX").string();
    const fs::path docs = ::mkdtemp(templ.data());
    int rc = 0;
    try {
        const double rss0 = rssMb("VmRSS");
        floorbench::Window win = floorbench::openWindow(w, h);
        const double rssWindow = rssMb("VmRSS");
        {
            WindowedGame p(win, w, h, seed, docs);
            p.drawing = drawRun;
            const double rssGame = rssMb("VmRSS");
            p.advance(300);
            const double rssMenu = rssMb("VmRSS");
            p.press("Play");
            for (int nivel = 1; nivel < 8; ++nivel) {
                p.finish();
                p.advance(4500);
                p.tap(160, 235);
            }
            if (p.juego().partida.nivel != 8 || !p.juego().tablero1)
                throw std::runtime_error("the run did not reach level 8");
            for (int i = 0; i < 200 && p.juego().tablero1->pintados * 2 < p.juego().tablero1->pasos; ++i) {
                p.jump();
                p.advance(200);
            }
            const double rssLevel8 = rssMb("VmRSS"), peakRun = rssMb("VmHWM");

            p.drawing = true;
            if (!record.empty()) p.recorder.open(record, w, h);
            for (int i = 0; i < 30; ++i) {  // the effects get going, their pictures are loaded
                busy(p, i);
                p.frame();
            }
            const size_t rasters0 = p.scene().textRasters();
            std::vector<double> ms, parts[3];
            for (int i = 0; i < frames; ++i) {
                busy(p, 30 + i);
                ms.push_back(p.frame(true));
                parts[0].push_back(p.engineMs);
                parts[1].push_back(p.drawMs);
                parts[2].push_back(p.presentMs);
            }
            std::printf("renderer %s\nframes", floorbench::rendererName(win.renderer).c_str());
            for (double m : ms) std::printf(" %.3f", m);
            std::printf("\nparts_median_ms");
            for (auto& part : parts) {
                std::sort(part.begin(), part.end());
                std::printf(" %.2f", part[part.size() / 2]);
            }
            // the last frame's quads: textured, plain, and the pixels each kind covers
            std::printf("\nquads %d %d %.0f %.0f\n", p.recorder.textured, p.recorder.plain, p.recorder.texturedPixels,
                        p.recorder.plainPixels);
            std::printf("texts_rasterised %zu in %d frames\n", p.scene().textRasters() - rasters0, frames);
            std::printf("pictures_cached %zu\n", p.scene().cachedPictures());
            p.recorder.close();

            // What takes the memory: the peak, each stage's growth, and the decoded size of the
            // sounds and pictures (measured after the peak is read, so they do not add to it).
            std::printf("memory_peak %.1f\nmemory_peak_busy %.1f\n", peakRun, rssMb("VmHWM"));
            std::printf("memory_stage start %.1f window %.1f game %.1f menu %.1f level8 %.1f\n", rss0,
                        rssWindow - rss0, rssGame - rssWindow, rssMenu - rssGame, rssLevel8 - rssMenu);
            double soundBytes = 0;
            for (const std::string& f : soundFiles()) {
                const std::string path = (fs::path(ZELMOR_ASSET_DIR) / f).string();
                if (Mix_Chunk* c = Mix_LoadWAV(path.c_str())) {
                    soundBytes += c->alen;
                    Mix_FreeChunk(c);
                }
            }
            double pictureBytes = 0;
            for (const std::string& f : p.recorder.pictures) {
                const std::string path = p.engine().assets().picturePath(f, eng::Viewport::fit(w, h).scale).string();
                if (SDL_Surface* s = IMG_Load(path.c_str())) {
                    pictureBytes += double(s->w) * s->h * 4;
                    SDL_FreeSurface(s);
                }
            }
            std::printf("memory_sounds %d %.1f\n", zelmor::kNumSonidos, soundBytes / 1048576);
            std::printf("memory_pictures %zu %.1f\n", p.recorder.pictures.size(), pictureBytes / 1048576);
        }
        floorbench::closeWindow(win);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelmor_frame_bench: %s\n", e.what());
        rc = 1;
    }
    std::error_code ec;
    fs::remove_all(docs, ec);
    return rc;
}
