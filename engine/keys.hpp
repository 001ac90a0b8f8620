// The keys a desktop player presses and the buttons of a game controller, as the game hears
// them. A controller's buttons become keys here, so the game listens for keys only; the window
// and the simulator both use these tables, so a scenario presses what a player presses.
#pragma once
#include <optional>
#include <string>

namespace eng {

// Arrows also come from W, A, S, D; Enter also from Space; BackTab is Shift+Tab.
enum class Key { Escape, Back, Up, Down, Left, Right, Enter, Tab, BackTab };
enum class PadButton { Up, Down, Left, Right, A, B, Start };

// The d-pad (and the stick) move like the arrows, A presses like Enter, B goes back, Start
// pauses like Escape.
Key keyForPad(PadButton b);

// By the names the simulator takes: "up" ... "right", "w" "a" "s" "d", "enter", "space", "tab",
// "shift+tab", "escape", "back"; and for the pad "up" ... "right", "a", "b", "start".
std::optional<Key> keyNamed(const std::string& name);
std::optional<PadButton> padButtonNamed(const std::string& name);

}  // namespace eng
