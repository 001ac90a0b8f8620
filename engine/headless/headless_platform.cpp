// The headless platform's files, alerts and text fields.
#include "engine/headless/headless_platform.hpp"

#include <algorithm>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

HeadlessPlatform::HeadlessPlatform(fs::path documents, fs::path temp)
    : documents_(std::move(documents)), temp_(std::move(temp)) {
    // Reads the member, because the parameter was moved from in the initialiser list. With
    // documents "run1" and no temp given, the temp folder is "run1/.tmp".
    if (temp_.empty()) temp_ = documents_ / ".tmp";
}

HeadlessPlatform::HeadlessPlatform(DeviceInfo device, fs::path documents, int64_t wallClockSeconds)
    : HeadlessPlatform(std::move(documents)) {
    info = std::move(device);
    setWallClock(wallClockSeconds);
}

HeadlessPlatform::~HeadlessPlatform() = default;  // fields that outlive it find it gone

fs::path HeadlessPlatform::documentsDir() {
    // The error code overload keeps a failed creation from throwing. The path is returned either
    // way, so a caller that needs the folder finds out when it uses it.
    std::error_code ec;
    fs::create_directories(documents_, ec);
    return documents_;
}

fs::path HeadlessPlatform::tempDir() {
    std::error_code ec;
    fs::create_directories(temp_, ec);
    return temp_;
}

void HeadlessPlatform::alert(const std::string& title, const std::string& message,
                             const std::vector<std::string>& buttons, std::function<void(int)> done, int cancel) {
    alerts_.push(title, message, buttons, std::move(done), cancel);
}

std::unique_ptr<TextField> HeadlessPlatform::newTextField() {
    auto f = std::make_unique<HeadlessTextField>();
    // The field holds only a weak link to the list, and the list holds a plain pointer that the
    // field's destructor takes out. Appending keeps the list in order of creation, which
    // activeField relies on to find the newest.
    f->fields_ = fields_;
    fields_->live.push_back(f.get());
    return f;
}

HeadlessTextField* HeadlessPlatform::focusedField() const {
    for (HeadlessTextField* f : fields_->live)
        if (f->focused()) return f;
    return nullptr;
}

HeadlessTextField* HeadlessPlatform::activeField() const {
    if (HeadlessTextField* f = focusedField()) return f;
    for (auto it = fields_->live.rbegin(); it != fields_->live.rend(); ++it)
        if ((*it)->visible) return *it;
    return nullptr;
}

bool HeadlessPlatform::type(const std::string& text) {
    HeadlessTextField* f = activeField();
    if (!f) return false;
    f->type(text);
    return true;
}

bool HeadlessPlatform::submit() {
    HeadlessTextField* f = activeField();
    if (!f) return false;
    f->submit();
    return true;
}

HeadlessTextField::~HeadlessTextField() {
    if (auto fields = fields_.lock()) std::erase(fields->live, this);
}

void HeadlessTextField::focus(bool on) {
    // The loop clears this field's flag too, so its own flag has to be set afterwards. Taking
    // focus away leaves the other fields as they are.
    if (on)  // the keyboard serves one field at a time
        if (auto fields = fields_.lock())
            for (HeadlessTextField* other : fields->live) other->focused_ = false;
    focused_ = on;
}

void HeadlessTextField::type(const std::string& text) {
    text_ += text;
    if (onEditing) {
        auto handler = onEditing;  // the handler may delete the field: it gets copies
        handler(std::string(text_));
    }
}

void HeadlessTextField::backspace(int count) {
    // Stops early once the text is empty. For "aé", three bytes, i starts at 2 on a continuation
    // byte and steps back to 1, and erasing from there leaves "a".
    for (int k = 0; k < count && !text_.empty(); ++k) {
        size_t i = text_.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;  // a whole character
        text_.erase(i);
    }
    // Fires even when nothing was removed, as with an empty text or a count of 0.
    if (onEditing) {
        auto handler = onEditing;
        handler(std::string(text_));
    }
}

// The text stays in the field after a submit. As in type, handler and text are copies, and no
// member is touched after the call, so the handler may delete the field.
void HeadlessTextField::submit() {
    if (onSubmitted) {
        auto handler = onSubmitted;
        handler(std::string(text_));
    }
}

}  // namespace eng
