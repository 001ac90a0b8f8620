// The window, its events and the paced frame loop.
#include "engine/sdl/desktop.hpp"

#include <cstdlib>
#include <cstring>

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <functional>
#include <future>
#include <cmath>
#include <stdexcept>

#include "engine/sdl/bus_launch.hpp"
#include "engine/sdl/compose_cache.hpp"
#include "engine/sdl/desktop_platform.hpp"
#include "engine/sdl/gamepads.hpp"
#include "engine/sdl/heap.hpp"
#include "engine/sdl/leak_reports.hpp"
#include "engine/sdl/mixer_audio.hpp"
#include "engine/sdl/mixer_library.hpp"
#include "engine/sdl/picture_files.hpp"
#include "engine/sdl/renderer_choice.hpp"
#include "engine/sdl/scene_renderer.hpp"
#include "engine/sdl/soft/damage_check.hpp"
#include "engine/sdl/soft/first_pictures.hpp"
#include "engine/sdl/soft/ready_pages.hpp"
#include "engine/sdl/startup_trace.hpp"
#include "engine/sdl/ttf_fonts.hpp"
#include "engine/sdl/window_limit.hpp"

namespace eng {

namespace {

// A window of 2:3 that takes 90% of the usable height of the screen, or of its width when the
// screen is narrower than that.
void windowSize(int& w, int& h) {
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    h = usable.h * 9 / 10;
    w = h * 2 / 3;
    if (w > usable.w * 9 / 10) {
        w = usable.w * 9 / 10;
        h = w * 3 / 2;
    }
    w = std::max(w, 160);
    h = std::max(h, 240);
}

// Work done on a thread beside the start-up's own (none in a browser build without threads).
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr std::launch kBeside = std::launch::deferred;
#else
constexpr std::launch kBeside = std::launch::async;
#endif

// Pixels square of the damage's tiles on the software renderer.
constexpr int kTile = 16;
// The frames whose pictures the next launch makes ready: the first screen, and the menu that
// fades in over it a few frames later.
constexpr int64_t kFirstFrames = 6;

}  // namespace

Desktop::Desktop(DesktopOptions options) : options_(std::move(options)) {
    traceStartup("desktop");
    if (options_.framesPerSecond <= 0) options_.framesPerSecond = 30;
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");  // full screen stays while another window has the focus
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // the loop paces itself
    // Without a graphics card, Mesa's software rasteriser spreads every frame over all the
    // cores; for a 2D game of this size two threads draw a frame in time and spend a third of
    // the processor the default spends. A player's own setting wins.
    setenv("LP_NUM_THREADS", "2", 0);
    setenv("SDL_VIDEO_X11_WMCLASS", options_.appId.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", options_.appId.c_str(), 0);
#ifndef __EMSCRIPTEN__
    // The environment is written before the threads below start and given back once they have
    // ended: a setenv beside a thread's getenv (fontconfig's, SDL's hints) may read freed memory.
    KeptComposeTable compose(cacheFolder() / "compose");
    NoBusLaunch noBus;
#endif
    giveBackLargeBuffers();
#ifndef __EMSCRIPTEN__
    // before anything else, so that they are ready when the first frame is; only the software
    // path keeps pictures at their drawn sizes
    if (softwareChosenAhead()) {
        readyPages::install();
        first_ = std::make_unique<FirstPictures>(cacheFolder() / "first-frame");
    }
#endif
    // The faces are found (fontconfig reads its configuration and caches) while SDL starts.
    std::future<std::unique_ptr<TtfFonts>> faces = std::async(kBeside, [] {
        auto found = std::make_unique<TtfFonts>();
        SDL_TLSCleanup();  // what SDL_ttf said on this thread goes with it
        return found;
    });
    // and SDL_mixer is loaded (its decoders' libraries mapped and relocated)
    std::future<void> sounds = std::async(kBeside, [] {
        mixer::functions();
        SDL_TLSCleanup();
    });
    prepareRendererChoice();
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // keepAwake() holds it off during play
#ifdef __EMSCRIPTEN__
    // the page's canvas is the display
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw NoDisplay(std::string("no canvas: ") + SDL_GetError());
#else
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool driverAsked = asked && *asked;
    if (!driverAsked && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        throw NoDisplay("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw NoDisplay(std::string("no display: ") + SDL_GetError());
    if (const char* d = SDL_GetCurrentVideoDriver();
        !driverAsked && d && (std::strcmp(d, "offscreen") == 0 || std::strcmp(d, "dummy") == 0)) {
        SDL_Quit();
        throw NoDisplay("no display could be opened");
    }
#endif
    // Without a single face every text would be blank: the game does not start at all.
    fonts_ = faces.get();
    if (!fonts_->hasAnyFace()) {
        SDL_Quit();
        throw std::runtime_error("not one font to draw a text with; install the packages " + fonts_->missingPackages());
    }
    traceStartup("sdl-init");
    int w = options_.windowWidth, h = options_.windowHeight;
    if (w <= 0 || h <= 0) {
        windowSize(w, h);
    } else if (SDL_Rect usable{}; SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // a size kept from a larger screen, or stretched past this one, comes back within it
        w = std::min(w, usable.w);
        h = std::min(h, usable.h);
    }
    windowed_ = {w, h, false};
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        const std::string why = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("no window: " + why);
    }
    traceStartup("window");
    SDL_SetWindowMinimumSize(window_, 160, 240);
    if (!options_.iconFile.empty()) {
        if (SDL_Surface* icon = pictures::load(options_.iconFile.c_str())) {
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        }
    }
    const RendererChoice choice = createRenderer(window_);
    traceStartup("renderer");
    renderer_ = choice.renderer;
    if (!renderer_) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_Quit();
        throw std::runtime_error("no renderer: " + why);
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) gamepads_ = std::make_unique<Gamepads>();
    SDL_StopTextInput();  // SDL starts it; the keyboard types only into a focused field
    drawsOnProcessor_ = choice.onProcessor;
    software_ = choice.software;
    if (software_) {  // its surface is ours: nothing to find out
        damage_ = Damage(kTile);
        keeps_ = true;
        probes_ = 2;
        if (const char* check = std::getenv("ZELMOR_CHECK_DAMAGE"); check && *check && *check != '0')
            check_ = std::make_unique<DamageCheck>(renderer_);
    }
    largest_ = largestDrawable(renderer_);
    keepWithin(window_, renderer_, largest_);
    platform_ = std::make_unique<DesktopPlatform>(window_, renderer_);
    sounds.get();
    audio_ = std::make_unique<MixerAudio>(options_.assetDir);
    fonts_->setPixelScale(viewport().scale);
    keepLibrariesForLeakReports();
    traceStartup("desktop-made");
}

Desktop::~Desktop() {
    scene_.reset();
    first_.reset();
    gamepads_.reset();
    fonts_.reset();
    audio_.reset();
    platform_.reset();
    check_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

Platform& Desktop::platform() { return *platform_; }
Audio& Desktop::audio() { return *audio_; }
Fonts& Desktop::fonts() { return *fonts_; }
TtfFonts& Desktop::ttfFonts() { return *fonts_; }

Viewport Desktop::viewport() const {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    return Viewport::fit(pw, ph);
}

void Desktop::updateViewport(Engine& engine) {
    const Viewport vp = viewport();
    engine.setViewport(vp);
    fonts_->setPixelScale(vp.scale);
}

int Desktop::run(Engine& engine) {
    begin(engine);
    while (running_) {
        if (!step(engine)) break;
        // Sleep until the next frame is due.
        if (const int ms = msToNextFrame(); ms > 0) SDL_Delay(Uint32(ms));
    }
    end(engine);
    return 0;
}

void Desktop::begin(Engine& engine) {
    scene_ = std::make_unique<SceneRenderer>(renderer_, engine.assets(), fonts_.get());
    if (software_) scene_->usePrepared(first_.get());  // where sizes are made from pictures kept as pixels
    else first_.reset();
    updateViewport(engine);
    running_ = true;
    engine.systemEvent(SystemEvent::ApplicationStart);
    freq_ = SDL_GetPerformanceFrequency();
    start_ = SDL_GetPerformanceCounter();
    frame_ = 0;
#ifdef __EMSCRIPTEN__
    // A hidden tab gets no frames at all, so its suspend cannot wait for the next one.
    engine_ = &engine;
    emscripten_set_visibilitychange_callback(this, false, [](int, const EmscriptenVisibilityChangeEvent* e, void* self) {
        auto& d = *static_cast<Desktop*>(self);
        d.hidden_ = e->hidden != 0;
        if (d.engine_) d.updateSuspension(*d.engine_);
        return EM_FALSE;
    });
#endif
}

void Desktop::end(Engine& engine) {
#ifdef __EMSCRIPTEN__
    emscripten_set_visibilitychange_callback(nullptr, false, nullptr);
    engine_ = nullptr;
#endif
    engine.systemEvent(SystemEvent::ApplicationExit);
    if (framesDrawn_ > 0 && framesDrawn_ <= kFirstFrames) rememberFirstFrames();  // a short launch
    scene_.reset();
}

bool Desktop::step(Engine& engine) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, engine);
    if (!running_) return false;
    updateSuspension(engine);

    const int fps = options_.framesPerSecond;
    engine.frame(frame_ * 1000 / fps);  // frame n is at n * 1000 / 30 ms
    // A still screen is left as it is: a menu waiting for the player costs next to nothing,
    // even where the drawing is done without a graphics card. Once a second it is drawn anyway.
    // (The software renderer's surface is ours and nothing else draws on it.)
    if (frame_ % fps == 0 && !software_) redraw_ = true;
    if (!minimised_) {
        const uint64_t look = digest(engine);
        if (redraw_ || look != drawn_) {
            draw(*scene_, engine);
            if (framesDrawn_ == 0) traceStartup("frame0-presented");
            if (framesDrawn_ == 0 && first_) firstDrawn_ = scene_->picturesDrawn(scene_->frames());
            if (framesDrawn_ == kFirstFrames) rememberFirstFrames();
            ++framesDrawn_;
            drawn_ = look;
            redraw_ = false;
        }
    }
    if (first_ && framesDrawn_ > kFirstFrames && first_->ready()) first_.reset();  // what was not taken goes
    if (software_) readyPages::trim();
    ++frame_;
    return running_;
}

// What the first frames drew is what the next launch makes ready; from now on pictures are read
// as they are wanted.
void Desktop::rememberFirstFrames() {
    if (!first_) return;
    scene_->usePrepared(nullptr);
    // the first frame's pictures at its sizes (a scenery that settles into place draws them
    // at other sizes a moment later), then those of the screen fading in over it
    std::vector<PictureDrawn> drawn = std::move(firstDrawn_);
    const size_t first = drawn.size();
    for (PictureDrawn& p : scene_->picturesDrawn(0)) {
        bool known = false;
        for (size_t i = 0; i < first && !known; ++i) known = drawn[i].path == p.path;
        if (known) continue;
        p.first = false;
        drawn.push_back(std::move(p));
    }
    first_->remember(drawn);
}

int Desktop::msToNextFrame() {
    // Behind by more than a frame (a slow machine, the window dragged, a hidden browser tab):
    // the clock jumps to now instead of running fast to catch up.
    const uint64_t fps = uint64_t(options_.framesPerSecond);
    const uint64_t due = start_ + uint64_t(frame_) * freq_ / fps;
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now < due) return int((due - now) * 1000 / freq_);
    if (now - due > freq_ / fps) frame_ = int64_t((now - start_) * fps / freq_);
    return 0;
}

