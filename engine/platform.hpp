// What the game needs of the device besides drawing and sound: facts, files, alerts, the
// one-line text field, the wall clock. The desktop and the headless backends implement it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/alerts.hpp"

namespace eng {

struct DeviceInfo {
    std::string model = "Desktop";
    std::string arch = "x86_64";
    std::string language = "en";  // preferred language code, e.g. "pt-PT"
    std::string country = "US";
    int pixelWidth = 640, pixelHeight = 960;
};

// A native one-line text field laid over the content area.
class TextField {
public:
    virtual ~TextField() = default;
    float x = 0, y = 0, width = 200, height = 30;  // content units, centre
    float fontSize = 28;
    float alpha = 1;
    bool visible = true;
    std::function<void(const std::string& text)> onEditing;    // after every edit
    std::function<void(const std::string& text)> onSubmitted;  // return key
    virtual const std::string& text() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual void focus(bool on) = 0;
    virtual bool focused() const = 0;
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual DeviceInfo device() const = 0;
    virtual int64_t wallClockSeconds() const = 0;  // epoch seconds
    virtual std::filesystem::path documentsDir() = 0;  // created on first use
    virtual std::filesystem::path tempDir() = 0;
    // An alert with one or two buttons; done receives the button pressed, from 1, whenever the
    // player answers. Alerts come one at a time, in the order asked. `cancel` is the button a
    // desktop's Escape presses (the one that keeps things as they are), 0 for none.
    virtual void alert(const std::string& title, const std::string& message,
                       const std::vector<std::string>& buttons, std::function<void(int)> done, int cancel = 1) = 0;
    // The game's own alert screen, which shows them (engine/alerts.hpp); null takes it back.
    virtual void setAlertView(AlertView* view) = 0;
    virtual std::unique_ptr<TextField> newTextField() = 0;
};

}  // namespace eng
