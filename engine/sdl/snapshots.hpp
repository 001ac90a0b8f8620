// Pictures of the scene by the engine's own renderer, drawn offscreen: a capture of an area of
// the screen that image nodes show (kept in memory, engine/sdl/made_pictures.hpp), and a group
// saved as a JPEG. The window and the simulator draw them the same way.
#pragma once
#include <filesystem>
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "engine/sdl/offscreen.hpp"
#include "engine/share.hpp"

namespace eng {

class Snapshots : public Pictures {
public:
    // Captures are named as if they were files in `dir` ("capture1-3.png"; none is written);
    // `pixelScale` gives the screen's pixels per content unit at the time of each picture.
    // `text` may be null (texts are left out).
    Snapshots(Assets& assets, TextRasterizer* text, std::filesystem::path dir, std::function<float()> pixelScale);
    ~Snapshots() override;

    // The two latest captures of a name are kept: a new one may be shown while the one before
    // still fades out. Older ones are given back.
    std::string capture(const Node& root, Area area, float scale, const std::string& name) override;
    bool saveJpeg(const Node& group, const std::filesystem::path& file) override;

    // With `later`, a capture keeps a frozen copy of the scene and is drawn only when wanted:
    // by develop(), and before a group is saved (it may show captures). Where nobody looks at
    // most captures (the simulator) they then cost a copy of the tree.
    void drawLater(bool later) { later_ = later; }
    // Draws the captures not drawn yet, oldest first (a later one may show an earlier one).
    void develop();

private:
    struct Waiting {
        std::string name;
        std::unique_ptr<Node> scene;
        Viewport viewport;
        int width, height;
    };
    bool draw(const Node& root, const Viewport& v, int pw, int ph, const std::string& name);

    Assets& assets_;
    Offscreen offscreen_;
    std::filesystem::path dir_;
    std::function<float()> pixelScale_;
    int taken_ = 0;
    bool later_ = false;
    std::deque<Waiting> waiting_;
    // the latest captures of each name
    std::map<std::string, std::deque<std::string>> kept_;
};

}  // namespace eng
