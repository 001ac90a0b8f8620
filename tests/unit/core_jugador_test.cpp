// The class table behind a player's rank title, and the cleaning of a typed name.
#include <gtest/gtest.h>

#include "game/core/datos.hpp"
#include "game/core/jugador.hpp"
#include "game/i18n/textos.hpp"

namespace zelmor {
namespace {

TEST(PlayersClase, BestLevelGivesClassTitleAndColour) {
    Textos textos;
    llenarIngles(textos, "Google Play Store");
    struct Caso {
        int level, clase;
        const char* nombre;
        ColorClase color;
    };
    const Caso casos[] = {
        {-2, 0, "Rookie", {252, 252, 252, 255}},  {3, 0, "Rookie", {252, 252, 252, 255}},
        {4, 1, "Rookie", {252, 252, 252, 255}},   {5, 2, "Beginner", {229, 212, 128, 255}},
        {6, 2, "Beginner", {229, 212, 128, 255}}, {8, 3, "Intermediate", {203, 111, 88, 255}},
        {9, 4, "Advanced", {34, 143, 99, 255}},   {11, 4, "Advanced", {34, 143, 99, 255}},
        {12, 5, "Senior", {44, 67, 158, 255}},    {19, 6, "Expert", {103, 59, 131, 255}},
        {20, 7, "Pro", {89, 13, 38, 255}},        {24, 7, "Pro", {89, 13, 38, 255}},
        {25, 8, "Master", {20, 18, 22, 255}},     {400, 8, "Master", {20, 18, 22, 255}},
    };
    for (const Caso& c : casos) {
        const Estatus s = getStatus(c.level, 123456, textos);
        EXPECT_EQ(s.clase, c.clase) << "level " << c.level;
        EXPECT_EQ(s.nombre, c.nombre) << "level " << c.level;
        EXPECT_EQ(s.color, c.color) << "level " << c.level;
    }
}

TEST(PlayersClase, TitleFollowsTheVocabularyInForce) {
    Textos textos;
    textos.set(85, "Maestro");
    EXPECT_EQ(getStatus(30, 0, textos).nombre, "Maestro");
}

TEST(PlayersClase, NewPlayerIsAClassZeroRookie) {
    Textos textos;
    llenarIngles(textos, "Google Play Store");
    const Jugador j = newPlayer(3, "Ana", textos);
    EXPECT_EQ(j.id, 3);
    EXPECT_EQ(j.nombre, "Ana");
    EXPECT_EQ(j.bestlevel, 1);
    EXPECT_EQ(j.bestscore, 0);
    EXPECT_EQ(j.besttime, 59.99);
    EXPECT_EQ(j.logros, "000000000000");
    EXPECT_EQ(j.avatar, "");
    EXPECT_EQ(j.status, "Rookie");
    EXPECT_EQ(j.clase, 0);
    EXPECT_EQ(j.color, (ColorClase{252, 252, 252, 255}));
}

TEST(PlayersNombre, TypedNameIsMadeSafeForTheFile) {
    struct Caso {
        const char* escrito;
        const char* guardado;
    };
    const Caso casos[] = {
        {"Ana", "Ana"},
        {"Bartholomew the Great", "Bartholomew "},  // 12 bytes
        {"a|b=c", "abc"},                           // the file's separators
        {"Ana\nMaria\r\t", "AnaMaria"},             // line breaks and controls
        {"x\x7f\xc2\x85y\xe2\x80\xa8z", "xyz"},     // DEL, C1 NEL, line separator
        {"ÑÑÑÑÑÑÑ", "ÑÑÑÑÑÑ"},                      // 14 bytes: cut between characters
        {"abcdefghijkÑ", "abcdefghijk"},            // the Ñ would straddle byte 12
        {"馬馬馬馬馬", "馬馬馬馬"},                 // 3-byte characters: 12 exactly
        {"🐴🐴🐴🐴", "🐴🐴🐴"},                     // 4-byte characters
        {"\xff\xfe" "Ana\xc3", "Ana"},              // bytes that are not UTF-8 are dropped
        {"\xc0\xaf" "b\xed\xa0\x80" "c", "bc"},     // overlong form, surrogate
        {"\x80\x80q", "q"},                         // stray continuation bytes
    };
    for (const Caso& c : casos) EXPECT_EQ(limpiarNombre(c.escrito), c.guardado) << c.escrito;
}

}  // namespace
}  // namespace zelmor
