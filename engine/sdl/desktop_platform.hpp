// The desktop's platform: facts of this computer (display, locale, processor), the player's
// data and cache folders by the XDG rules, alerts as SDL message boxes, and a one-line text
// field fed by the keyboard. Alerts wait until the window's loop shows them between frames,
// so the game's handlers never run inside one another.
#pragma once
#include <deque>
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

class DesktopPlatform : public Platform {
public:
    DesktopPlatform(SDL_Window* window, SDL_Renderer* renderer);
    ~DesktopPlatform() override;

    DeviceInfo device() const override;
    int64_t wallClockSeconds() const override;
    std::filesystem::path documentsDir() override;  // $XDG_DATA_HOME/zelmor, ~/.local/share/zelmor
    std::filesystem::path tempDir() override;       // $XDG_CACHE_HOME/zelmor, ~/.cache/zelmor
    void alert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               std::function<void(int)> done) override;
    std::unique_ptr<TextField> newTextField() override;

    // For the window's loop.
    bool alertsWaiting() const { return !alerts_.empty(); }
    void showAlerts();  // shows each waiting alert (the loop stands still meanwhile) and answers it
    SdlTextField* focusedField() const;
    const std::vector<SdlTextField*>& fields() const { return fields_->live; }

private:
    using Fields = SdlTextField::List;
    struct Alert {
        std::string title, message;
        std::vector<std::string> buttons;
        std::function<void(int)> done;
    };

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    DeviceInfo facts_;  // all but the pixel size, which follows the window
    std::filesystem::path documents_, temp_;
    std::deque<Alert> alerts_;
    std::shared_ptr<Fields> fields_ = std::make_shared<Fields>();
};

}  // namespace eng
