// The loading spinner turns while loading, stops and clears when loaded, and goes when removed.
#include "game/ui/iconloading.hpp"

#include <gtest/gtest.h>

#include "tests/unit/juego_de_prueba.hpp"

namespace zelmor {
namespace {

TEST(UiIconLoading, TurnsATwelfthEveryTenthOfASecondUntilLoaded) {
    prueba::JuegoDePrueba j;
    IconLoading icono(j.motor, *j->gfondonegro);
    icono.loading();
    EXPECT_EQ(icono.capa.alpha, 1);
    j.avanzar(1220);  // twelve turns: a full circle starts again from 0
    EXPECT_EQ(icono.capa.rotation, 0);
    EXPECT_FLOAT_EQ(icono.capa.alpha, 0.9f);
    j.avanzar(300);
    EXPECT_EQ(icono.capa.rotation, 90);
    icono.loaded();
    j.avanzar(500);
    EXPECT_EQ(icono.capa.rotation, 90);
    EXPECT_EQ(icono.capa.alpha, 0);
    icono.loading();
    j.avanzar(110);
    EXPECT_EQ(icono.capa.rotation, 120);
    icono.borrar();
    EXPECT_TRUE(icono.capa.removed());
    icono.loading();  // harmless once removed
}

}  // namespace
}  // namespace zelmor
