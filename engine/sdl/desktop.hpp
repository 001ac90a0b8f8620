// The desktop game's window and loop. Usage, the whole of a desktop main():
//
//     eng::Desktop desktop({.title = "Zelmor", .assetDir = dir});  // throws when there is no display
//     eng::Engine engine(desktop.platform(), desktop.audio(), desktop.fonts(),
//                        eng::Assets(dir), desktop.viewport());
//     buildTheGame(engine);       // the start-up script, run on the engine
//     return desktop.run(engine); // application start, 30 frames a second, application exit
//
// The window opens at 2:3 within the screen, resizable and sharp on HiDPI screens; the content
// area is letterboxed at the top and the pictures follow the pixel scale. The mouse is the
// finger; the arrows (and WASD), Enter, Space, Tab and Escape go to the game as its keys (unless
// an alert is open or a text field has the keyboard: then they are theirs), and so do the buttons
// of any game controller plugged in, before or during play; F11 toggles full screen, Ctrl+Q or closing the window quits. Losing the focus or minimising is the suspend event, getting it back the
// resume event.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/engine.hpp"
#include "engine/sdl/damage.hpp"
#include "engine/sdl/soft/first_pictures.hpp"
#include "engine/sdl/window_limit.hpp"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace eng {

class DamageCheck;
class DesktopPlatform;
class Gamepads;
class MixerAudio;
class TtfFonts;
class SceneRenderer;

struct DesktopOptions {
    std::string title = "Zelmor";
    std::filesystem::path assetDir;  // where the sounds are (the engine's Assets has the same)
    // What shows where the game draws nothing: black, the usual frame of a letterboxed picture.
    Color margin{0, 0, 0, 255};
    int framesPerSecond = kFramesPerSecond;
    // The window's class (X11) and application id (Wayland): what the launcher's
    // StartupWMClass names, so the desktop ties the window to its icon.
    std::string appId = "zelmor";
    std::filesystem::path iconFile;  // a PNG for the window's icon; none: the desktop's default
    int windowWidth = 0, windowHeight = 0;  // points; 0: 2:3 fitted to the screen
    bool fullscreen = false;
};

// Thrown when there is no display to open a window on (and no video driver was asked for):
// SDL would otherwise fall back to drawing off screen, an invisible game that never ends.
struct NoDisplay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Desktop {
public:
    explicit Desktop(DesktopOptions options = {});
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    Platform& platform();
    Audio& audio();
    Fonts& fonts();
    TtfFonts& ttfFonts();
    // How the content area sits in the window now.
    Viewport viewport() const;

    // Sends the application-start event, runs frames until the player quits, sends the
    // application-exit event. Returns the program's exit status.
    int run(Engine& engine);
    // The same loop a frame at a time, for a host that calls back once a frame (a browser):
    // begin sends the application-start event; step handles the events and runs and draws one
    // frame, false once the player quit; msToNextFrame is how long until the next frame is due
    // (0: now); end sends the application-exit event. run() is begin, step and wait, end.
    void begin(Engine& engine);
    bool step(Engine& engine);
    int msToNextFrame();
    void end(Engine& engine);
    void quit() { running_ = false; }  // from a handler: the loop ends after this frame
    int64_t framesDrawn() const { return framesDrawn_; }  // a still screen is not drawn again
    // While a level is in play the screensaver waits; on a menu or the pause screen it may come.
    void keepAwake(bool awake);
    // The window as the player left it, to open it the same way next time.
    struct WindowState {
        int width = 0, height = 0;  // points, of the window when not in full screen
        bool fullscreen = false;
    };
    WindowState windowState() const;

private:
    void handle(const SDL_Event& e, Engine& engine);
    bool alertKey(const SDL_Event& e);
    Vec2 contentPoint(int windowX, int windowY, const Engine& engine) const;
    void mouse(Phase phase, int windowX, int windowY, Engine& engine);
    void updateViewport(Engine& engine);
    void updateSuspension(Engine& engine);
    uint64_t digest(Engine& engine) const;
    void draw(SceneRenderer& scene, Engine& engine);
    void drawFields(SceneRenderer& scene, const Viewport& vp, int64_t nowMs);
    bool fieldsShown() const;
    void present(bool whole);
    void presentProbing(bool whole);
    void rememberFirstFrames();

    DesktopOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DesktopPlatform> platform_;
    std::unique_ptr<MixerAudio> audio_;
    std::unique_ptr<TtfFonts> fonts_;
    // the last launch's first pictures, decoded from the start; kept until every one is ready
    std::unique_ptr<FirstPictures> first_;
    std::vector<PictureDrawn> firstDrawn_;  // what the first frame drew, until it is remembered
    std::unique_ptr<Gamepads> gamepads_;  // none when SDL has no controller support here
    bool running_ = false;
    bool awake_ = false;
    WindowState windowed_;  // the last size the window had out of full screen
    bool focused_ = true, minimised_ = false, suspended_ = false;
    bool hidden_ = false;        // a browser's tab out of sight
    Engine* engine_ = nullptr;   // between begin and end, for what the browser tells between frames
    int64_t frame_ = 0;
    uint64_t freq_ = 1, start_ = 0;  // the performance counter's ticks a second, and at frame 0
    std::unique_ptr<SceneRenderer> scene_;  // while the loop runs
    bool redraw_ = true;   // the window needs drawing whatever the scene says
    uint64_t drawn_ = 0;   // digest of what the window shows
    // Where the processor fills every pixel, the window keeps its picture from one present to
    // the next, and only what changed is drawn again; found out on the first whole frames.
    Damage damage_;
    bool drawsOnProcessor_ = false;
    PixelSize largest_;  // the largest window the renderer can draw, in pixels
    bool software_ = false;  // SDL's software renderer over the window's surface
    int keptProbes_ = 0, probes_ = 0;
    std::unique_ptr<DamageCheck> check_;  // ZELMOR_CHECK_DAMAGE=1: partial frames against whole ones
    bool keeps_ = false;
    int64_t framesDrawn_ = 0;
    bool mouseDown_ = false;
    Vec2 lastTouch_{};
};

}  // namespace eng
