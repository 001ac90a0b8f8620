// The blacksmith's arithmetic: intervals by mean level, what a span of the clock makes, the
// countdown text, the count-up steps and the try-again offer.
#include <gtest/gtest.h>

#include "game/core/herrero.hpp"

namespace {

using zelmor::ReglasHerrero;

TEST(Herrero, IntervalGrowsWithTheMeanLevelBetweenTheShortestAndTheLongest) {
    const std::pair<double, int> casos[] = {{6, 900}, {8, 900}, {9, 1200}, {26.0 / 3, 1099}, {12, 1800},
                                            {1, 900}};  // a mean below 6 counts as 6
    for (auto [medio, segundos] : casos) EXPECT_EQ(zelmor::tiempoParaVida(medio, {}), segundos) << medio;
}

TEST(Herrero, DamagedSettingsCountAsMissing) {
    // each of these once divided by zero or made an interval of no length
    const ReglasHerrero malas[] = {{5, 0, 900, 1800, 3}, {5, -2, 900, 1800, 3}, {5, 5, 0, 0, 3}, {5, 5, -5, -1, 3},
                                   {5, 5, 900, 1800, 0}};
    for (const auto& r : malas) {
        const auto h = zelmor::herrar(1, 1000, 1000 + 950, 6, r);
        EXPECT_EQ(h.tiempoparavida, 900);
        EXPECT_EQ(h.vidas, 2);
        EXPECT_EQ(h.resto, 850);  // this second still counts from the old reference
    }
}

TEST(Herrero, TimeGoneMakesWholeHorseshoesUpToTheCapAndDropsTheRest) {
    struct Caso {
        int vidas;
        long long transcurrido;
        int vidasDespues;
        long long resto;
        bool guardar;
    } casos[] = {
        {1, 2000, 3, 0, true},      // two made, the 200 s beyond dropped
        {0, 899, 0, 1, false},      // one second short
        {0, 900, 1, 900, true},     // one made: a full interval starts from now
        {2, 100000, 3, 0, true},    // never past the cap
        {53, 100000, 53, 0, false}, // above the cap no clock runs
        {0, -600, 0, 600, false},   // a clock 600 s back: the wait until it passes the reference
        {0, -900, 0, 900, false},
        {0, -901, 0, 900, true},    // more than one interval ahead: the reference comes back to now
        {0, -86400 * 3, 0, 900, true},
    };
    const long long ahora = 1767225600;
    for (const auto& c : casos) {
        const auto h = zelmor::herrar(c.vidas, ahora - c.transcurrido, ahora, 6, {});
        EXPECT_EQ(h.vidas, c.vidasDespues) << c.transcurrido;
        EXPECT_EQ(h.resto, c.resto) << c.transcurrido;
        EXPECT_EQ(h.guardar, c.guardar) << c.transcurrido;
        if (c.guardar) {
            EXPECT_EQ(h.fechaultimavida, ahora) << c.transcurrido;
        }
    }
}

TEST(Herrero, SpansAndMeansWithTheDefaults) {
    // 5 minutes a level above the horseshoe level 5, within 900..1800 s
    struct Caso {
        int vidas;
        long long transcurrido;
        double nivelmedio;
        int intervalo, vidasDespues;
        long long resto;
    } casos[] = {{1, 0, 1, 900, 1, 900},       {1, 899, 1, 900, 1, 1},        {1, 900, 1, 900, 2, 900},
                 {0, 5000, 1, 900, 3, 0},      {2, 100, 8, 900, 2, 800},      {2, 100, 9.5, 1350, 2, 1250},
                 {2, 100, 30, 1800, 2, 1700}};
    for (const auto& c : casos) {
        const auto h = zelmor::herrar(c.vidas, 1000, 1000 + c.transcurrido, c.nivelmedio, {});
        EXPECT_EQ(h.tiempoparavida, c.intervalo) << c.transcurrido << " " << c.nivelmedio;
        EXPECT_EQ(h.vidas, c.vidasDespues) << c.transcurrido;
        EXPECT_EQ(h.resto, c.resto) << c.transcurrido;
    }
}

TEST(Herrero, ASetBackClockNeverCountsDownMoreThanOneInterval) {
    // a reference two days ahead: at most 900 s of waiting, then a horseshoe
    const long long ahora = 1767225600;
    auto h = zelmor::herrar(0, ahora + 2 * 86400, ahora, 6, {});
    long long t = ahora;
    while (h.vidas == 0 && t < ahora + 2000) h = zelmor::herrar(h.vidas, h.fechaultimavida, ++t, 6, {});
    EXPECT_EQ(h.vidas, 1);
    EXPECT_EQ(t, ahora + 900);
}

TEST(Herrero, CountdownText) {
    const std::pair<long long, const char*> casos[] = {
        {899, "14:59"}, {65, "1:05"}, {45, "45"}, {3605, "1:00:05"}, {600, "10:00"}, {0, "0"}};
    for (auto [s, texto] : casos) EXPECT_EQ(zelmor::textoCuentaAtras(s), texto) << s;
}

TEST(Herrero, CountUpSteps) {
    const auto p50 = zelmor::pasosConteo(50);
    EXPECT_EQ(p50.pasos, 10);
    EXPECT_EQ(p50.cada, 200);
    std::vector<long long> vistos;
    for (int k = 1; k < p50.pasos; ++k) vistos.push_back(zelmor::valorConteo(0, 50, p50.pasos, k));
    EXPECT_EQ(vistos, (std::vector<long long>{10, 15, 20, 25, 30, 35, 40, 45, 50}));
    const auto p500 = zelmor::pasosConteo(500);
    EXPECT_EQ(p500.pasos, 50);
    EXPECT_EQ(p500.cada, 40);
    EXPECT_EQ(zelmor::valorConteo(3, 500, 50, 1), 23);
    EXPECT_EQ(zelmor::valorConteo(3, 500, 50, 49), 503);
    EXPECT_EQ(zelmor::pasosConteo(5000).pasos, 50);
    EXPECT_EQ(zelmor::valorConteo(0, 7, 10, 9), 7);  // an uneven pack still ends on the new count
}

TEST(Herrero, UpdateGiftOnlyFromOneZeroOne) {
    EXPECT_EQ(zelmor::regaloDeActualizacion("1_0_1"), 100);
    for (const char* v : {"1_0", "115", "", "1_0_1 "}) EXPECT_EQ(zelmor::regaloDeActualizacion(v), 0) << v;
}

TEST(Herrero, TryAgainOffer) {
    struct Caso {
        bool reintentar, timeattack;
        int gastadas, umbral, nivel;
        bool ofrecido;
    } casos[] = {
        {true, false, 10, 9, 6, true},   // free edition
        {true, false, 10, 9, 5, false},  // below the level
        {true, false, 9, 9, 6, false},   // not yet experienced
        {false, false, 10, 9, 6, false}, // a new record lowered it
        {true, false, 9, 8, 6, true},    // deluxe threshold
        {true, true, 99, 8, 20, false},  // never in time attack
    };
    for (const auto& c : casos)
        EXPECT_EQ(zelmor::ofrecerReintento(c.reintentar, c.timeattack, c.gastadas, c.umbral, c.nivel, 6), c.ofrecido)
            << c.gastadas << " " << c.nivel;
}

}  // namespace
