// The desktop text field: SDL's keyboard and input-method events, the clipboard, and its look.
#include "engine/sdl/text_field.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/engine.hpp"

namespace eng {

namespace {

// Whether a text reads right to left: its first letter of a strong direction is Hebrew or
// Arabic. Good enough to put the caret on the side where typing goes on.
bool rightToLeft(const std::string& s) {
    // Digits, blanks and signs decide nothing, so "12 " before a Hebrew word still reads right to
    // left; a text with no deciding letter counts as left to right. Alef arrives as D7 90: 0x17
    // shifted by six, with 0x10 added, gives 0x5D0.
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = std::max<std::size_t>(1, LineEdit::charLength(s, i));
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return false;
        if (n >= 2) {
            char32_t cp = n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
            for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            if ((cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF))
                return true;
            if (cp >= 0x00C0 && cp < 0x0590) return false;  // Latin, Greek, Cyrillic, Armenian
        }
        i += n;
    }
    return false;
}

// These values index look_.children(), so they must keep the order in which the constructor
// creates the nodes.
enum Part { kBox, kLabel, kUnderline, kCaret };

}  // namespace

SdlTextField::SdlTextField(std::shared_ptr<List> list) : list_(list) {
    // The list holds a raw pointer, which the destructor takes out again; the field keeps only a
    // weak reference, so the list may go first.
    if (list) list->live.push_back(this);
    // The zero sizes and the empty text are placeholders: look() fills them in before each
    // drawing.
    Node& box = newRoundedRect(look_, 0, 0, 0, 0, 4);
    box.color = {255, 255, 255, 235};
    box.strokeColor = {120, 120, 120, 255};
    box.strokeWidth = 1;
    Node& label = newText(look_, "", 0, 0, 20);
    label.color = {20, 20, 20, 255};
    label.anchorX = 0;
    label.anchorY = 0;
    Node& underline = newRect(look_, 0, 0, 0, 1.5f);
    underline.color = {20, 20, 20, 255};
    underline.anchorX = 0;
    Node& caret = newRect(look_, 0, 0, 1.5f, 10);
    caret.color = {20, 20, 20, 255};
}

SdlTextField::~SdlTextField() {
    // SDL has one text input state for all fields, so deleting a field without the focus must not
    // stop the typing in another.
    if (focused_) SDL_StopTextInput();
    if (auto list = list_.lock()) std::erase(list->live, this);
}

void SdlTextField::focus(bool on) {
    if (on == focused_) return;
    // The previous holder is cleared directly rather than through focus(false), which would stop
    // text input just before it is started again below.
    if (on)
        if (auto list = list_.lock())
            for (SdlTextField* other : list->live)
                if (other != this && other->focused_) {
                    other->focused_ = false;
                    other->edit_.endComposition();
                }
    focused_ = on;
    edit_.endComposition();
    if (on) {
        // cancel() compares with this copy and restores it, so it is taken once per gain of focus;
        // the early return above keeps a repeated focus(true) from overwriting it.
        atFocus_ = edit_.text();
        edit_.end();
        SDL_StartTextInput();
        placeInputWindow();
    } else {
        SDL_StopTextInput();
    }
}

void SdlTextField::placeInputWindow() const {
    SDL_Window* window = SDL_GetKeyboardFocus();
    // With no window in focus the renderer stays null and the rectangle is left as it was.
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    int pw = 0, ph = 0, ww = 0, wh = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0 || pw <= 0) return;
    SDL_GetWindowSize(window, &ww, &wh);
    // the content area is laid out in pixels, the window's rectangles are in points
    const Viewport vp = Viewport::fit(pw, ph);
    // Points per pixel: a window 800 points wide with 1600 pixels of output gives 0.5. With an
    // offset of 100, a scale of 2, x 200 and width 100, the left edge is (100 + 150 * 2) * 0.5 =
    // 200 points. x and y are the field's centre, hence the halves taken off.
    const float k = float(ww) / float(pw);
    SDL_Rect r{int((vp.offsetX + (x - width / 2) * vp.scale) * k), int((vp.offsetY + (y - height / 2) * vp.scale) * k),
               int(width * vp.scale * k), int(height * vp.scale * k)};
    SDL_SetTextInputRect(&r);
}

