// The simulator's bridge to the drawing backend: the game's fonts and frame shots to PNG.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets.hpp"
#include "engine/fonts.hpp"
#include "engine/node.hpp"

namespace sim {

std::unique_ptr<eng::Fonts> makeFonts(float pixelScale);
// Draws the scene as the window would at pixelWidth x pixelHeight and writes a PNG; the reason
// when it cannot, or nothing.
std::string renderShot(eng::Node& root, eng::Assets& assets, eng::Fonts& fonts, int pixelWidth, int pixelHeight,
                       const std::string& file);

}  // namespace sim
