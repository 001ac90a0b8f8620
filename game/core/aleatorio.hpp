// The game's one seeded generator: every board, hint and sparkle draws from it, so a seed
// reproduces a whole game. `random(a, b)` is a closed range, equal chances.
#pragma once
#include <cstdint>

namespace zelmor {

class Aleatorio {
public:
    explicit Aleatorio(uint64_t seed = 1) { seed_(seed); }
    void seed_(uint64_t seed) {
        // splitmix64 spreads any seed (0 included) over the generator's state
        for (auto& s : s_) {
            seed += 0x9e3779b97f4a7c15ULL;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            s = z ^ (z >> 31);
        }
    }
    // Uniform whole number in [a, b]; a > b gives a.
    int random(int a, int b) {
        if (b <= a) return a;
        const uint64_t span = uint64_t(int64_t(b) - int64_t(a)) + 1;
        const uint64_t limit = UINT64_MAX - UINT64_MAX % span;  // rejection keeps chances equal
        uint64_t v;
        do v = next(); while (v >= limit);
        return int(int64_t(a) + int64_t(v % span));
    }

private:
    uint64_t next() {  // xoshiro256**
        const uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0]; s_[3] ^= s_[1]; s_[1] ^= s_[2]; s_[0] ^= s_[3];
        s_[2] ^= t; s_[3] = rotl(s_[3], 45);
        return result;
    }
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t s_[4];
};

}  // namespace zelmor
