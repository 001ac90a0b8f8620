// Name tables of the keys and the controller's buttons.
#include "engine/keys.hpp"

#include <utility>

namespace eng {

Key keyForPad(PadButton b) {
    switch (b) {
        case PadButton::Up: return Key::Up;
        case PadButton::Down: return Key::Down;
        case PadButton::Left: return Key::Left;
        case PadButton::Right: return Key::Right;
        case PadButton::A: return Key::Enter;
        case PadButton::B: return Key::Back;
        case PadButton::Start: return Key::Escape;
    }
    // The switch names every button and has no default; only a value outside the enumerators gets
    // here, and it pauses like Start.
    return Key::Escape;
}

// Names match whole and case-sensitively: "w" and "up" both give Key::Up, while "Up" gives
// nothing.
std::optional<Key> keyNamed(const std::string& name) {
    static const std::pair<const char*, Key> names[] = {
        {"up", Key::Up},       {"down", Key::Down},   {"left", Key::Left},        {"right", Key::Right},
        {"w", Key::Up},        {"s", Key::Down},      {"a", Key::Left},           {"d", Key::Right},
        {"enter", Key::Enter}, {"space", Key::Enter}, {"tab", Key::Tab},          {"shift+tab", Key::BackTab},
        {"escape", Key::Escape}, {"back", Key::Back},
    };
    for (auto& [n, k] : names)
        if (name == n) return k;
    return std::nullopt;
}

// The same lookup over a table of its own, because names overlap: "a" is button A here but
// Key::Left in keyNamed(), so the caller must know which device a name belongs to.
std::optional<PadButton> padButtonNamed(const std::string& name) {
    static const std::pair<const char*, PadButton> names[] = {
        {"up", PadButton::Up}, {"down", PadButton::Down}, {"left", PadButton::Left}, {"right", PadButton::Right},
        {"a", PadButton::A},   {"b", PadButton::B},       {"start", PadButton::Start},
    };
    for (auto& [n, b] : names)
        if (name == n) return b;
    return std::nullopt;
}

}  // namespace eng
