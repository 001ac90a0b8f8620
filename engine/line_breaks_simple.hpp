// Where a wrapped line may end, by a few plain rules for a platform without libunibreak (the
// browser): after a run of spaces, after a hyphen between letters, and between ideographs and
// kana, which are written without spaces, but never before a closing stop or bracket nor after
// an opening one. Korean keeps its words whole, as it does with libunibreak.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng::text {

// The byte offsets (past 0, before the end) where a new line may start in `paragraph`.
void simpleLineBreaks(std::string_view paragraph, const std::string& language, std::vector<size_t>& out);

}  // namespace eng::text
