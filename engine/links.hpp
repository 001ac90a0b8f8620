// Leaving the game for the browser: a link, or the store's page of an app. `done` (which may be
// empty) says whether the page was handed to the browser, on the frame loop.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace eng {

class Links {
public:
    virtual ~Links() = default;
    // Opens an http(s) address; a store's own address is opened as the store's web page.
    // Anything else is refused: done(false).
    virtual void open(const std::string& url, std::function<void(bool opened)> done) = 0;
    // The store's page of an app: `appId` is the App Store's number of the app or its Android
    // package name ("1234567", "com.example.game").
    virtual void storePage(const std::string& appId, std::function<void(bool opened)> done) = 0;
};

// The address a browser may be given for `url`: http(s) as it is, a store's own address
// ("itms-apps://", "itms://", "market://") as the store's web page of the same app; none for
// anything else (files, programs, addresses with spaces or control characters).
std::optional<std::string> webAddress(const std::string& url);
// The web page of an app in its store, by the identifier's shape; none when it is neither a
// number nor a package name.
std::optional<std::string> storeWebPage(const std::string& appId);
// Every byte but letters, digits and "-._~" as %XX: a safe value of a web parameter.
std::string percentEncode(const std::string& text);

}  // namespace eng