void Desktop::keepAwake(bool awake) {
    if (awake == awake_) return;
    awake_ = awake;
    if (awake) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

Desktop::WindowState Desktop::windowState() const {
    WindowState s = windowed_;
    s.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    return s;
}

void Desktop::updateSuspension(Engine& engine) {
    const bool away = minimised_ || !focused_ || hidden_;
    if (away == suspended_) return;
    suspended_ = away;
    engine.systemEvent(away ? SystemEvent::ApplicationSuspend : SystemEvent::ApplicationResume);
}

Vec2 Desktop::contentPoint(int wx, int wy, const Engine& engine) const {
    // mouse positions are in window points; the content area is laid out in pixels
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    const float px = float(wx) * float(pw) / float(std::max(ww, 1));
    const float py = float(wy) * float(ph) / float(std::max(wh, 1));
    return engine.viewport().toContent(px, py);
}

void Desktop::mouse(Phase phase, int wx, int wy, Engine& engine) {
    const Vec2 p = contentPoint(wx, wy, engine);
    if (phase == Phase::Began && !platform_->alertOpen()) {
        // a click on a text field gives it the keyboard and goes no further
        for (SdlTextField* f : platform_->fields()) {
            if (!f->visible || f->alpha <= 0) continue;
            if (std::fabs(p.x - f->x) <= f->width / 2 && std::fabs(p.y - f->y) <= f->height / 2) {
                f->focus(true);
                return;
            }
        }
    }
    if (phase == Phase::Began) {
        mouseDown_ = true;
    } else if (!mouseDown_) {
        return;
    }
    if (phase == Phase::Ended) mouseDown_ = false;
    lastTouch_ = p;
    engine.touch(phase, p.x, p.y);
}

// While an alert is open it has the keyboard: Enter presses its last button, Escape its first,
// and no other key reaches the game or a text field (Ctrl+Q and F11 still work).
bool Desktop::alertKey(const SDL_Event& e) {
    if (!platform_->alertOpen()) return false;
    if (e.type == SDL_TEXTINPUT || e.type == SDL_TEXTEDITING) return true;
    if (e.type != SDL_KEYDOWN) return false;
    const SDL_Keycode k = e.key.keysym.sym;
    if (k == SDLK_F11 || (k == SDLK_q && (e.key.keysym.mod & KMOD_CTRL))) return false;
    if (!e.key.repeat) {
        if (k == SDLK_RETURN || k == SDLK_KP_ENTER) platform_->alerts().answerDefault();
        if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) platform_->alerts().answerCancel();
    }
    return true;
}

