// The fifteen translated languages against the English table: every file translates the
// English it says it does, every language has its own text wherever it should, and the texts
// the game keeps in English or without the store's name stay that way.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/i18n/lenguas.hpp"
#include "game/i18n/textos.hpp"

namespace {

using zelmor::Textos;

const std::set<std::string> kCanonicas = {"es", "fr", "de", "it", "pt", "nl", "pl", "el",
                                          "tr", "ru", "ja", "zh-Hans", "zh-Hant", "ko", "ar"};

// Texts that no language translates: the language names (each written in its own language) and
// "Failed"; Spanish also keeps "Share".
bool sinTextoPropio(const std::string& lengua, int clave) {
    return clave == 26 || (clave >= 45 && clave <= 60) || clave == 76 || (lengua == "es" && clave == 114);
}

// Words that are the same in the language as in English, looked at one by one.
const std::set<std::pair<std::string, int>> kIgualQueEnIngles = {
    {"es", 21}, {"it", 21},                                    // "No"
    {"es", 84}, {"fr", 84}, {"it", 84}, {"pt", 84}, {"nl", 84},  // "Pro"
    {"fr", 83}, {"nl", 83},                                    // "Expert"
    {"nl", 79},                                                // "Beginner"
    {"de", 17},                                                // "Name"
    {"pl", 3}, {"pl", 14},                                     // "Ranking"
};

Textos ingles(const std::string& tienda) {
    Textos t;
    zelmor::llenarIngles(t, tienda);
    return t;
}

TEST(Lenguas, EveryFileTranslatesTheEnglishOfItsNumbers) {
    const Textos en = ingles("%s");  // the store's name as the files write it
    std::set<std::string> vistas;
    for (const zelmor::LenguaTraducida& l : zelmor::lenguasTraducidas()) {
        EXPECT_TRUE(kCanonicas.count(l.codigo)) << l.codigo << " is not a language the game offers";
        EXPECT_TRUE(vistas.insert(l.codigo).second) << l.codigo << " twice";
        for (const zelmor::TextoTraducido& t : l.textos) {
            EXPECT_FALSE(en.numero(t.clave).empty()) << l.codigo << ": " << t.clave << " has no English text";
            EXPECT_EQ(std::string(t.ingles), en.numero(t.clave)) << l.codigo << ": " << t.clave << " was translated from another English";
        }
    }
    EXPECT_EQ(vistas, kCanonicas);
}

TEST(Lenguas, EachLanguageHasItsOwnTextWhereverItShould) {
    const Textos en = ingles("Google Play Store");
    for (const std::string& lengua : kCanonicas) {
        Textos t;
        EXPECT_EQ(zelmor::vocabulario(t, lengua, "Google Play Store"), lengua);
        for (int clave = 1; clave <= Textos::kSize; ++clave) {
            if (en.numero(clave).empty()) {
                EXPECT_EQ(t.numero(clave), "") << lengua << ": " << clave;
                continue;
            }
            const bool igual = t.numero(clave) == en.numero(clave);
            if (sinTextoPropio(lengua, clave))
                EXPECT_TRUE(igual) << lengua << ": " << clave << " should stay \"" << en.numero(clave) << "\"";
            else
                EXPECT_EQ(igual, kIgualQueEnIngles.count({lengua, clave}) > 0)
                    << lengua << ": " << clave << " reads \"" << t.numero(clave) << "\"";
        }
    }
}

TEST(Lenguas, TheThanksNameTheStoreButInJapaneseKoreanAndArabic) {
    for (const char* tienda : {"App Store", "Google Play Store", "Amazon Appstore"}) {
        for (const std::string& lengua : kCanonicas) {
            Textos t;
            zelmor::vocabulario(t, lengua, tienda);
            const bool sinTienda = lengua == "ja" || lengua == "ko" || lengua == "ar";
            EXPECT_EQ(t[zelmor::Texto::RateReward].find(tienda) != std::string::npos, !sinTienda) << lengua << ": " << t[zelmor::Texto::RateReward];
            EXPECT_EQ(t[zelmor::Texto::RateReward].find("%s"), std::string::npos) << lengua;
        }
    }
}

TEST(Lenguas, TheSharedMessageJoinsItsPiecesWithNumbers) {
    // "I scored " N " points!": a number never touches a word of a language written with spaces
    for (const std::string& lengua : kCanonicas) {
        Textos t;
        zelmor::vocabulario(t, lengua, "App Store");
        const bool conEspacios = lengua != "ja" && lengua != "ko";
        for (const auto& [antes, despues] : {std::pair{zelmor::Texto::IScored, zelmor::Texto::Points}, std::pair{zelmor::Texto::ICompletedBiggest, zelmor::Texto::Seconds}}) {
            const std::string frase = t[antes] + "1200" + t[despues];
            if (conEspacios) {
                EXPECT_NE(frase.find(" 1200 "), std::string::npos) << lengua << ": " << frase;
            }
            EXPECT_EQ(frase.find("  "), std::string::npos) << lengua << ": " << frase;
        }
    }
}

}  // namespace
