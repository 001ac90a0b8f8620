// Which addresses a browser may be given, the stores' web pages, and web parameters.
#include "engine/links.hpp"

#include <cctype>

#include "engine/share.hpp"

namespace eng {

namespace {
bool startsWithNoCase(const std::string& s, const std::string& prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Something a browser reads as one address: no spaces or control characters, a host after
// the scheme.
bool plainAddress(const std::string& url, size_t schemeLength) {
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return url.size() > schemeLength && url[schemeLength] != '/';
}

// A store's own scheme, and the web address that shows the same page.
struct StoreScheme {
    const char* scheme;
    const char* web;
};
constexpr StoreScheme kStoreSchemes[] = {
    {"itms-apps://", "https://"},  // the App Store's app: the same host answers on the web
    {"itms://", "https://"},
    {"market://", "https://play.google.com/store/apps/"},      // market://details?id=PKG
    {"amzn://apps/", "https://www.amazon.com/gp/mas/dl/"},     // amzn://apps/android?p=PKG
};

bool packageName(const std::string& id) {
    // letters, digits and underscores, in two or more parts joined by dots, a letter first
    if (id.empty() || !std::isalpha(static_cast<unsigned char>(id[0]))) return false;
    bool dot = false, afterDot = false;
    for (unsigned char c : id) {
        if (c == '.') {
            if (afterDot) return false;
            dot = afterDot = true;
        } else if (std::isalnum(c) || c == '_') {
            afterDot = false;
        } else {
            return false;
        }
    }
    return dot && !afterDot;
}
}  // namespace

std::optional<std::string> webAddress(const std::string& url) {
    for (const char* scheme : {"http://", "https://"})
        if (startsWithNoCase(url, scheme)) {
            if (!plainAddress(url, std::string(scheme).size())) return std::nullopt;
            return url;
        }
    for (const auto& s : kStoreSchemes)
        if (startsWithNoCase(url, s.scheme)) {
            const std::string scheme = s.scheme;
            if (!plainAddress(url, scheme.size())) return std::nullopt;
            return std::string(s.web) + url.substr(scheme.size());
        }
    return std::nullopt;
}

std::optional<std::string> storeWebPage(const std::string& appId) {
    if (!appId.empty() && appId.size() <= 12 &&
        appId.find_first_not_of("0123456789") == std::string::npos)
        return "https://apps.apple.com/app/id" + appId;
    if (appId.size() <= 150 && packageName(appId)) return "https://play.google.com/store/apps/details?id=" + appId;
    return std::nullopt;
}

std::string percentEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::optional<std::string> sharePageAddress(const std::string& page, const std::string& message,
                                            const std::string& link) {
    if (!(startsWithNoCase(page, "http://") || startsWithNoCase(page, "https://")) || !webAddress(page))
        return std::nullopt;
    std::string out;
    for (size_t i = 0; i < page.size();) {
        if (page.compare(i, 9, "{message}") == 0) {
            out += percentEncode(message);
            i += 9;
        } else if (page.compare(i, 6, "{link}") == 0) {
            out += percentEncode(link);
            i += 6;
        } else {
            out += page[i++];
        }
    }
    return out;
}

const char* toString(Shared s) {
    switch (s) {
        case Shared::Shown: return "shown";
        case Shared::NotAvailable: return "not available";
        case Shared::Failed: return "failed";
    }
    return "?";
}

}  // namespace eng