void Desktop::handle(const SDL_Event& e, Engine& engine) {
    if (alertKey(e)) return;
    // the focused text field has the keyboard first
    if (SdlTextField* f = platform_->focusedField(); f && f->handle(e)) return;
    switch (e.type) {
        case SDL_QUIT: running_ = false; break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    keepWithin(window_, renderer_, largest_);
                    if (!(SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)))
                        SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
                    updateViewport(engine);
                    redraw_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED: redraw_ = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    if (mouseDown_) {  // the finger was lifted somewhere we cannot see
                        mouseDown_ = false;
                        engine.touch(Phase::Cancelled, lastTouch_.x, lastTouch_.y);
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
                case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    minimised_ = false;
                    redraw_ = true;
                    break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) mouse(Phase::Began, e.button.x, e.button.y, engine);
            break;
        case SDL_MOUSEMOTION:
            engine.pointerMoved();
            if (mouseDown_) mouse(Phase::Moved, e.motion.x, e.motion.y, engine);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) mouse(Phase::Ended, e.button.x, e.button.y, engine);
            break;
        case SDL_MOUSEWHEEL:  // scrolls what is under the pointer (a scroll view)
            if (!platform_->alertOpen() && e.wheel.y != 0) {
                const Vec2 p = contentPoint(e.wheel.mouseX, e.wheel.mouseY, engine);
                const int up = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
                engine.wheel(p.x, p.y, float(up));
            }
            break;
        case SDL_KEYDOWN: {
            const SDL_Keycode k = e.key.keysym.sym;
            const bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
            if (ctrl && k == SDLK_q) {
                running_ = false;
            } else if (k == SDLK_F11 && !e.key.repeat) {
                const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            } else if (auto key = keyForSdl(k, e.key.keysym.mod); key && !ctrl && !platform_->focusedField()) {
                // a held arrow walks on; a held Enter or Escape presses once
                const bool arrow = *key == Key::Up || *key == Key::Down || *key == Key::Left || *key == Key::Right;
                if (!e.key.repeat || arrow) engine.key(*key);
            }
            break;
        }
        default:
            if (gamepads_)
                if (auto b = gamepads_->handle(e)) engine.key(keyForPad(*b));
            break;
    }
}

