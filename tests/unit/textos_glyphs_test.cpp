// Every text of the game is drawn by a face that has each of its letters: no language, and no
// name a player may type in the scripts we offer, ever shows a missing-glyph box.
#include <gtest/gtest.h>

#include "engine/sdl/text_runs.hpp"
#include "engine/sdl/ttf_fonts.hpp"
#include "game/i18n/textos.hpp"

namespace {

void expectEveryLetterDrawn(eng::TtfFonts& fonts, const std::string& text) {
    const std::vector<std::string> faces = fonts.facesFor(text);
    std::vector<eng::text::CodePoint> cps;
    eng::text::decodeUtf8(text, cps);
    ASSERT_EQ(faces.size(), cps.size()) << text;
    for (size_t i = 0; i < cps.size(); ++i)
        EXPECT_FALSE(faces[i].empty()) << "\"" << text << "\": U+" << std::hex << uint32_t(cps[i].cp) << " has no face";
}

TEST(TextosGlyphs, EveryVocabularyTextHasItsLetters) {
    eng::TtfFonts fonts(2);
    ASSERT_TRUE(fonts.hasMainFace());
    for (const char* lengua : {"en", "es", "fr", "de", "it", "pt", "nl", "pl", "el", "tr", "ru", "ja", "zh-Hans",
                               "zh-Hant", "ko", "ar"}) {
        fonts.setLanguage(lengua);
        for (const char* tienda : {"App Store", "Google Play Store", "Amazon Appstore"}) {
            zelmor::Textos textos;
            zelmor::vocabulario(textos, lengua, tienda);
            for (int i = 1; i <= zelmor::Textos::kSize; ++i) expectEveryLetterDrawn(fonts, textos.numero(i));
        }
    }
}

TEST(TextosGlyphs, NamesInTheScriptsPlayersTypeHaveTheirLetters) {
    eng::TtfFonts fonts(2);
    for (const char* nombre : {"Rook", "Åsa Øberg", "Çağrı", "Żółw", "Αλέξανδρος", "Владимир", "محمد", "さくら", "王小明",
                               "김민준", "สมชาย", "0123456789", "#12", "[Player #4]", "1.680.000", "59.99"})
        expectEveryLetterDrawn(fonts, nombre);
}

}  // namespace
