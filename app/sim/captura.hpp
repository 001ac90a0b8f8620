// The simulator's bridge to the drawing backend: the game's fonts and frame shots to PNG.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets.hpp"
#include "engine/fonts.hpp"
#include "engine/node.hpp"
#include "engine/share.hpp"

namespace sim {

std::unique_ptr<eng::Fonts> makeFonts(float pixelScale);
// Captures and saved groups drawn by the same renderer as the shots, the captures into `dir`.
// Most captures are never looked at here: each is drawn only when something may show it, a
// saved group or a shot (developPictures first).
std::unique_ptr<eng::Pictures> makePictures(eng::Assets& assets, eng::Fonts& fonts, const std::filesystem::path& dir,
                                            float pixelScale);
// Draws the captures of `pictures` (made by makePictures) not drawn yet.
void developPictures(eng::Pictures& pictures);
// A picture of width x height pixels (a gradient, so that it is no blank) as PNG bytes; empty
// when it cannot be made.
std::string pngBytes(int width, int height, const std::filesystem::path& scratch);
// Draws the scene as the window would at pixelWidth x pixelHeight and writes a PNG; the reason
// when it cannot, or nothing.
std::string renderShot(eng::Node& root, eng::Assets& assets, eng::Fonts& fonts, int pixelWidth, int pixelHeight,
                       const std::string& file);

}  // namespace sim
