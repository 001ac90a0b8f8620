// Editing a line of UTF-8 text by whole characters.
#include "engine/sdl/line_edit.hpp"

#include <algorithm>

namespace eng {

namespace {
// Bytes after the first in a UTF-8 character have the form 10xxxxxx.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::size_t LineEdit::charLength(std::string_view s, std::size_t i) {
    if (i >= s.size()) return 0;
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n;
    char32_t cp;
    if (c < 0x80) return 1;
    // The lead bytes C0 and C1 are refused because they could only start overlong forms, and those
    // above F4 because they exceed U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) n = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, cp = c & 0x07;
    else return 0;
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if (!continuation(s[i + k])) return 0;
        // Each continuation byte adds six bits: for C3 A9, cp starts at 3 and becomes (3 << 6) |
        // 0x29 = 0xE9.
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    // Refuses what the lead byte alone cannot rule out: overlong forms such as E0 80 80,
    // surrogates, and values past U+10FFFF.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

std::size_t LineEdit::previous(std::size_t i) const {
    if (i == 0) return 0;
    // Steps back at least one byte, then over continuation bytes to the lead byte: in "aé", from 3
    // to 1.
    --i;
    while (i > 0 && continuation(text_[i])) --i;
    return i;
}

void LineEdit::setText(std::string_view text) {
    if (text == text_) return;
    // This view points into text_, so it must not be used after the assignment below.
    const std::string_view tail = std::string_view(text_).substr(caret_);
    std::size_t caret;
    if (text.size() >= tail.size() && text.ends_with(tail)) {
        // With the caret after "ab" in "abcd", a new text "xcd" keeps the tail "cd" and puts the
        // caret at 1. An empty tail always matches, so a caret at the end stays at the end.
        caret = text.size() - tail.size();
    } else {
        const auto same = std::mismatch(text_.begin(), text_.end(), text.begin(), text.end()).second;
        // With the caret after "abc" in "abcd", a new text "abX" agrees for two bytes, so the
        // caret goes to 2.
        caret = std::min(caret_, std::size_t(same - text.begin()));
    }
    // The comparison was by bytes and may have stopped inside a character, as between é (C3 A9)
    // and è (C3 A8); the loop below moves the caret back to the lead byte.
    text_.assign(text);
    while (caret > 0 && caret < text_.size() && continuation(text_[caret])) --caret;
    caret_ = std::min(caret, text_.size());
}

bool LineEdit::insert(std::string_view typed) {
    std::string fit;
    for (std::size_t i = 0; i < typed.size();) {
        const std::size_t n = charLength(typed, i);
        if (n == 0) {  // not UTF-8: left out
            ++i;
            continue;
        }
        // Stops at the first character that does not fit instead of trying shorter ones after it,
        // so what goes in is an unbroken start of the valid input.
        if (maxBytes > 0 && text_.size() + fit.size() + n > maxBytes) break;
        fit.append(typed.substr(i, n));
        i += n;
    }
    if (fit.empty()) return false;
    text_.insert(caret_, fit);
    caret_ += fit.size();
    return true;
}

bool LineEdit::backspace() {
    if (caret_ == 0) return false;
    const std::size_t from = previous(caret_);
    text_.erase(from, caret_ - from);
    caret_ = from;
    return true;
}

bool LineEdit::eraseForward() {
    if (caret_ >= text_.size()) return false;
    std::size_t to = caret_ + 1;
    while (to < text_.size() && continuation(text_[to])) ++to;
    text_.erase(caret_, to - caret_);
    return true;
}

bool LineEdit::left() {
    if (caret_ == 0) return false;
    caret_ = previous(caret_);
    return true;
}

bool LineEdit::right() {
    if (caret_ >= text_.size()) return false;
    ++caret_;
    while (caret_ < text_.size() && continuation(text_[caret_])) ++caret_;
    return true;
}

bool LineEdit::home() {
    if (caret_ == 0) return false;
    caret_ = 0;
    return true;
}

bool LineEdit::end() {
    if (caret_ == text_.size()) return false;
    caret_ = text_.size();
    return true;
}

void LineEdit::compose(std::string_view text, int caretChars) {
    composition_.assign(text);
    compositionCaret_ = 0;
    // A count past the end stops at the end, and zero or a negative one leaves the cursor at 0.
    // For "日本" and a count of 1 it lands on byte 3.
    for (int k = 0; k < caretChars && compositionCaret_ < composition_.size(); ++k) {
        ++compositionCaret_;
        while (compositionCaret_ < composition_.size() && continuation(composition_[compositionCaret_]))
            ++compositionCaret_;
    }
}

}  // namespace eng
