// One line of text being edited: the text, a caret that always stands between two characters,
// the unfinished text of an input method, and an optional limit in bytes that never lets half a
// character in. No SDL here: the desktop's text field feeds it keys and draws what it holds.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

class LineEdit {
public:
    std::size_t maxBytes = 0;  // 0: no limit

    const std::string& text() const { return text_; }
    std::size_t caret() const { return caret_; }  // bytes before the caret

    // Replaces the text. The caret keeps its place before the text that followed it when that
    // text is still the new text's end (a handler that cleaned or cut what was typed), else it
    // stands where the old and the new text stop agreeing, at the latest where it was.
    void setText(std::string_view text);
    // Inserts at the caret what the limit allows, whole characters only; false when nothing
    // changed. Bytes that are not UTF-8 are left out.
    bool insert(std::string_view typed);
    bool backspace();     // the character before the caret
    bool eraseForward();  // the character after it
    bool left();
    bool right();
    bool home();
    bool end();

    // The input method's composition, shown at the caret until it is committed (as an insert)
    // or dropped. `caretChars` is its own cursor, in characters from its start.
    void compose(std::string_view text, int caretChars);
    void endComposition() { composition_.clear(), compositionCaret_ = 0; }
    const std::string& composition() const { return composition_; }
    std::size_t compositionCaret() const { return compositionCaret_; }  // bytes
    bool composing() const { return !composition_.empty(); }

    // Byte length of the well-formed UTF-8 character at `i`, or 0.
    static std::size_t charLength(std::string_view s, std::size_t i);

private:
    std::size_t previous(std::size_t i) const;  // the start of the character before byte i
    std::string text_;
    std::size_t caret_ = 0;
    std::string composition_;
    std::size_t compositionCaret_ = 0;
};

}  // namespace eng
