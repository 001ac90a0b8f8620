// The sparkle field: stars flare inside their area, a star comes back only after twenty flares,
// a counted run stops by itself, and a removed field stops stepping.
#include "game/ui/sparkle.hpp"

#include <gtest/gtest.h>

#include "tests/unit/juego_de_prueba.hpp"

namespace zelmor {
namespace {

using prueba::JuegoDePrueba;

struct UiSparkle : ::testing::Test {
    JuegoDePrueba j;
    eng::Node& capa = eng::newGroup(*j->gfondonegro);
};

TEST_F(UiSparkle, StarsFlareInsideTheAreaOneAtATime) {
    Sparkle s(*j, capa, 100, 50, 200, 40, 12);
    ASSERT_EQ(s.sparkles.size(), 20u);
    for (eng::Node* e : s.sparkles) {
        EXPECT_EQ(e->alpha, 0);
        EXPECT_EQ(e->width, 12);
        EXPECT_EQ(e->image, "destello2.png");
    }
    s.animarindef();
    int flares = 0;
    for (int paso = 0; paso < 300; ++paso) {
        const int antes = s.contador;
        j.avanzar(Sparkle::kPaso);
        if (s.contador == antes) continue;
        ++flares;
        EXPECT_EQ(s.contador, antes % 20 + 1);  // 20 wraps back to 1
        const eng::Node& e = *s.sparkles[size_t(antes - 1)];
        // 5 % margins inside the area, in the field's own coordinates (centred)
        EXPECT_GE(e.x, -100 + 10);
        EXPECT_LE(e.x, -100 + 10 + 180);
        EXPECT_GE(e.y, -20 + 2);
        EXPECT_LE(e.y, -20 + 2 + 36);
    }
    // about one step in three flares
    EXPECT_GT(flares, 60);
    EXPECT_LT(flares, 140);
}

TEST_F(UiSparkle, CountedRunStopsAfterAHundredSteps) {
    Sparkle s(*j, capa, 0, 0, 50, 50, 10);
    s.animar();
    j.avanzar(100 * Sparkle::kPaso - 200);
    EXPECT_TRUE(s.animando());
    j.avanzar(400);
    EXPECT_FALSE(s.animando());
}

TEST_F(UiSparkle, RemovingTheGroupStopsTheSteps) {
    Sparkle s(*j, capa, 0, 0, 50, 50, 10);
    s.animarindef();
    j.avanzar(1000);
    capa.removeSelf();
    j.avanzar(1000);
    EXPECT_FALSE(s.animando());
}

TEST_F(UiSparkle, StoppedFieldLetsStarsInFlightFinish) {
    Sparkle s(*j, capa, 0, 0, 50, 50, 10);
    s.animarindef();
    while (s.contador == 1) j.avanzar(Sparkle::kPaso);  // the first flare has begun
    s.pararanimacion();
    const int contador = s.contador;
    j.avanzar(1000);
    EXPECT_EQ(s.contador, contador);
    EXPECT_EQ(s.sparkles[0]->alpha, 0);  // grew, turned and faded away all the same
    EXPECT_FLOAT_EQ(s.sparkles[0]->rotation, 180);
}

}  // namespace
}  // namespace zelmor
