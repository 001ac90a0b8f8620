// Where a wrapped line may end, by the Unicode line-breaking rules as libunibreak implements
// them: after spaces, between ideographs and kana (written without spaces), never before a
// closing stop or bracket, nor inside a number; Korean words stay whole.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng::text {

// The byte offsets (past 0, before the end) where a new line may start in `paragraph`, one with
// no line ends in it. `language` is a code such as "ja" or "zh-Hans" (customs of quotes).
void lineBreaks(std::string_view paragraph, const std::string& language, std::vector<size_t>& out);

}  // namespace eng::text
