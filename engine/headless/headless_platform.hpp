// The headless platform of the simulator and the tests: device facts and the wall clock set by
// the caller, a documents folder given by the caller, alerts queued until answered, and text
// fields typed into by the caller.
#pragma once
#include <deque>

#include "engine/platform.hpp"

namespace eng {

class HeadlessTextField : public TextField {
public:
    const std::string& text() const override { return text_; }
    void setText(const std::string& t) override { text_ = t; }
    void focus(bool on) override { focused_ = on; }
    bool focused() const override { return focused_; }
    // What a player's keyboard would do.
    void type(const std::string& s) {
        text_ += s;
        if (onEditing) onEditing(text_);
    }
    void submit() {
        if (onSubmitted) onSubmitted(text_);
    }

private:
    std::string text_;
    bool focused_ = false;
};

class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform(DeviceInfo device, std::filesystem::path documents, int64_t wallClock)
        : device_(std::move(device)), documents_(std::move(documents)), wallClock_(wallClock) {}

    DeviceInfo device() const override { return device_; }
    int64_t wallClockSeconds() const override { return wallClock_; }
    void setWallClock(int64_t s) { wallClock_ = s; }
    std::filesystem::path documentsDir() override;
    std::filesystem::path tempDir() override;

    struct Alert {
        std::string title, message;
        std::vector<std::string> buttons;
        std::function<void(int)> done;
    };
    void alert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               std::function<void(int)> done) override {
        alerts_.push_back({title, message, buttons, std::move(done)});
    }
    const Alert* openAlert() const { return alerts_.empty() ? nullptr : &alerts_.front(); }
    // Presses button n (from 1) of the oldest open alert; false when there is none or no such button.
    bool answer(int n);

    std::unique_ptr<TextField> newTextField() override;
    // The focused field, else the newest visible one; nullptr when there is none.
    HeadlessTextField* activeField() const;

private:
    DeviceInfo device_;
    std::filesystem::path documents_;
    int64_t wallClock_;
    std::deque<Alert> alerts_;
    std::vector<HeadlessTextField*> fields_;  // not owned; removed when destroyed
    friend class TrackedField;
};

}  // namespace eng