void SdlTextField::edited() {
    // The field may be gone once the handler returns, so callers make edited() their last step and
    // touch no member after it.
    if (!onEditing) return;
    auto handler = onEditing;  // the handler may delete the field: it gets copies
    handler(std::string(edit_.text()));
}

void SdlTextField::insert(const std::string& typed) {
    if (edit_.insert(typed)) edited();
}

void SdlTextField::backspace() {
    if (edit_.backspace()) edited();
}

void SdlTextField::paste(const std::string& clipboard) {
    std::string line;
    line.reserve(clipboard.size());
    // Of a "\r\n" pair only the "\n" counts, so "a\r\nb" becomes "a b" with one blank, while
    // "\n\n" gives two. The line goes in with a single insert(), hence at most one editing event.
    for (std::size_t i = 0; i < clipboard.size(); ++i) {
        const char c = clipboard[i];
        if (c == '\r' && i + 1 < clipboard.size() && clipboard[i + 1] == '\n') continue;
        line += (c == '\r' || c == '\n' || c == '\t') ? ' ' : c;
    }
    insert(line);
}

void SdlTextField::submit() {
    if (!onSubmitted) return;
    // Copied for the same reason as in edited(): the handler may destroy the field and its own
    // std::function with it. The focus and the text stay as they are.
    auto handler = onSubmitted;
    handler(std::string(edit_.text()));
}

void SdlTextField::cancel() {
    const bool changed = edit_.text() != atFocus_;
    // The focus goes first, which also drops an unfinished composition. The handler runs last, and
    // only if the text differs from the one at focus time.
    focus(false);
    if (!changed) return;
    edit_.setText(atFocus_);
    edit_.end();
    edited();
}

bool SdlTextField::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_TEXTINPUT:
        // The committed text takes the place of the composition, which must be over before the
        // text goes in.
        edit_.endComposition();
        insert(e.text.text);
        return true;
    case SDL_TEXTEDITING:
        // An empty editing event means that the input method has nothing left in composition.
        if (e.edit.text[0]) edit_.compose(e.edit.text, e.edit.start);
        else edit_.endComposition();
        placeInputWindow();
        return true;
    case SDL_KEYDOWN: {
        const SDL_Keycode k = e.key.keysym.sym;
        // KMOD_GUI lets the Command key paste as well as Ctrl.
        const bool ctrl = (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
        const bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
        const bool repeat = e.key.repeat != 0;
        // While the input method composes, these keys are its own.
        const bool editingKey = k == SDLK_BACKSPACE || k == SDLK_DELETE || k == SDLK_LEFT || k == SDLK_RIGHT ||
                                k == SDLK_HOME || k == SDLK_END || k == SDLK_RETURN || k == SDLK_KP_ENTER ||
                                k == SDLK_ESCAPE;
        // Reported as handled though nothing is done, so that Escape or Enter meant for the input
        // method does not reach the window either.
        if (edit_.composing() && editingKey) return true;
        switch (k) {
        case SDLK_BACKSPACE: backspace(); return true;
        case SDLK_DELETE:
            if (edit_.eraseForward()) edited();
            return true;
        case SDLK_LEFT: edit_.left(); return true;
        case SDLK_RIGHT: edit_.right(); return true;
        case SDLK_HOME: edit_.home(); return true;
        case SDLK_END: edit_.end(); return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // A held Enter submits once; its repeats are still swallowed.
            if (!repeat) submit();
            return true;
        case SDLK_ESCAPE:
            if (!repeat) cancel();
            return true;
        case SDLK_v:
        case SDLK_INSERT:
            // A plain V is refused here, since its letter comes separately as SDL_TEXTINPUT.
            if ((k == SDLK_v && ctrl) || (k == SDLK_INSERT && shift)) {
                if (char* clip = SDL_GetClipboardText()) {
                    // SDL's buffer is copied and freed before paste(), which may run the editing
                    // handler.
                    const std::string text = clip;
                    SDL_free(clip);
                    paste(text);
                }
                return true;
            }
            return false;
        default: return false;
        }
    }
    default: return false;
    }
}

