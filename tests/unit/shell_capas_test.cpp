// The layer stack: 26 groups in their fixed back-to-front order, and a suspend that pauses only
// a level in play.
#include <gtest/gtest.h>

#include <stdlib.h>

#include "engine/engine.hpp"
#include "engine/headless/headless_platform.hpp"
#include "game/shell/juego.hpp"

namespace {

struct Arranque : ::testing::Test {
    std::filesystem::path docs = [] {
        std::string t = (std::filesystem::temp_directory_path() / "zelmor-capas-XXXXXX").string();
        return std::filesystem::path(::mkdtemp(t.data()));
    }();
    eng::HeadlessPlatform platform{docs};
    eng::RecordingAudio audio;
    eng::EstimatedFonts fonts;
    eng::Engine engine{platform, audio, fonts, eng::Assets{ZELMOR_ASSET_DIR}, eng::Viewport::fit(640, 960)};
    zelmor::Juego juego{engine, zelmor::BuildFlags{}, 1};
    ~Arranque() override {
        std::error_code ec;
        std::filesystem::remove_all(docs, ec);
    }
};

TEST_F(Arranque, LayersStandInTheirOrderWithTheMovedOnesInsideTheirHosts) {
    // glogo and gbotones went into gmenu, gbannerstatusbar into gstatusbar; gtablero goes into
    // gjuegofijo when the first level starts
    const std::vector<std::string> raiz = {
        "gfondo", "gbrillos", "gmenu", "ganuncios", "gjuegofijo", "gtablero", "gpausa", "gmarcadores", "gmarcadornextlevel",
        "gbrillosr", "granking", "gcompartirfijo", "glogrosfijo", "gsettingsfijo", "gvidasfijo", "greintentarfijo",
        "gdestellos", "gplus", "gfrentemax", "gstatusbar", "galerta2", "galerta", "gfondonegro"};
    std::vector<std::string> nombres;
    for (auto& c : engine.root().children())
        if (!c->name.empty() && c->name[0] == 'g') nombres.push_back(c->name);
    EXPECT_EQ(nombres, raiz);
    EXPECT_EQ(juego.glogo->parent(), juego.gmenu);
    EXPECT_EQ(juego.gbotones->parent(), juego.gmenu);
    EXPECT_EQ(juego.gbannerstatusbar->parent(), juego.gstatusbar);
    EXPECT_TRUE(juego.juegocargado);
}

TEST_F(Arranque, ASuspendOnTheMenuOpensNoPause) {
    engine.systemEvent(eng::SystemEvent::ApplicationSuspend);
    EXPECT_FALSE(juego.juegodetenido);
    EXPECT_FALSE(juego.gpausa->visible);
}

TEST_F(Arranque, TenChannelsAreReservedAndEverySoundOfTheTableIsLoaded) {
    EXPECT_EQ(audio.reserved, 10);
    for (int i = 0; i < zelmor::kNumSonidos; ++i)
        EXPECT_NE(std::find(audio.loaded.begin(), audio.loaded.end(), zelmor::kSonidos[i]), audio.loaded.end())
            << zelmor::kSonidos[i];
}

}  // namespace
