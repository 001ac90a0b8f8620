// The gull switch through a run: off while a level is played, on again when the level ends,
// at game over (so the menu after a run has its sea and birds), and on Exit.
#include <gtest/gtest.h>

#include "game/ui/fondo.hpp"
#include "game/ui/pausa.hpp"
#include "tests/unit/juego_de_prueba.hpp"

namespace zelmor {
namespace {

TEST(Gaviotas, ComeBackAtGameOverAndOnExit) {
    prueba::JuegoDePrueba j;
    const bool& oir = j->fondo1->oirgaviotas;
    j.avanzar(300);
    j->play();
    EXPECT_FALSE(oir);
    j.avanzar(2100);   // the rule card of the run's first level, closed at once
    j.tap(275, 143);
    j.avanzar(46900);  // 3 s before the clock starts, then its 45 s
    ASSERT_EQ(j->fasejuego, kTiempoAgotado);
    EXPECT_TRUE(oir);

    j.avanzar(1100);
    j.tap(160, 240);  // no record: a new run follows
    j.avanzar(1000);
    ASSERT_EQ(j->fasejuego, kJugando);
    EXPECT_FALSE(oir);
    j->hacerpausa();
    j->objpausa->exit();
    EXPECT_EQ(j->fasejuego, kMenu);
    EXPECT_TRUE(oir);
}

}  // namespace
}  // namespace zelmor
