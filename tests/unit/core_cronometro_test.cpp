// The level's stopwatch: play time with its pauses left out, told the time by the caller.
#include <gtest/gtest.h>

#include "game/core/cronometro.hpp"

namespace zelmor {
namespace {

TEST(CoreCronometro, MeasuresPlayAndLeavesHeldSpansOut) {
    Cronometro c;
    EXPECT_EQ(c.ms(500), 0);  // never started
    c.empezar(1000);
    EXPECT_EQ(c.ms(1700), 700);
    c.parar(1700);
    c.parar(2500);            // a second hold changes nothing
    EXPECT_EQ(c.ms(9000), 700);
    c.seguir(9000);
    c.seguir(9100);           // already running: the start stays
    EXPECT_EQ(c.ms(9300), 1000);
    c.empezar(20000);         // a new level from zero
    EXPECT_EQ(c.ms(20250), 250);
    c.reiniciar();
    EXPECT_FALSE(c.corriendo());
    EXPECT_EQ(c.ms(30000), 0);
}

}  // namespace
}  // namespace zelmor
