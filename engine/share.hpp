// Pictures of the screen and sharing them: a capture of an area, a display group saved as a
// JPEG, the mail composer and the web share pages of the social networks. No answer ever says
// that something was posted or sent: only that the composer or the page was put before the
// player (who may still give up), or why not.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/geometry.hpp"

namespace eng {

class Node;

class Pictures {
public:
    virtual ~Pictures() = default;
    // What `root` shows in `area` (content units) now, as a picture an image node shows by the
    // name returned, `area`'s size in content units; empty when it cannot be made. It is drawn
    // at `scale` times the screen's pixels: a capture only ever shown smaller is drawn as small
    // (0.3 for one shown at three tenths of its size). `name` says what it is ("capture1");
    // each capture gets a name of its own.
    virtual std::string capture(const Node& root, Area area, float scale, const std::string& name) = 0;
    // The group alone, at its own place, scale and turn, the box around what it shows, at the
    // screen's pixel scale, written whole as a JPEG; false when it could not be written.
    virtual bool saveJpeg(const Node& group, const std::filesystem::path& file) = 0;
};

// A mail for the composer: the recipient is left to the player.
struct Mail {
    std::string subject, body, link;
    std::filesystem::path picture;  // attached; empty: none
};

enum class Shared {
    Shown,         // the composer or the page is before the player
    NotAvailable,  // no mail client on this device
    Failed,        // it could not be shown
};
const char* toString(Shared s);

class Share {
public:
    virtual ~Share() = default;
    virtual void mail(const Mail& mail, std::function<void(Shared)> done) = 0;
    // The network's web share page: `page` is its address with "{message}" and "{link}" where the
    // message and the link go, percent-encoded ("https://example.com/share?text={message}&u={link}").
    // The picture cannot go through a web page, so it is shown to the player to add by hand.
    virtual void web(const std::string& network, const std::string& page, const std::string& message,
                     const std::string& link, const std::filesystem::path& picture,
                     std::function<void(Shared)> done) = 0;
};

// The page's address with the message and the link put in, encoded; none when `page` is not an
// http(s) address.
std::optional<std::string> sharePageAddress(const std::string& page, const std::string& message,
                                            const std::string& link);

}  // namespace eng
