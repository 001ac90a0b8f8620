// The run after a game over: its scoreboard and status bar are there at full opacity. The old
// run's fade of both and the timer that hands them back end in the same frame.
#include <gtest/gtest.h>

#include "tests/unit/juego_de_prueba.hpp"

namespace zelmor {
namespace {

TEST(OtraPartida, HasItsScoreboardAndStatusBarAtFullOpacity) {
    prueba::JuegoDePrueba j;
    j.avanzar(300);
    j->play();
    j.avanzar(2100);  // the rule card of the run's first level, closed at once
    j.tap(275, 143);
    j.avanzar(46900);
    ASSERT_EQ(j->fasejuego, kTiempoAgotado);
    j.avanzar(1100);
    j.tap(160, 240);  // no record: a new run follows
    j.avanzar(2000);  // and its scoreboard has faded in
    ASSERT_EQ(j->fasejuego, kJugando);
    for (eng::Node* capa : {j->gmarcadores, j->gstatusbar}) {
        EXPECT_TRUE(capa->effectivelyVisible()) << capa->name;
        EXPECT_FLOAT_EQ(capa->alpha, 1) << capa->name;
    }
}

}  // namespace
}  // namespace zelmor
