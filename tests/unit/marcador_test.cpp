// The scoreboard's number format, the "Game over" pennant's drop and lift, and the two record
// strips, checked at the moments their animations promise.
#include <gtest/gtest.h>

#include "game/rules/marcador.hpp"
#include "game/core/shownumero.hpp"
#include "tests/unit/juego_de_prueba.hpp"

namespace zelmor {
namespace {

TEST(Shownumero, RoundsCarriesAndNeverShowsANegativeDecimalPart) {
    struct Caso {
        double x;
        int d;
        const char* texto;
    };
    const Caso casos[] = {
        {59.99, 2, "59.99"}, {3.05, 2, "3.05"},  {9.96, 1, "10.0"}, {45, 1, "45.0"},   {0, 2, "0"},
        {0, 1, "0"},         {2.999, 2, "3.00"}, {12.3, 1, "12.3"}, {7.04, 2, "7.04"}, {0.05, 2, "0.05"},
        {39.999, 1, "40.0"}, {-0.4, 1, "-1.0"},
    };
    for (const Caso& c : casos) EXPECT_EQ(shownumero(c.x, c.d), c.texto) << c.x << " with " << c.d;
}

struct Marcadores : ::testing::Test, prueba::JuegoDePrueba {
    Marcadores() : JuegoDePrueba({.arrancar = false}) {}
};

// Where a text is drawn, in content units: its left and right ends.
struct Tramo {
    float izquierda, derecha;
};
Tramo tramo(const eng::Node& t) {
    const eng::Affine w = t.worldTransform();
    return {w.apply({0, 0}).x, w.apply({t.contentSize().x, 0}).x};
}

// Measured with the game's own face: the clock with one decimal of a completed board at its
// full size ran into "Level 4" and the score ("Level 426.226.040"). Each text keeps to its own
// room of the band, whatever the level, the clock and the score.
TEST(MarcadorTextos, TheClockLevelAndPointsNeverRunIntoEachOther) {
    prueba::JuegoDePrueba j({.arrancar = false, .letrasDelSistema = true});
    Marcador& m = *j->marcador;
    struct Caso {
        const char* nivel;
        const char* tiempo;
        const char* puntos;
    };
    for (const Caso c : {Caso{"Level 4", "26.2", "26.040"}, Caso{"Level 4", "44.4", "38.400"},
                         Caso{"Level 40", "88.8", "1.680.000"}, Caso{"Level 1", "45", "0"}}) {
        SCOPED_TRACE(c.tiempo);
        m.nivel->text = c.nivel;
        m.tiempo->text = c.tiempo;
        m.puntos->text = c.puntos;
        const Tramo n = tramo(*m.nivel), t = tramo(*m.tiempo), p = tramo(*m.puntos);
        EXPECT_GE(n.izquierda, 0);
        EXPECT_LT(n.derecha + 4, t.izquierda);
        EXPECT_LT(t.derecha + 4, p.izquierda);
        EXPECT_LE(p.derecha, j->_W);
    }
    // whole seconds in play keep their full size
    m.tiempo->text = "45";
    EXPECT_NEAR(tramo(*m.tiempo).derecha - tramo(*m.tiempo).izquierda, m.tiempo->contentSize().x * 0.25f, 0.01);
}

TEST_F(Marcadores, PennantDropsWithABounceAndLiftsBackAboveTheScreen) {
    eng::Node& g = *juego.marcador->gbannergameover;
    ASSERT_FLOAT_EQ(g.y, -250);
    // Parked, even its point is above the screen; dropped, it stays on it.
    auto bajo = [&] {
        eng::Node& pico = *g.children().front();
        return pico.worldTransform().apply({0, pico.height}).y;
    };
    EXPECT_LT(bajo(), 0);

    juego.marcador->showgameover();
    EXPECT_FLOAT_EQ(g.alpha, 0.95f);
    hasta(167);
    EXPECT_FLOAT_EQ(g.y, -250);
    EXPECT_FALSE(sono("bandera.mp3"));
    hasta(200);
    EXPECT_TRUE(sono("bandera.mp3"));
    hasta(300);
    EXPECT_NEAR(g.y, 0, 0.01);
    EXPECT_NEAR(g.yScale, 1.01, 0.001);
    hasta(400);
    EXPECT_NEAR(g.y, 250, 0.01);
    EXPECT_NEAR(g.yScale, 1.02, 0.001);
    hasta(467);
    EXPECT_NEAR(g.y, 240, 0.01);
    hasta(500);
    EXPECT_NEAR(g.yScale, 1, 0.001);
    EXPECT_LT(bajo(), 480);
    EXPECT_GT(bajo(), 400);

    juego.marcador->hidegameover();  // at 500
    hasta(900);
    EXPECT_NEAR(g.alpha, 0.95 / 2, 0.01);
    hasta(1300);
    EXPECT_NEAR(g.alpha, 0, 0.001);
    hasta(1500);
    EXPECT_NEAR(g.y, 240, 0.01);
    hasta(1600);
    EXPECT_NEAR(g.y, -250, 0.01);
}

TEST_F(Marcadores, BothRecordStripsSlideInAndCanShareTheScreen) {
    Marcador& m = *juego.marcador;
    eng::Node& a1 = *juego.galerta;
    eng::Node& a2 = *juego.galerta2;
    ASSERT_FLOAT_EQ(a1.y, -50);
    ASSERT_FLOAT_EQ(a2.y, -50);
    EXPECT_EQ(m.mascaraalerta.texto->text, juego.textos[Texto::NewRecord]);
    EXPECT_EQ(m.mascaraalerta2.texto->text, juego.textos[Texto::NewRecord]);

    m.alertarecordtiempo(juego.textos[Texto::TimeRecord], 40, "52.31", 48);
    m.alertarecord(juego.textos[Texto::NewRecord], 40, {18, 80, 173, 220});
    EXPECT_TRUE(sono("4bells.mp3"));
    EXPECT_TRUE(sono("2bells.mp3"));
    EXPECT_FLOAT_EQ(m.mascaraalerta.texto->fontSize, 40);
    EXPECT_EQ(m.mascaraalerta2.recuadro->color.r, 166);
    EXPECT_EQ(m.mascaraalerta2.recuadro->color.a, 220);

    eng::Node& t2 = *m.mascaraalerta2.texto;
    hasta(200);
    EXPECT_NEAR(a1.y, 0, 0.01);
    EXPECT_NEAR(a2.y, 0, 0.01);
    hasta(1300);  // the title fades out...
    EXPECT_EQ(t2.text, juego.textos[Texto::TimeRecord]);
    EXPECT_NEAR(t2.alpha, 0.5, 0.01);
    hasta(1400);  // ...gives way to the time...
    EXPECT_EQ(t2.text, "52.31");
    EXPECT_FLOAT_EQ(t2.fontSize, 48);
    EXPECT_NEAR(t2.alpha, 0, 0.01);
    EXPECT_NEAR(a1.y, 0, 0.01);
    hasta(1500);  // ...which fades in
    EXPECT_NEAR(t2.alpha, 0.5, 0.01);
    hasta(1800);
    EXPECT_NEAR(a1.y, -25, 0.01);  // the first strip halfway up
    hasta(2200);
    EXPECT_NEAR(a1.y, -50, 0.01);
    EXPECT_NEAR(a2.y, 0, 0.01);
    hasta(3000);
    EXPECT_NEAR(a2.y, -25, 0.01);
    hasta(3400);
    EXPECT_NEAR(a2.y, -50, 0.01);
    EXPECT_NEAR(t2.alpha, 1, 0.001);
}

TEST_F(Marcadores, AStripCalledAgainStartsItsStayOver) {
    Marcador& m = *juego.marcador;
    m.alertarecord(juego.textos[Texto::NewRecord], 40, {18, 80, 173, 220});
    hasta(1300);
    m.alertarecord(juego.textos[Texto::TimeRecord], 40, {166, 50, 119, 220});
    hasta(2200);  // the first call would have it halfway up by now
    EXPECT_NEAR(juego.galerta->y, 0, 0.01);
    EXPECT_EQ(m.mascaraalerta.texto->text, juego.textos[Texto::TimeRecord]);
}

TEST_F(Marcadores, LanguageSwitchSizesThePennantAndTheLevelLabel) {
    Marcador& m = *juego.marcador;
    EXPECT_FLOAT_EQ(m.textogameover->fontSize, 48);
    m.traducir("de");
    EXPECT_FLOAT_EQ(m.textogameover->fontSize, 44);
    m.traducir("ja");
    EXPECT_FLOAT_EQ(m.textogameover->fontSize, 34);
    for (auto [idioma, size] : {std::pair{"en", 33.f}, {"ru", 23.f}, {"el", 23.f}, {"ja", 30.f}, {"ar", 28.f}}) {
        m.traducirinstrucciones(idioma);
        EXPECT_FLOAT_EQ(m.nivel->fontSize, size) << idioma;
    }
}

}  // namespace
}  // namespace zelmor
