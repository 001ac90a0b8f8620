// The desktop's one-line text field. While it has the focus it takes the keyboard: typing and
// an input method's composition (shown inline, underlined, with the candidate window placed by
// the field), backspace and delete by whole characters, the arrows, Home and End, Ctrl+V or
// Shift+Insert to paste one line, Enter to submit, Escape to give back the text it had when it
// got the focus and let the focus go. The window draws it over the content area.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/fonts.hpp"
#include "engine/node.hpp"
#include "engine/platform.hpp"
#include "engine/sdl/line_edit.hpp"

union SDL_Event;

namespace eng {

class SdlTextField : public TextField {
public:
    // The fields of one window: the keyboard serves one of them at a time.
    struct List {
        std::vector<SdlTextField*> live;
    };

    explicit SdlTextField(std::shared_ptr<List> list);
    ~SdlTextField() override;
    SdlTextField(const SdlTextField&) = delete;
    SdlTextField& operator=(const SdlTextField&) = delete;

    const std::string& text() const override { return edit_.text(); }
    void setText(const std::string& text) override { edit_.setText(text); }  // no editing event, as natively
    void focus(bool on) override;
    bool focused() const override { return focused_; }

    // 0, or the most bytes the field takes: what does not fit is not typed, never half a
    // character. (The game cuts names itself, the same way on every backend.)
    void setMaxBytes(std::size_t n) { edit_.maxBytes = n; }
    const LineEdit& editing() const { return edit_; }

    // An event of the window's loop while this field has the focus; true when it was the
    // field's (the rest, Ctrl+Q or F11, goes on to the window).
    bool handle(const SDL_Event& e);
    // What the keys do, also for the window's own use.
    void insert(const std::string& typed);
    void backspace();
    void paste(const std::string& clipboard);  // one line: its breaks become blanks
    void submit();
    void cancel();

    // The picture of the field (box, text, the composition underlined, the blinking caret),
    // brought up to date for drawing.
    Node& look(Fonts& fonts, int64_t nowMs);

private:
    void edited();
    void placeInputWindow() const;  // the input method's candidates open next to the field

    std::weak_ptr<List> list_;
    LineEdit edit_;
    std::string atFocus_;  // what Escape gives back
    bool focused_ = false;
    Node look_{Kind::Group};
    std::string measuredKey_;  // the text is measured again only when it, the caret or the size changes
    Vec2 measured_{};
    float caretX_ = 0, underlineFrom_ = 0, underlineTo_ = 0;
};

}  // namespace eng
