// Splitting a line of text into runs that one font face draws with one script. The font chain
// answers which face has a code point; bidi.hpp cuts the runs by direction and orders them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace eng::text {

// One decoded code point and where its bytes are in the text.
struct CodePoint {
    char32_t cp = 0;
    size_t begin = 0, end = 0;
};

// Decodes UTF-8; a malformed byte is dropped rather than drawn as a box.
void decodeUtf8(std::string_view s, std::vector<CodePoint>& out);

// Kana count as Han: Japanese mixes them in every word and one face draws both.
enum class Script : uint8_t { Common, Latin, Greek, Cyrillic, Arabic, Hebrew, Thai, Han, Hangul };

// The OpenType script tag HarfBuzz wants for a run ("Latn", "Arab"...).
const char* scriptTag(Script s);
bool isRightToLeft(Script s);

// The script of a code point. Common covers spaces, punctuation, combining marks and joiners:
// they take the script and face of the run they stand in. Digits are Latin, so a number inside
// Arabic keeps its left-to-right order.
Script scriptOf(char32_t cp);

struct Run {
    size_t begin = 0, end = 0;  // bytes of the text
    int face = -1;
    Script script = Script::Latin;
    bool rtl = false;
    uint8_t level = 0;  // bidirectional embedding level (bidi.hpp); odd is right to left
};

// face(cp, preferred) returns the face to draw cp with: `preferred` when it has the glyph and
// the code point may join the current run, else the first face of the chain that has it, or
// -1 when none does (the code point is then left out, never drawn as a box).
using FaceFor = std::function<int(char32_t cp, Script script, int preferred)>;

// Splits `cps` (a decoded line) into runs of one face and one script.
void splitRuns(const std::vector<CodePoint>& cps, const FaceFor& faceFor, std::vector<Run>& out);

}  // namespace eng::text
