// Pictures of the scene by the engine's own renderer, drawn offscreen: a capture of an area of
// the screen as a PNG that image nodes show, and a group saved as a JPEG. The window and the
// simulator draw them the same way.
#pragma once
#include <filesystem>
#include <deque>
#include <functional>
#include <map>

#include "engine/sdl/offscreen.hpp"
#include "engine/share.hpp"

namespace eng {

class Snapshots : public Pictures {
public:
    // Captures go into `dir` ("capture1-3.png"); `pixelScale` gives the screen's pixels per
    // content unit at the time of each picture. `text` may be null (texts are left out).
    Snapshots(Assets& assets, TextRasterizer* text, std::filesystem::path dir, std::function<float()> pixelScale);

    // The name returned is the picture file's full path. The two latest captures of a name are
    // kept: a new one may be shown while the one before still fades out.
    std::string capture(const Node& root, Area area, const std::string& name) override;
    bool saveJpeg(const Node& group, const std::filesystem::path& file) override;

private:
    Offscreen offscreen_;
    std::filesystem::path dir_;
    std::function<float()> pixelScale_;
    int taken_ = 0;
    // the latest files of each capture's name: older ones are removed, so the folder stays small
    std::map<std::string, std::deque<std::filesystem::path>> kept_;
};

}  // namespace eng
