// The layer stack: 26 groups in their fixed back-to-front order, and a suspend that pauses only
// a level in play.
#include <gtest/gtest.h>

#include "tests/unit/juego_de_prueba.hpp"

namespace {

using zelmor::kNumSonidos;
using zelmor::kSonidos;

struct Arranque : ::testing::Test, zelmor::prueba::JuegoDePrueba {};

TEST_F(Arranque, LayersStandInTheirOrderWithTheMovedOnesInsideTheirHosts) {
    // glogo and gbotones went into gmenu, gbannerstatusbar into gstatusbar; gtablero goes into
    // gjuegofijo when the first level starts
    const std::vector<std::string> raiz = {
        "gfondo", "gbrillos", "gmenu", "ganuncios", "gjuegofijo", "gtablero", "gpausa", "gmarcadores", "gmarcadornextlevel",
        "gbrillosr", "granking", "gcompartirfijo", "glogrosfijo", "gsettingsfijo", "gvidasfijo", "greintentarfijo",
        "gdestellos", "gplus", "gfrentemax", "gstatusbar", "galerta2", "galerta", "gfondonegro"};
    std::vector<std::string> nombres;
    for (auto& c : motor.root().children())
        if (!c->name.empty() && c->name[0] == 'g') nombres.push_back(c->name);
    EXPECT_EQ(nombres, raiz);
    EXPECT_EQ(juego.glogo->parent(), juego.gmenu);
    EXPECT_EQ(juego.gbotones->parent(), juego.gmenu);
    EXPECT_EQ(juego.gbannerstatusbar->parent(), juego.gstatusbar);
    EXPECT_TRUE(juego.juegocargado);
}

TEST_F(Arranque, ASuspendOnTheMenuOpensNoPause) {
    motor.systemEvent(eng::SystemEvent::ApplicationSuspend);
    EXPECT_FALSE(juego.juegodetenido);
    EXPECT_FALSE(juego.gpausa->visible);
}

TEST_F(Arranque, TenChannelsAreReservedAndEverySoundOfTheTableIsLoaded) {
    EXPECT_EQ(audio.reserved, 10);
    for (int i = 0; i < kNumSonidos; ++i)
        EXPECT_NE(std::find(audio.loaded.begin(), audio.loaded.end(), kSonidos[i]), audio.loaded.end())
            << kSonidos[i];
}

}  // namespace