uint64_t Desktop::digest(Engine& engine) const {
    const Viewport& vp = engine.viewport();
    uint64_t seed = 0;
    auto mix = [&seed](double v) { seed = (seed ^ uint64_t(std::llround(v * 64))) * 0x100000001b3ull; };
    for (float v : {vp.scale, vp.offsetX, vp.offsetY}) mix(v);
    // a field's look holds all it shows: text, composition, caret and its blink
    if (fieldsShown())
        for (SdlTextField* f : platform_->fields()) seed = SceneRenderer::digest(f->look(*fonts_, engine.now()), seed);
    return SceneRenderer::digest(engine.root(), seed);
}

void Desktop::draw(SceneRenderer& scene, Engine& engine) {
    if (framesDrawn_ == 0) traceStartup("frame0-begin");
    const Color m = options_.margin;
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    // while the window may keep its picture, every drawn frame is looked at, so the next look
    // compares with what the window shows; elsewhere the marks are not even made
    const bool tracking = drawsOnProcessor_ && (keeps_ || probes_ < 2);
    const bool partial = tracking && damage_.look(engine.root(), engine.viewport(), pw, ph, &scene) && keeps_ && !redraw_ &&
                         !fieldsShown();
    if (partial) {
        if (!damage_.rects().empty()) scene.redraw(engine.root(), engine.viewport(), damage_, m);
        if (check_) check_->afterPartial(scene, engine.root(), engine.viewport(), m);
    } else {
        SDL_SetRenderDrawColor(renderer_, m.r, m.g, m.b, 255);
        SDL_RenderClear(renderer_);
        scene.draw(engine.root(), engine.viewport());
        drawFields(scene, engine.viewport(), engine.now());
    }
    if (framesDrawn_ == 0) traceStartup("frame0-drawn");
    present(!partial);
}

