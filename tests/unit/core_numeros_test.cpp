// The grouped whole-number text of points and best scores.
#include <gtest/gtest.h>

#include "game/core/numeros.hpp"
#include "game/core/reglas.hpp"

namespace {

TEST(Presentarnumero, GroupsTheLastThreeAndTheLastSixDigitsOnly) {
    const std::pair<long long, const char*> casos[] = {
        {0, "0"},           {999, "999"},          {1000, "1.000"},
        {45000, "45.000"},  {999999, "999.999"},   {1680000, "1.680.000"},
        {1234567890, "1234.567.890"},  // the first group is never split
        {-1234, "-1.234"},
    };
    for (auto [valor, texto] : casos) EXPECT_EQ(zelmor::presentarnumero(valor), texto) << valor;
}

TEST(Presentarnumero, FractionsGoDownToWholeUnitsAndTextsStayTexts) {
    EXPECT_EQ(zelmor::presentarnumero(12.9), "12");
    EXPECT_EQ(zelmor::presentarnumero(45000.99), "45.000");
    EXPECT_EQ(zelmor::presentarnumero(""), "");
    EXPECT_EQ(zelmor::presentarnumero("1680000"), "1.680.000");
    EXPECT_EQ(zelmor::presentarnumero("12a"), "12a");
}

// The seconds left on a completed board are counted in whole tenths, so the points shown are
// exact: 12.7 s on level 8 is 7 tenths at 10 points and 12 seconds at 800.
TEST(Presentarnumero, TheBonusOfTwelvePointSevenSecondsShowsItsExactPoints) {
    long long puntos = 0;
    for (int d = zelmor::decimasRestantes(45, 45000 - 12700); d > 0;) {
        const zelmor::PasoBonus p = zelmor::pasoBonus(d, 8, false);
        puntos += p.puntos;
        d = p.decimas;
    }
    EXPECT_EQ(zelmor::presentarnumero(puntos), "9.670");
}

}  // namespace
