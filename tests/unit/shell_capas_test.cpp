// The layer stack drawn back to front as the game needs it, and a suspend that pauses only a
// level in play.
#include <gtest/gtest.h>

#include "tests/unit/juego_de_prueba.hpp"

namespace {

using zelmor::kNumSonidos;
using zelmor::kSonidos;

struct Arranque : ::testing::Test, zelmor::prueba::JuegoDePrueba {};

// What a player sees depends on which layer lies in front of which, not on the whole list: each
// pair here is one the game needs drawn back to front.
TEST_F(Arranque, LayersLieBackToFrontAsThePlayerMustSeeThem) {
    std::vector<const eng::Node*> orden;
    for (auto& c : motor.root().children()) orden.push_back(c.get());
    const auto lugar = [&](const eng::Node* capa) {
        const auto it = std::find(orden.begin(), orden.end(), capa);
        EXPECT_NE(it, orden.end()) << (capa ? capa->name : "null");
        return it - orden.begin();
    };
    struct Par {
        eng::Node* detras;
        eng::Node* delante;
        const char* porque;
    };
    const Par pares[] = {
        {juego.gfondo, juego.gmenu, "the scenery lies behind the menu"},
        {juego.gfondo, juego.gjuegofijo, "and behind the board"},
        {juego.gbrillos, juego.gjuegofijo, "a square's white glow shows through from behind the board"},
        {juego.gjuegofijo, juego.gpausa, "the pause screen covers the board"},
        {juego.gjuegofijo, juego.gmarcadores, "the scoreboard and the game-over pennant cover the board"},
        {juego.gmarcadores, juego.gmarcadornextlevel, "the level card covers the scoreboard"},
        {juego.gmarcadornextlevel, juego.gfrentemax, "the card's tap area is in front of the card"},
        {juego.gjuegofijo, juego.gbrillosr, "a wrong tap's red glow shows on the board"},
        {juego.gjuegofijo, juego.gdestellos, "the bonus glints show on the board"},
        {juego.gjuegofijo, juego.gplus, "a square's points rise over the board"},
        {juego.gmarcadores, juego.gstatusbar, "the status bar stays in view over the scoreboard"},
        {juego.gmarcadores, juego.galerta, "a record strip shows over the scoreboard"},
        {juego.gstatusbar, juego.galerta2, "and the time record's strip over the status bar"},
        {juego.galerta, juego.gfondonegro, "the veil behind a notice covers everything else"},
    };
    for (const Par& p : pares) EXPECT_LT(lugar(p.detras), lugar(p.delante)) << p.porque;
    for (const eng::Node* capa : orden)
        if (capa->name.starts_with('g')) {
            EXPECT_LE(lugar(capa), lugar(juego.gfondonegro)) << capa->name;
        }
    // The menu's own layers travel with the menu, the banner with the status bar.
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
