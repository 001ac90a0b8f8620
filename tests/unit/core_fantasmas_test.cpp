// The ghosts' records and the rule that decides how many are in play.
#include <gtest/gtest.h>

#include "game/core/fantasmas.hpp"
#include "game/i18n/textos.hpp"

namespace zelmor {
namespace {

// The count aimed at is the ghosts beaten plus two when decided at once, and plus one otherwise,
// up to 8 and never below the count before. With five beaten that is 7 or 6. Decided at once means
// the first charged run, an early version's file or zerarranking.
TEST(CoreFantasmas, DecideTheCountFromTheSelectedPlayersBest) {
    struct Caso {
        const char* que;
        long long mejor;
        int herradurasgastadas;
        bool versionantigua, zerarranking;
        int antes;
        // despues is the count stored in the record and devuelto the one returned for use now.
        // They differ when a rise has to wait: 400000 points after three horseshoes stores 6 but
        // still returns 4.
        int despues, devuelto;
    };
    const Caso casos[] = {
        {"2 beaten, first charged run", 50000, 1, false, false, 4, 4, 4},
        {"5 beaten, first charged run", 400000, 1, false, false, 4, 7, 7},
        {"5 beaten otherwise: shown from the next rebuild", 400000, 3, false, false, 4, 6, 4},
        {"a score equal to ghost 5's does not beat it", 380000, 3, false, false, 4, 5, 4},
        {"all beaten, first charged run", 2000000, 1, false, false, 4, 8, 8},
        {"all beaten otherwise", 2000000, 3, false, false, 7, 8, 7},
        {"an early version's file applies at once", 400000, 9, true, false, 4, 7, 7},
        {"no local player with points applies at once", 0, 0, false, true, 4, 4, 4},
        {"the count never falls", 0, 3, false, false, 6, 6, 6},
        {"nor at once", 30000, 1, false, false, 6, 6, 6},
        {"beaten below the count changes nothing", 100000, 5, false, false, 5, 5, 5},
    };
    for (const Caso& c : casos) {
        DatosGuardados d;
        // Slot 2 rather than 1, so the score has to be looked up through the selection.
        d.jugadorseleccionado = 2;
        d.jugadores[2].bestscore = c.mejor;
        d.herradurasgastadas = c.herradurasgastadas;
        d.versionantigua = c.versionantigua;
        d.zerarranking = c.zerarranking;
        d.nfantasmas = c.antes;
        EXPECT_EQ(decideFantasmas(d), c.devuelto) << c.que;
        EXPECT_EQ(d.nfantasmas, c.despues) << c.que;
        // Only the cases decided at once are held to this: whichever reason applied, zerarranking
        // must be off afterwards.
        EXPECT_FALSE(d.zerarranking && (c.herradurasgastadas == 1 || c.versionantigua || c.zerarranking)) << c.que;
    }
}

TEST(CoreFantasmas, ZerarrankingIsClearedOnlyWhenTheCountIsDecidedAfresh) {
    DatosGuardados d;
    d.zerarranking = true;
    // Not the first charged run, so zerarranking itself is the reason for deciding at once, and it
    // is used up by doing so.
    d.herradurasgastadas = 4;
    decideFantasmas(d);
    EXPECT_FALSE(d.zerarranking);
}

TEST(CoreFantasmas, CreaFantasmasFillsTheFirstNAndEmptiesTheRest) {
    Textos textos;
    llenarIngles(textos, "Google Play Store");
    DatosGuardados d;
    d.jugadores[1].nombre = "Ana";
    creaFantasmas(d, 8, textos);
    // The second, smaller call has to clear ghosts 6 to 8, which the first one filled. Starting
    // with 5 would not show that.
    creaFantasmas(d, 5, textos);
    for (int k = 1; k <= 8; ++k) {
        // Ghosts follow the eight local players: ghost k is in slot 8 + k, so slots 9 to 16. An
        // emptied slot keeps its id.
        const Jugador& j = d.jugadores[size_t(8 + k)];
        EXPECT_EQ(j.id, 8 + k);
        if (k <= 5) {
            EXPECT_EQ(j.nombre, textos[tituloClase(k)]);
            EXPECT_EQ(j.bestscore, kTablaFantasmas[size_t(k)].puntos);
            EXPECT_EQ(j.bestlevel, kTablaFantasmas[size_t(k)].nivel);
            EXPECT_EQ(j.besttime, kTablaFantasmas[size_t(k)].tiempo);
        } else {
            EXPECT_EQ(j.nombre, "") << k;
            EXPECT_EQ(j.bestscore, 0) << k;
            EXPECT_EQ(j.bestlevel, 0) << k;
            EXPECT_EQ(j.besttime, 0) << k;
        }
    }
    EXPECT_EQ(d.jugadores[9].nombre, "Rookie");
    EXPECT_EQ(d.jugadores[16].id, 16);
    EXPECT_EQ(d.jugadores[1].nombre, "Ana");  // the local players are not touched
}

TEST(CoreFantasmas, ALanguageChangeRenamesTheGhostsInPlayOnly) {
    Textos textos;
    llenarIngles(textos, "Google Play Store");
    DatosGuardados d;
    creaFantasmas(d, 4, textos);
    // Changed after the ghosts are made, so slot 9 holds the old name until traducirFantasmas
    // runs.
    textos.set(78, "Novato");
    textos.set(85, "Maestro");
    traducirFantasmas(d, textos);
    EXPECT_EQ(d.jugadores[9].nombre, "Novato");
    // With four ghosts in play, slot 16 is an empty one, and renaming must not give it a title.
    EXPECT_EQ(d.jugadores[16].nombre, "");
    EXPECT_EQ(d.jugadores[16].bestscore, 0);
}

}  // namespace
}  // namespace zelmor
