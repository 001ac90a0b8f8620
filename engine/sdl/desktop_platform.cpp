// Device facts, folders, alerts and the text field of the desktop.
#include "engine/sdl/desktop_platform.hpp"

#include <SDL.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

// Tries HOME, then the user's passwd entry, then the working directory; an empty HOME counts as
// missing.
fs::path home() {
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return fs::current_path();
}

// $VARIABLE when it names an absolute folder (as the XDG rules require), else ~/fallback.
fs::path xdgDir(const char* variable, const char* fallback) {
    // With XDG_CACHE_HOME=/var/c the result is /var/c/zelmor; a relative value such as "c" is
    // ignored and gives ~/.cache/zelmor.
    if (const char* v = std::getenv(variable); v && *v == '/') return fs::path(v) / "zelmor";
    return home() / fallback / "zelmor";
}

// The language code as phones give it: "pt", "es"; Chinese by its script, "zh-Hans" or
// "zh-Hant", since that is what chooses between the two vocabularies.
void readLocale(DeviceInfo& d) {
    std::string lang, country;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            lang = locales[0].language;
            if (locales[0].country) country = locales[0].country;
        }
        // The language and country strings belong to this block, so they are copied out before it
        // is freed.
        SDL_free(locales);
    }
    if (lang.empty()) {  // "pt_BR.UTF-8"
        // The first variable that is set and not empty decides alone; later ones are not
        // consulted, even when it yields no language.
        for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* v = std::getenv(var);
            if (!v || !*v) continue;
            std::string s = v;
            s = s.substr(0, s.find_first_of(".@"));
            // Leaves the language empty, so the default below makes it "en".
            if (s == "C" || s == "POSIX") break;
            const size_t us = s.find('_');
            // Without an underscore the whole string is the language: "es" gives "es" and no
            // country, which ends up as "US".
            lang = s.substr(0, us);
            if (us != std::string::npos) country = s.substr(us + 1);
            break;
        }
    }
    if (lang.empty()) lang = "en";
    if (lang == "zh") {
        // Only the country tells the scripts apart here, so "zh" with no country becomes
        // "zh-Hans".
        const bool traditional = country == "TW" || country == "HK" || country == "MO";
        lang = traditional ? "zh-Hant" : "zh-Hans";
    }
    d.language = lang;
    d.country = country.empty() ? "US" : country;
}

}  // namespace

DesktopPlatform::DesktopPlatform(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer) {
    facts_.model = "Desktop";
    utsname u{};
    if (uname(&u) == 0) facts_.arch = u.machine;
    readLocale(facts_);
    // Both paths are fixed here for the object's life, but the folders are made only when
    // documentsDir() or tempDir() is called.
    documents_ = xdgDir("XDG_DATA_HOME", ".local/share");
    temp_ = cacheFolder();
}

fs::path cacheFolder() { return xdgDir("XDG_CACHE_HOME", ".cache"); }

DesktopPlatform::~DesktopPlatform() = default;

DeviceInfo DesktopPlatform::device() const {
    // The size goes into a copy, read afresh at each call, so a resized window is followed and
    // facts_ stays as built. With no renderer or a failed query, the size fields keep the values
    // they have in facts_.
    DeviceInfo d = facts_;
    int w = 0, h = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
        d.pixelWidth = w;
        d.pixelHeight = h;
    }
    return d;
}

int64_t DesktopPlatform::wallClockSeconds() const { return int64_t(std::time(nullptr)); }

fs::path DesktopPlatform::documentsDir() {
    std::error_code ec;
    // The error code overload does not throw on a failed creation; the path is returned either
    // way, so getting it does not prove that the folder exists.
    fs::create_directories(documents_, ec);
    return documents_;
}

fs::path DesktopPlatform::tempDir() {
    std::error_code ec;
    fs::create_directories(temp_, ec);
    return temp_;
}

void DesktopPlatform::alert(const std::string& title, const std::string& message,
                            const std::vector<std::string>& buttons, std::function<void(int)> done, int cancel) {
    alerts_.push(title, message, buttons, std::move(done), cancel);
}

// The field is handed the same list that focusedField() and fields() read.
std::unique_ptr<TextField> DesktopPlatform::newTextField() { return std::make_unique<SdlTextField>(fields_); }

SdlTextField* DesktopPlatform::focusedField() const {
    for (SdlTextField* f : fields_->live)
        if (f->focused()) return f;
    return nullptr;
}

}  // namespace eng