// The software renderer draws into the window's own surface, which keeps its picture: only
// the rectangles drawn again go to the screen.
void Desktop::present(bool whole) {
    if (software_ && !whole) {
        SDL_RenderFlush(renderer_);
        if (!damage_.rects().empty())
            SDL_UpdateWindowSurfaceRects(window_, damage_.rects().data(), int(damage_.rects().size()));
        return;
    }
    presentProbing(whole);
}

// The first two whole frames find out whether the window keeps its picture: the middle pixel
// read back after presenting is still the one drawn. Drivers that hand over another buffer
// (every graphics card) show something else there, and every frame is drawn whole.
void Desktop::presentProbing(bool whole) {
    if (!whole || !drawsOnProcessor_ || probes_ >= 2) {
        SDL_RenderPresent(renderer_);
        return;
    }
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    const SDL_Rect middle{pw / 2, ph / 2, 1, 1};
    Uint32 drawn = 0, shown = 0;
    const bool read = SDL_RenderReadPixels(renderer_, &middle, SDL_PIXELFORMAT_ARGB8888, &drawn, 4) == 0;
    SDL_RenderPresent(renderer_);
    const Color m = options_.margin;
    const Uint32 margin = 0xff000000u | Uint32(m.r) << 16 | Uint32(m.g) << 8 | Uint32(m.b);
    if (read && SDL_RenderReadPixels(renderer_, &middle, SDL_PIXELFORMAT_ARGB8888, &shown, 4) == 0 && shown == drawn &&
        drawn != margin)
        ++keptProbes_;
    keeps_ = ++probes_ == 2 && keptProbes_ == 2;
}

// The fields lie over the content area, so under an open alert they are not drawn at all.
bool Desktop::fieldsShown() const {
    if (platform_->alertOpen()) return false;
    for (SdlTextField* f : platform_->fields())
        if (f->visible && f->alpha > 0) return true;
    return false;
}

void Desktop::drawFields(SceneRenderer& scene, const Viewport& vp, int64_t nowMs) {
    if (!fieldsShown()) return;
    for (SdlTextField* f : platform_->fields()) {
        if (!f->visible || f->alpha <= 0) continue;
        // a long text is cut at the box's edges
        const SDL_Rect clip{int(vp.offsetX + (f->x - f->width / 2) * vp.scale) - 1,
                            int(vp.offsetY + (f->y - f->height / 2) * vp.scale) - 1,
                            int(f->width * vp.scale) + 3, int(f->height * vp.scale) + 3};
        SDL_RenderSetClipRect(renderer_, &clip);
        scene.draw(f->look(*fonts_, nowMs), vp);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

}  // namespace eng
