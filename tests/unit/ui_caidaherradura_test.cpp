// The falling horseshoe: a push that fades and a fall that grows, three copies trailing the
// lead by one, two and three steps, two clinks at the landing and the end on the 26th step.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/rules/marcador.hpp"
#include "game/ui/caidaherradura.hpp"
#include "juego_de_prueba.hpp"

namespace {

using zelmor::CaidaHerradura;

struct Caida : ::testing::Test, zelmor::prueba::JuegoDePrueba {
    std::array<eng::Node*, 4> imagenes() {
        auto& m = *juego.marcador;
        return {m.herradurafall, m.herradurafall2, m.herradurafall3, m.herradurafall4};
    }
    long veces(const std::string& f) { return std::count(audio.played.begin(), audio.played.end(), f); }
};

TEST_F(Caida, PushAndFallWithItsTrailThenTwoClinksAndItEnds) {
    CaidaHerradura c(motor, imagenes());
    audio.take();
    c.empezar(20, 35);
    EXPECT_EQ(veces("lanzamiento.mp3"), 1);
    const auto img = imagenes();
    c.paso();
    EXPECT_FLOAT_EQ(img[0]->x, 20 + 16);
    EXPECT_FLOAT_EQ(img[0]->y, 35 + 3);
    EXPECT_FLOAT_EQ(img[1]->x, 20);
    c.paso();  // the push has lost 0.22, the fall gained 2.3
    EXPECT_FLOAT_EQ(img[0]->x, 20 + 16 + 15.78f);
    EXPECT_FLOAT_EQ(img[0]->y, 35 + 3 + 5.3f);
    EXPECT_FLOAT_EQ(img[1]->x, 36);
    EXPECT_FLOAT_EQ(img[2]->x, 20);
    for (int paso = 3; paso <= 24; ++paso) c.paso();
    EXPECT_EQ(veces("caidaherradura.mp3"), 0);
    EXPECT_TRUE(c.cayendo());
    c.paso();  // the 25th: it lands
    EXPECT_EQ(veces("caidaherradura.mp3"), 1);
    EXPECT_TRUE(img[0]->visible);
    c.paso();  // the 26th: the second clink, and the end
    EXPECT_EQ(veces("caidaherradura.mp3"), 2);
    EXPECT_FALSE(c.cayendo());
    for (auto* n : img) EXPECT_FALSE(n->visible);
}

TEST_F(Caida, ANewChargeStartsTheFallAgainFromTheBar) {
    CaidaHerradura c(motor, imagenes());
    c.empezar(20, 35);
    avanzar(300);
    const auto img = imagenes();
    EXPECT_GT(img[0]->y, 60);
    c.empezar(20, 35);
    EXPECT_FLOAT_EQ(img[0]->x, 20);
    EXPECT_FLOAT_EQ(img[0]->y, 35);
    avanzar(1000);  // 30 ms a step: over by the 26th
    EXPECT_FALSE(c.cayendo());
    EXPECT_EQ(veces("caidaherradura.mp3"), 2);
}

}  // namespace
