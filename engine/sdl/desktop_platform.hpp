// The desktop's platform: facts of this computer (display, locale, processor), the player's
// data and cache folders by the XDG rules, alerts shown by the game's own alert screen (a
// system message box may be missing: see engine/alerts.hpp), and a one-line text field fed by
// the keyboard. An alert waits for its answer as long as it takes: none is ever made up.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/fonts.hpp"
#include "engine/node.hpp"
#include "engine/platform.hpp"
#include "engine/sdl/text_field.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

// $XDG_CACHE_HOME/zelmor (~/.cache/zelmor), not made: the platform's tempDir(), known before it.
std::filesystem::path cacheFolder();

class DesktopPlatform : public Platform {
public:
    DesktopPlatform(SDL_Window* window, SDL_Renderer* renderer);
    ~DesktopPlatform() override;

    DeviceInfo device() const override;
    int64_t wallClockSeconds() const override;
    std::filesystem::path documentsDir() override;  // $XDG_DATA_HOME/zelmor, ~/.local/share/zelmor
    std::filesystem::path tempDir() override;       // $XDG_CACHE_HOME/zelmor, ~/.cache/zelmor
    void alert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               std::function<void(int)> done, int cancel = 1) override;
    void setAlertView(AlertView* view) override { alerts_.setView(view); }
    std::unique_ptr<TextField> newTextField() override;

    // For the window's loop: an open alert takes the keyboard (Enter, Escape) and is modal.
    AlertQueue& alerts() { return alerts_; }
    bool alertOpen() const { return alerts_.open() != nullptr; }
    SdlTextField* focusedField() const;
    const std::vector<SdlTextField*>& fields() const { return fields_->live; }

private:
    using Fields = SdlTextField::List;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    DeviceInfo facts_;  // all but the pixel size, which follows the window
    std::filesystem::path documents_, temp_;
    AlertQueue alerts_;
    std::shared_ptr<Fields> fields_ = std::make_shared<Fields>();
};

}  // namespace eng
