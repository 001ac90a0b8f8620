// The platform of the simulator and the tests: device facts and a wall clock the caller sets,
// a documents folder the caller names, alerts that wait in a queue until the caller answers
// them (or a button of the game's alert screen is pressed), and text fields the caller types
// into. Nothing here touches a display.
#pragma once
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform.hpp"

namespace eng {

// The device's wall clock when a headless launch does not say: 2026-01-01 00:00 UTC, epoch seconds.
inline constexpr int64_t kDefaultWallClock = 1767225600;

class HeadlessTextField;

class HeadlessPlatform : public Platform {
public:
    // The temp folder defaults to ".tmp" inside the documents folder, so that removing the
    // documents folder after a run leaves nothing behind.
    explicit HeadlessPlatform(std::filesystem::path documents, std::filesystem::path temp = {});
    HeadlessPlatform(DeviceInfo device, std::filesystem::path documents, int64_t wallClockSeconds = kDefaultWallClock);
    ~HeadlessPlatform() override;

    DeviceInfo info;  // what device() reports
    DeviceInfo device() const override { return info; }

    void setWallClock(int64_t epochSeconds) { wallMs_ = epochSeconds * 1000; }
    void advanceWallClock(int64_t ms) { wallMs_ += ms; }  // the simulator moves it with game time
    int64_t wallClockSeconds() const override { return wallMs_ / 1000; }

    std::filesystem::path documentsDir() override;
    std::filesystem::path tempDir() override;

    using Alert = AlertQueue::Alert;
    void alert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               std::function<void(int)> done, int cancel = 1) override;
    void setAlertView(AlertView* view) override { alerts_.setView(view); }
    // The alert on screen (the oldest unanswered), or null.
    const Alert* openAlert() const { return alerts_.open(); }
    size_t alertsWaiting() const { return alerts_.waiting(); }
    // Presses button N (from 1) of the open alert; false when there is none or no such button.
    bool answer(int button) { return alerts_.answer(button); }

    std::unique_ptr<TextField> newTextField() override;
    HeadlessTextField* focusedField() const;
    // The field the caller's typing goes to: the focused one, else the newest visible one.
    HeadlessTextField* activeField() const;
    // Type into / submit the active field; false when there is none.
    bool type(const std::string& text);
    bool submit();

private:
    friend class HeadlessTextField;
    struct Fields {
        std::vector<HeadlessTextField*> live;
    };

    std::filesystem::path documents_, temp_;
    int64_t wallMs_ = kDefaultWallClock * 1000;
    AlertQueue alerts_;
    std::shared_ptr<Fields> fields_ = std::make_shared<Fields>();
};

// A text field that holds its text; typing and submitting come from the caller.
class HeadlessTextField : public TextField {
public:
    ~HeadlessTextField() override;
    const std::string& text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }  // as a native field: no editing event
    void focus(bool on) override;
    bool focused() const override { return focused_; }
    void type(const std::string& text);  // appends and fires onEditing
    void backspace(int count = 1);       // takes off whole characters, fires onEditing once
    void submit();                       // fires onSubmitted

private:
    friend class HeadlessPlatform;
    std::weak_ptr<HeadlessPlatform::Fields> fields_;
    std::string text_;
    bool focused_ = false;
};

}  // namespace eng
