// Levels from FriBidi, and runs set in the order they are read.
#include "engine/sdl/bidi.hpp"

#include <fribidi.h>

#include <algorithm>

namespace eng::text {

bool bidiLevels(const std::vector<CodePoint>& cps, Direction dir, std::vector<uint8_t>& levels) {
    const auto n = FriBidiStrIndex(cps.size());
    // All 0 up front, so a failure below still leaves one level per code point.
    levels.assign(cps.size(), 0);
    // An empty paragraph has no strong letter to go by, so Auto counts as left to right here.
    if (n == 0) return dir == Direction::RightToLeft;
    // thread_local scratch: the frame loop lays texts out without allocating once these have grown
    thread_local std::vector<FriBidiChar> chars;
    thread_local std::vector<FriBidiCharType> types;
    thread_local std::vector<FriBidiBracketType> brackets;
    thread_local std::vector<FriBidiLevel> out;
    chars.resize(cps.size());
    types.resize(cps.size());
    brackets.resize(cps.size());
    out.resize(cps.size());
    for (size_t i = 0; i < cps.size(); ++i) chars[i] = FriBidiChar(cps[i].cp);
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    // FriBidi reads base as the request and writes back the direction it settled on, so
    // FRIBIDI_PAR_ON, the Auto case, has become a definite direction by the return.
    FriBidiParType base = dir == Direction::LeftToRight   ? FRIBIDI_PAR_LTR
                          : dir == Direction::RightToLeft ? FRIBIDI_PAR_RTL
                                                          : FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, out.data()) == 0)
        return false;  // out of memory inside FriBidi: left to right, as written
    for (size_t i = 0; i < cps.size(); ++i) levels[i] = uint8_t(out[i]);
    return FRIBIDI_IS_RTL(base);
}

// One index, c, walks the code points across all runs and never goes back, so runs must come in
// text order without overlap, and levels must match cps entry for entry. A run that holds no code
// point yields no piece.
void splitByLevel(const std::vector<CodePoint>& cps, const std::vector<uint8_t>& levels, std::vector<Run>& runs) {
    thread_local std::vector<Run> out;
    out.clear();
    size_t c = 0;
    for (const Run& r : runs) {
        while (c < cps.size() && cps[c].begin < r.begin) ++c;
        Run piece = r;
        bool open = false;
        for (; c < cps.size() && cps[c].begin < r.end; ++c) {
            const uint8_t level = levels[c];
            if (open && level == piece.level) {
                piece.end = cps[c].end;
                continue;
            }
            if (open) out.push_back(piece);
            piece.begin = cps[c].begin;
            piece.end = cps[c].end;
            piece.level = level;
            piece.rtl = (level & 1) != 0;
            open = true;
        }
        if (open) out.push_back(piece);
    }
    runs.swap(out);
}

// order holds indexes into runs, in text order at first. With runs at levels 0 1 2 1 0, level 2
// reverses a stretch of one, then level 1 reverses the middle three, giving 0 3 2 1 4.
void visualOrder(const std::vector<Run>& runs, std::vector<size_t>& order) {
    order.clear();
    // With no odd level, lowestOdd stays 255 and the loop below never runs.
    uint8_t highest = 0, lowestOdd = 255;
    for (size_t i = 0; i < runs.size(); ++i) {
        order.push_back(i);
        highest = std::max(highest, runs[i].level);
        if (runs[i].level & 1) lowestOdd = std::min(lowestOdd, runs[i].level);
    }
    for (int level = highest; level >= int(lowestOdd) && level > 0; --level) {
        size_t i = 0;
        while (i < order.size()) {
            if (runs[order[i]].level < level) { ++i; continue; }
            size_t j = i;
            while (j < order.size() && runs[order[j]].level >= level) ++j;
            std::reverse(order.begin() + long(i), order.begin() + long(j));
            i = j;
        }
    }
}

}  // namespace eng::text
