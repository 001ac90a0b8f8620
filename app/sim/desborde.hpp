// The simulator's `overflow`: each text a player can see that is wider than its box or has a
// character no face draws.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/node.hpp"

namespace sim {

// One line a fault, `"TEXT" REASON`, back to front. A text's box is the picture or panel it
// stands on (a button's board: the nearest picture or rectangle at its own scale drawn before it,
// in its group or an enclosing one, that holds its centre), else the screen; a text that wraps also fails when
// one of its words (for `idioma`'s rules of line breaks) is wider than its wrap width: it would
// be cut between letters. `seVe` says
// whether a player can see a node.
std::vector<std::string> desbordes(const eng::Node& root, eng::Fonts& fonts, const eng::Viewport& screen,
                                   const std::string& idioma, const std::function<bool(const eng::Node&)>& seVe);

}  // namespace sim
