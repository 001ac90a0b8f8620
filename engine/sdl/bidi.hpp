// The order of mixed directions on a line (Arabic with numbers, a Latin name inside Arabic),
// by the Unicode bidirectional algorithm as FriBidi implements it.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/sdl/text_runs.hpp"

namespace eng::text {

enum class Direction : uint8_t { Auto, LeftToRight, RightToLeft };

// The embedding level of each code point of a paragraph (odd: right to left). `dir` Auto takes
// the paragraph's direction from its first strong letter; returns whether it is right to left.
bool bidiLevels(const std::vector<CodePoint>& cps, Direction dir, std::vector<uint8_t>& levels);

// Cuts runs where the level changes; each run takes its level and its direction from it.
void splitByLevel(const std::vector<CodePoint>& cps, const std::vector<uint8_t>& levels, std::vector<Run>& runs);

// Left-to-right drawing order of a line's runs: from the highest level down to the lowest odd
// one, each stretch of runs at that level or above is reversed.
void visualOrder(const std::vector<Run>& runs, std::vector<size_t>& order);

}  // namespace eng::text
