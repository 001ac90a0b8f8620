// Headless platform: folders, queued alerts and the fields that tests type into.
#include "engine/headless/headless_platform.hpp"

#include <algorithm>

namespace eng {

namespace fs = std::filesystem;

fs::path HeadlessPlatform::documentsDir() {
    std::error_code ec;
    fs::create_directories(documents_, ec);
    return documents_;
}

fs::path HeadlessPlatform::tempDir() {
    fs::path t = documents_ / ".tmp";
    std::error_code ec;
    fs::create_directories(t, ec);
    return t;
}

bool HeadlessPlatform::answer(int n) {
    if (alerts_.empty()) return false;
    Alert a = std::move(alerts_.front());
    if (n < 1 || n > int(a.buttons.size())) {
        alerts_.front() = std::move(a);
        return false;
    }
    alerts_.pop_front();
    if (a.done) a.done(n);
    return true;
}

// A field that tells its platform when it goes away.
class TrackedField : public HeadlessTextField {
public:
    explicit TrackedField(HeadlessPlatform& p) : platform_(p) { platform_.fields_.push_back(this); }
    ~TrackedField() override { std::erase(platform_.fields_, static_cast<HeadlessTextField*>(this)); }

private:
    HeadlessPlatform& platform_;
};

std::unique_ptr<TextField> HeadlessPlatform::newTextField() { return std::make_unique<TrackedField>(*this); }

HeadlessTextField* HeadlessPlatform::activeField() const {
    for (auto* f : fields_)
        if (f->focused()) return f;
    for (auto it = fields_.rbegin(); it != fields_.rend(); ++it)
        if ((*it)->visible) return *it;
    return nullptr;
}

}  // namespace eng
