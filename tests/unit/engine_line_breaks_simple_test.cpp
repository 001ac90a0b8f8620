// The browser's line breaks: the places a wrapped line may end in the game's kinds of text,
// the same as the desktop's libunibreak finds.
#include <gtest/gtest.h>

#include "engine/line_breaks_simple.hpp"
#include "engine/sdl/line_breaks.hpp"

namespace {

struct Caso {
    const char* texto;
    const char* lengua;
    std::vector<size_t> cortes;
};

TEST(SimpleLineBreaks, EndsLinesWhereTheGamesTextsMay) {
    const Caso casos[] = {
        {"", "en", {}},
        {"Play", "en", {}},
        {"Tap a square", "en", {4, 6}},
        {"two  spaces", "en", {5}},                 // after the whole run, never inside it
        {" lead", "en", {}},                        // nor after the space a paragraph starts with
        {"Bonjour !", "fr", {}},                    // never before a closing stop
        {"(dans le) jeu", "fr", {6, 10}},           // never after an opening bracket
        {"well-known -5", "en", {5, 11}},           // after a hyphen between letters only
        {"\u3042\u3044\u3046", "ja", {3, 6}},       // between kana
        {"\u30B2\u30FC\u30E0", "ja", {3, 6}},       // the long-vowel mark as an ideograph
        {"\u3042\u3002\u3044", "ja", {6}},          // never before the full stop
        {"\u300C\u3042\u300D\u3044", "ja", {9}},    // nor after an opening quote, nor before a closing one
        {"\u6E38\u620FGame", "zh-Hans", {3, 6}},    // ideographs beside Latin letters
        {"\uD55C\uAD6D\uC5B4 \uB9D0", "ko", {10}},  // Korean words stay whole
        {"\xE3\x81", "ja", {}},                     // a cut sequence reads as bytes of their own
        {"1.000 puntos", "es", {6}},                // inside a number, never
        {"Nivel 2: \u00A1Bien!", "es", {6, 9}},
        {"\u00ABBonjour\u00BB  toi", "fr", {13}},
    };
    std::vector<size_t> out{99}, unibreak;
    for (const Caso& c : casos) {
        eng::text::simpleLineBreaks(c.texto, c.lengua, out);
        EXPECT_EQ(out, c.cortes) << c.texto;
        eng::text::lineBreaks(c.texto, c.lengua, unibreak);
        EXPECT_EQ(out, unibreak) << c.texto << " (libunibreak)";
    }
}

}  // namespace
