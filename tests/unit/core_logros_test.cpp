// Which achievements a player's bests earn, and the flag strings that keep them.
#include <gtest/gtest.h>

#include "game/core/logros.hpp"

namespace zelmor {
namespace {

using L = std::vector<int>;

// Exact list comparison makes the order part of the contract: medals 10 to 12 first, then times
// from 9 down to 4, then points from 3 down to 1. Holding the medal of the place itself stops the
// medals below it as well: place 2 holding 11 earns nothing although 12 is free, while place 1
// holding 11 still earns 10 and 12.
TEST(CoreLogros, ConditionsInTheirOrder) {
    struct Caso {
        const char* que;
        const char* logros;
        // 0 stands for no place; only 1, 2 and 3 bring medals.
        int posicion;
        long long puntos;
        // The time limits are inclusive, and 59.99 counts as no best time yet, so the rows about
        // points or medals use it to keep time out of the result.
        double tiempo;
        L esperado;
    };
    const Caso casos[] = {
        {"times 9 to 4", "000000000000", 0, 0, 14.99, {9, 8, 7, 6, 5, 4}},
        {"no best time yet", "000000000000", 0, 0, 59.99, {}},
        {"25.00 earns 6 but not 5", "000000000000", 0, 0, 25.00, {9, 8, 7, 6}},
        {"20.00 earns 5", "000000000000", 0, 0, 20.00, {9, 8, 7, 6, 5}},
        {"15.00 earns 4", "000000000000", 0, 0, 15.00, {9, 8, 7, 6, 5, 4}},
        {"40.01 earns nothing", "000000000000", 0, 0, 40.01, {}},
        {"690000 earns 3", "000000000000", 0, 690000, 59.99, {3}},
        {"689999 does not", "000000000000", 0, 689999, 59.99, {}},
        {"1680000 earns 3, 2, 1", "000000000000", 0, 1680000, 59.99, {3, 2, 1}},
        {"gold gives all three medals", "000000000000", 1, 0, 59.99, {10, 11, 12}},
        {"silver gives silver and bronze", "000000000000", 2, 0, 59.99, {11, 12}},
        {"bronze", "000000000000", 3, 0, 59.99, {12}},
        {"place 2 holding 12 gives 11", "000000000001", 2, 0, 59.99, {11}},
        {"place 2 holding 11 gives nothing", "000000000010", 2, 0, 59.99, {}},
        {"place 1 holding 10 gives nothing", "000000000100", 1, 0, 59.99, {}},
        {"place 1 holding 11 gives 10 and 12", "000000000010", 1, 0, 59.99, {10, 12}},
        {"place 4 and no place give no medal", "000000000000", 4, 0, 59.99, {}},
        {"no place", "000000000000", 0, 0, 59.99, {}},
        {"held ones are left out", "111111111100", 1, 2000000, 10, {}},
        {"all at once", "000000000000", 1, 2000000, 10, {10, 11, 12, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
    };
    for (const Caso& c : casos) EXPECT_EQ(consiguioLogros(c.logros, c.posicion, c.puntos, 1, c.tiempo), c.esperado) << c.que;
}

// Flags are read by position, counted from 1: a missing one is 0, anything but '1' is 0, and
// whatever follows the twelfth is dropped. In the last row the ones at 2, 4, 6, 8, 9 and 12 count,
// and the thirteenth character, also a '1', does not.
TEST(CoreLogros, DamagedFlagStringsReadAsTwelveFlagsSetOnlyWhereAOneStands) {
    struct Caso {
        const char* logros;
        int unos;
        const char* limpia;
    };
    const Caso casos[] = {
        {"000000000000", 0, "000000000000"},
        {"101000000001", 3, "101000000001"},
        {"", 0, "000000000000"},
        {"11", 2, "110000000000"},
        {"1111111111111111", 12, "111111111111"},
        {"x1?1 1\n11A011", 6, "010101011001"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(stringtotabla(c.logros).size(), 12u) << c.logros;
        EXPECT_EQ(contarunoscadena(c.logros), c.unos) << c.logros;
        EXPECT_EQ(contarunostabla(stringtotabla(c.logros)), c.unos) << c.logros;
        // Merging an empty list changes no flag, so the result shows the repaired string itself.
        EXPECT_EQ(sumarlogros(c.logros, {}), c.limpia) << c.logros;
    }
    // a short string does not earn what it cannot hold: position 12 of "1" is not held
    EXPECT_EQ(consiguioLogros("1", 3, 0, 1, 59.99), (L{12}));
}

TEST(CoreLogros, MergeSetsTheListedFlags) {
    // The list may come in any order; 4, 9 and 12 set the 4th, 9th and 12th characters.
    EXPECT_EQ(sumarlogros("000000000000", {9, 4, 12}), "000100001001");
    // Setting a held flag again leaves it at 1, and positions outside 1 to 12 are ignored.
    EXPECT_EQ(sumarlogros("100000000000", {1, 0, 13, -2}), "100000000000");
}

}  // namespace
}  // namespace zelmor
