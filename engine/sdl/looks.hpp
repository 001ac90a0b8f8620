// A hash of how nodes look: equal hashes draw equal pixels. The still-screen digest of a whole
// tree and the damage of one drawn node are both made of it.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/node.hpp"

namespace eng {

struct Looks {
    uint64_t h = 0xcbf29ce484222325ull;

    static uint32_t bits(float f) {
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        return u;
    }
    void mix(uint64_t v) { h = (h ^ v) * 0x100000001b3ull; }  // FNV-1a, a word at a time
    void mix(float f) { mix(uint64_t(bits(f))); }
    void mix(Color c) { mix(uint64_t(c.r) | uint64_t(c.g) << 8 | uint64_t(c.b) << 16 | uint64_t(c.a) << 24); }
    void mix(const std::string& s) {
        mix(uint64_t(s.size()));
        for (unsigned char ch : s) h = (h ^ ch) * 0x100000001b3ull;
    }
    // What the node itself draws, from its own fields (its place among its parents aside).
    void own(const Node& n);
};

}  // namespace eng