Node& SdlTextField::look(Fonts& fonts, int64_t nowMs) {
    // The letters take at most 80% of the height: a box 20 high caps the size at 16.
    const float size = std::min(fontSize, height * 0.8f);
    const std::string& t = edit_.text();
    const std::string& comp = edit_.composition();
    const std::string before = t.substr(0, edit_.caret());
    // The separators keep text "ab" without a composition apart from "a" composing "b". Anything
    // new that affects the measured widths must join this key, or stale positions are drawn.
    std::string key = t;
    key.append(1, '\x1f').append(comp).append(1, '\x1f');
    key += std::to_string(edit_.caret()) + "," + std::to_string(edit_.compositionCaret()) + "," + std::to_string(size);
    const auto& parts = look_.children();
    Node& label = *parts[kLabel];
    if (key != measuredKey_) {
        measuredKey_ = std::move(key);
        const std::string shown = comp.empty() ? t : before + comp + t.substr(edit_.caret());
        if (label.text != shown) label.text = shown;
        auto widthOf = [&](const std::string& s) { return s.empty() ? 0.f : fonts.measure(s, size, 0).x; };
        // An empty field has width 0 but borrows the height of "Ag", so the caret still has a
        // size.
        measured_ = {widthOf(shown), fonts.measure(shown.empty() ? std::string("Ag") : shown, size, 0).y};
        const float atCaret = widthOf(before + comp.substr(0, edit_.compositionCaret()));
        underlineFrom_ = widthOf(before);
        underlineTo_ = widthOf(before + comp);
        caretX_ = atCaret;
        // With a text 100 wide, 30 before the caret and a composition reaching to 50, the
        // underline runs from 50 to 70. underlineFrom_ is set first because it needs the old
        // underlineTo_.
        if (rightToLeft(shown)) {  // logical widths counted from the right-hand end
            caretX_ = measured_.x - atCaret;
            underlineFrom_ = measured_.x - underlineTo_;
            underlineTo_ = measured_.x - widthOf(before);
        }
    }
    Node& box = *parts[kBox];
    Node& underline = *parts[kUnderline];
    Node& caret = *parts[kCaret];
    look_.x = x;
    look_.y = y;
    look_.alpha = alpha;
    look_.visible = visible;
    box.width = width;
    box.height = height;
    const float pad = std::min(6.f, width / 10), inner = width - 2 * pad;
    // a text longer than the box slides so that the caret stays inside it
    const float shift = std::max(0.f, std::min(caretX_ + 2 - inner, measured_.x - inner));
    label.fontSize = size;
    // In a box 112 wide, pad is 6 and inner 100. A text of 150 with the caret at its end shifts by
    // min(52, 50) = 50, which puts the caret at 51, inside the edge at 56. A text that fits never
    // shifts.
    label.x = -width / 2 + pad - shift;
    label.y = -measured_.y / 2;
    underline.visible = !comp.empty();
    underline.x = label.x + underlineFrom_;
    underline.y = label.y + measured_.y * 0.92f;
    underline.width = std::max(0.f, underlineTo_ - underlineFrom_);
    caret.x = label.x + caretX_ + 1;
    caret.height = measured_.y * 0.8f;
    // The caret is on for the first half of each second and off for the other, but stays lit
    // during a composition.
    caret.visible = focused_ && (!comp.empty() || (nowMs / 500) % 2 == 0);
    return look_;
}

}  // namespace eng
