// Texts with the font chain: each face is the one fontconfig matches, every language's letters
// come from a face that has them, sizes measured are the sizes drawn, boxes wrap, and mixed
// directions are set in the right order.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <strings.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/sdl/bidi.hpp"
#include "engine/sdl/font_lookup.hpp"
#include "engine/sdl/line_breaks.hpp"
#include "engine/sdl/text_runs.hpp"
#include "engine/sdl/ttf_fonts.hpp"

namespace {

using namespace eng;

// fontconfig's own best match for the family in that weight, upright and of normal width,
// when it is of the family asked for: what the lookup must find.
std::optional<FontFile> matched(const char* family, bool bold) {
    FcPattern* want = FcPatternCreate();
    FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(want, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(want, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(want, FC_WIDTH, FC_WIDTH_NORMAL);
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    FcPattern* got = FcFontMatch(nullptr, want, &result);
    FcPatternDestroy(want);
    std::optional<FontFile> out;
    FcChar8 *file = nullptr, *name = nullptr;
    int weight = 0, slant = 0, index = 0;
    bool ofFamily = false;
    for (int i = 0; got && FcPatternGetString(got, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        ofFamily |= strcasecmp(reinterpret_cast<const char*>(name), family) == 0;
    if (got && ofFamily && FcPatternGetString(got, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetInteger(got, FC_WEIGHT, 0, &weight) == FcResultMatch &&
        FcPatternGetInteger(got, FC_SLANT, 0, &slant) == FcResultMatch && slant == FC_SLANT_ROMAN &&
        (bold ? weight >= FC_WEIGHT_BOLD : weight < FC_WEIGHT_DEMIBOLD)) {
        FcPatternGetInteger(got, FC_INDEX, 0, &index);
        out = FontFile{reinterpret_cast<const char*>(file), index & 0xFFFF};
    }
    if (got) FcPatternDestroy(got);
    return out;
}

TEST(FontLookup, FindsFontconfigsOwnMatchOfAnInstalledFamilyOrNothing) {
    const char* families[] = {"Berenika", "Noto Serif", "Noto Sans", "Noto Naskh Arabic", "Noto Sans Arabic",
                              "Noto Sans Hebrew", "Noto Sans Thai", "Noto Serif Thai", "Noto Sans CJK JP",
                              "Noto Sans CJK KR", "Noto Sans Symbols", "Noto Sans Symbols2", "noto sans",
                              "DejaVu Sans", "Noto Sans Mono", "No Such Family", "Sans"};
    for (const char* family : families)
        for (bool bold : {true, false}) {
            const auto want = matched(family, bold);
            const auto got = findFont(family, bold);
            ASSERT_EQ(got.has_value(), want.has_value()) << family << (bold ? " bold" : " regular");
            if (!want) continue;
            EXPECT_EQ(got->path, want->path) << family << (bold ? " bold" : " regular");
            EXPECT_EQ(got->index, want->index) << family << (bold ? " bold" : " regular");
        }
    EXPECT_TRUE(findFont("Berenika", false).has_value());  // the game's face is installed here
}

TEST(TtfFonts, EveryLanguageIsDrawnByAFaceThatHasItsLetters) {
    TtfFonts fonts(2);
    ASSERT_TRUE(fonts.hasMainFace());
    EXPECT_TRUE(fonts.shaping());
    const struct {
        const char* text;
        const char* face;  // part of the file name of the face the letters come from
    } cases[] = {
        {"Complete level 7 to unlock !", "Berenika"},
        {"Polski Türkçe Português Español", "Berenika"},
        {"ελληνικά", "NotoSerif"},  // Greek, though the main face has a few Greek letters
        {"русский Игрок", "NotoSerif"},
        {"العربية", "Arabic"},
        {"日本語 レベル", "CJK"},
        {"简体中文 繁體中文", "CJK"},
        {"한국어", "CJK"},
        {"ไทย", "Thai"},
    };
    TTF_Init();
    for (const auto& c : cases) {
        const std::vector<std::string> faces = fonts.facesFor(c.text);
        std::vector<text::CodePoint> cps;
        text::decodeUtf8(c.text, cps);
        ASSERT_EQ(faces.size(), cps.size()) << c.text;
        for (size_t i = 0; i < cps.size(); ++i) {
            ASSERT_FALSE(faces[i].empty()) << c.text << ": U+" << std::hex << uint32_t(cps[i].cp) << " has no face";
            if (cps[i].cp != ' ') {
                EXPECT_NE(faces[i].find(c.face), std::string::npos) << c.text << ": " << faces[i];
            }
            // asked of the face itself: it has the glyph, so no box is drawn
            TTF_Font* f = TTF_OpenFont(faces[i].c_str(), 16);
            ASSERT_NE(f, nullptr) << faces[i];
            EXPECT_TRUE(TTF_GlyphIsProvided32(f, Uint32(cps[i].cp))) << c.text << " U+" << std::hex << uint32_t(cps[i].cp);
            TTF_CloseFont(f);
        }
    }
    TTF_Quit();
}

TEST(TtfFonts, ACharacterNoFaceHasIsLeftOut) {
    TtfFonts fonts(2);
    EXPECT_EQ(fonts.facesFor("A\U0010FFFD")[1], "");
    EXPECT_EQ(fonts.measure("A\U0010FFFDB", 20, 0).x, fonts.measure("AB", 20, 0).x);
    EXPECT_EQ(fonts.measure("A\xff\xfe" "B", 20, 0).x, fonts.measure("AB", 20, 0).x);  // broken UTF-8
}

TEST(TtfFonts, MeasureGrowsWithTheTextAndIsTheSizeDrawn) {
    TtfFonts fonts(2);
    float last = 0;
    for (const char* s : {"K", "Kn", "Kni", "Knig", "Knight", "Knight moves"}) {
        const float w = fonts.measure(s, 20, 0).x;
        EXPECT_GT(w, last) << s;
        last = w;
    }
    for (const char* s : {"Zelmor", "ελληνικά", "العربية 120 نقاط", "日本語", "한국어", "Mixed 日本 text"}) {
        for (float scale : {1.f, 2.f, 3.f}) {
            fonts.setPixelScale(scale);
            const Vec2 m = fonts.measure(s, 24, 0);
            SDL_Surface* pic = fonts.rasterize(s, 24, 0, Align::Center, scale);
            ASSERT_NE(pic, nullptr) << s;
            EXPECT_NEAR(pic->w, m.x * scale, 0.5) << s << " at " << scale;
            EXPECT_NEAR(pic->h, m.y * scale, 0.5) << s << " at " << scale;
            SDL_FreeSurface(pic);
        }
    }
}

TEST(TtfFonts, BoxedTextWrapsInsideItsBox) {
    TtfFonts fonts(2);
    const std::string sentence = "Are you sure to delete this player? It cannot be undone.";
    const Vec2 line = fonts.measure("Are", 16, 0);
    const Vec2 boxed = fonts.measure(sentence, 16, 120);
    EXPECT_EQ(boxed.x, 120);  // as wide as its box, so alignment has room to act
    EXPECT_GT(boxed.y, 2.5f * line.y);
    // a word longer than the box is cut rather than spilling out
    const Vec2 word = fonts.measure("Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 16, 40);
    EXPECT_GT(word.y, 3 * line.y);
    // ideographs wrap without spaces
    EXPECT_GT(fonts.measure("日本語日本語日本語日本語日本語日本語", 16, 60).y, 2.5f * fonts.measure("日本語", 16, 0).y);
    for (Align a : {Align::Left, Align::Center, Align::Right}) {
        SDL_Surface* pic = fonts.rasterize(sentence, 16, 120, a, 2);
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(pic->w, 240);
        SDL_FreeSurface(pic);
    }
    EXPECT_EQ(fonts.rasterize("   ", 16, 0, Align::Left, 2), nullptr);  // nothing to draw
    EXPECT_GT(fonts.measure("", 16, 0).y, 0);  // an empty text still has a line's height
}

// Runs and their order, with a stand-in chain: face 1 draws Arabic, face 0 the rest; both have
// spaces and signs.
std::vector<std::string> visual(const std::string& s) {
    std::vector<text::CodePoint> cps;
    std::vector<text::Run> runs;
    std::vector<size_t> order;
    text::decodeUtf8(s, cps);
    auto faceFor = [](char32_t, text::Script script, int preferred) {
        if (script == text::Script::Common && preferred >= 0) return preferred;
        return script == text::Script::Arabic ? 1 : 0;
    };
    text::splitRuns(cps, faceFor, runs);
    std::vector<uint8_t> levels;
    text::bidiLevels(cps, text::Direction::Auto, levels);
    text::splitByLevel(cps, levels, runs);
    text::visualOrder(runs, order);
    std::vector<std::string> out;
    for (size_t i : order) out.push_back(s.substr(runs[i].begin, runs[i].end - runs[i].begin));
    return out;
}

TEST(TextRuns, MixedDirectionsAreSetInReadingOrder) {
    using V = std::vector<std::string>;
    // Arabic reads from the right: the first word ends up rightmost, a number keeps its digits
    // in order and one space on each side
    EXPECT_EQ(visual("العربية 120 نقاط"), (V{"نقاط", " ", "120", "العربية "}));
    EXPECT_EQ(visual("5 نقاط"), (V{"نقاط", " ", "5"}));  // a number first does not make it left to right
    EXPECT_EQ(visual("Level 5"), (V{"Level 5"}));
    EXPECT_EQ(visual("Zelmor: العربية!"), (V{"Zelmor: ", "العربية", "!"}));  // the sentence's own stop
    EXPECT_EQ(visual("نقاط 120."), (V{".", "120", "نقاط "}));
    // the game's own Arabic: the level's number between its words, the stop at the far left
    EXPECT_EQ(visual("أكمل المستوى 7 لفتحه!"), (V{"لفتحه!", " ", "7", "أكمل المستوى "}));
    EXPECT_EQ(visual("هل أعجبتك Zelmor؟"), (V{"؟", "Zelmor", "هل أعجبتك "}));
    // an Arabic name in an English line reads from the right, the line from the left
    EXPECT_EQ(visual("Player محمد 12"), (V{"Player ", "12", "محمد "}));
    // the brackets stay right to left around the number (the shaper mirrors them), so it reads
    // "(5)" at the line's right end
    EXPECT_EQ(visual("(5) نقاط"), (V{"نقاط", ") ", "5", "("}));
    // a number sign reads before its number, so it stands at the number's right
    EXPECT_EQ(visual("[لاعب #2]"), (V{"]", "2", "لاعب #", "["}));
}

// Where lines may end: after spaces, between ideographs, never before a closing stop nor
// inside a number.
std::vector<std::string> pieces(const std::string& s, const std::string& lang) {
    std::vector<size_t> at;
    text::lineBreaks(s, lang, at);
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t b : at) {
        out.push_back(s.substr(from, b - from));
        from = b;
    }
    out.push_back(s.substr(from));
    return out;
}

TEST(LineBreaks, FollowTheLanguagesRules) {
    using V = std::vector<std::string>;
    EXPECT_EQ(pieces("Level 12, 1.680.000 points!", "en"), (V{"Level ", "12, ", "1.680.000 ", "points!"}));
    EXPECT_EQ(pieces("新記録！", "ja"), (V{"新", "記", "録！"}));
    EXPECT_EQ(pieces("「L」の形", "ja"), (V{"「L」", "の", "形"}));
    EXPECT_EQ(pieces("游戏结束。好", "zh-Hans"), (V{"游", "戏", "结", "束。", "好"}));
    EXPECT_EQ(pieces("하얀 칸을 모두 칠하세요!", "ko"), (V{"하얀 ", "칸을 ", "모두 ", "칠하세요!"}));
    EXPECT_EQ(pieces("", "ja"), V{""});
}

}  // namespace
