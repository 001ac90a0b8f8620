// The ranking frame: the cup signboard's drop, its one-tap cup, and the frame's Play.
#include "game/shell/marcobugambilias.hpp"

#include <gtest/gtest.h>

#include "game/ui/boton.hpp"
#include "tests/unit/juego_de_prueba.hpp"

namespace zelmor {
namespace {

using prueba::JuegoDePrueba;
using prueba::toque;

// Drives the ranking frame by hand with the menu hidden and the ranking showing, as SetUp() leaves
// them once start-up has had 400 ms. The frame is built on the game's own granking group, so what
// it does there shows in j. Most effects are animations, so a test acts, advances the clock and
// then reads positions. The flag pulsologros links tap and drop: a release on the cup sets it, and
// bajarCartel2() clears it.
struct UiMarco : ::testing::Test {
    JuegoDePrueba j;
    MarcoBugambilias marco{*j, *j->granking};
    void SetUp() override {
        j.avanzar(400);
        j->gmenu->visible = false;
        j->granking->visible = true;
    }
};

TEST_F(UiMarco, BuiltWithTheSignboardsAboveAndPlayAtTheBottom) {
    EXPECT_EQ(marco.titulo->text, "Ranking");
    EXPECT_FLOAT_EQ(marco.cartel2->y, -150);
    EXPECT_FLOAT_EQ(marco.cartel1->y, -110);
    EXPECT_EQ(marco.botonmenu->texto->text, "Play");
    EXPECT_FLOAT_EQ(marco.botonmenu->capa.y, 445);
    EXPECT_EQ(marco.botonmenu->tablon->image, "botontablon5.png");
    j->idioma = "ja";
    // The title size is recomputed from the current language only on this call.
    marco.aplicarTamanoTitulo();
    EXPECT_EQ(marco.titulo->fontSize, 29);
}

TEST_F(UiMarco, CupSignboardDropsWithABounce) {
    // Play starts transparent so that the later check proves the drop brings it back.
    marco.botonmenu->capa.alpha = 0;
    marco.bajarCartel2();
    float masbajo = -150;
    for (int i = 0; i < 30; ++i) {
        j.avanzar(34);  // one frame
        // The overshoot lasts a few frames, so the height is sampled after each one; y grows
        // downwards, hence the maximum.
        masbajo = std::max(masbajo, marco.cartel2->y);
    }
    EXPECT_GT(masbajo, -60);  // down past its resting place, then back up a little
    j.avanzar(1000);
    EXPECT_FLOAT_EQ(marco.cartel2->y, -65);
    EXPECT_EQ(marco.botonmenu->capa.alpha, 1);
    EXPECT_EQ(marco.botonlogros->rotation, 0);  // no achievements waiting: the cup keeps still
    marco.subeCarteles();
    j.avanzar(600);
    EXPECT_FLOAT_EQ(marco.cartel2->y, -150);
}

TEST_F(UiMarco, CupWigglesWhileAchievementsWait) {
    // Set before the drop, so the frame gets a yes whenever it asks.
    marco.logrosenespera = [] { return true; };
    marco.bajarCartel2();
    j.avanzar(2000 + 120);
    EXPECT_NE(marco.botonlogros->rotation, 0);
    EXPECT_GT(marco.botonlogros->xScale, 0.12f);
}

TEST_F(UiMarco, ASecondTapOnTheCupBeforeTheDropDoesNothing) {
    marco.bajarCartel2();
    j.avanzar(1000);
    j.audio.take();
    const eng::Node& copa = *marco.botonlogros;
    // The cup's middle is carried through its world transform to screen units, after the drop has
    // settled; taken earlier, the point would miss the cup.
    const eng::Vec2 c = copa.worldTransform().apply({copa.width / 2, copa.height / 2});
    j.tocar(eng::Phase::Began, c.x, c.y);
    EXPECT_FLOAT_EQ(marco.cartel2->xScale, 0.97f);
    j.tocar(eng::Phase::Ended, c.x, c.y);
    EXPECT_TRUE(j->pulsologros);
    EXPECT_EQ(j.sonidosCristal(), 1);
    EXPECT_FLOAT_EQ(marco.cartel2->xScale, 1);

    // With pulsologros set, a new press gives neither the sound nor the shrink.
    j.tocar(eng::Phase::Began, c.x, c.y);
    EXPECT_EQ(j.sonidosCristal(), 0);
    EXPECT_FLOAT_EQ(marco.cartel2->xScale, 1);
    j.avanzar(600);
    EXPECT_FALSE(j->granking->visible);
    // Alpha is back at 1 although the group is hidden, ready for the next showing.
    EXPECT_EQ(j->granking->alpha, 1);

    marco.bajarCartel2();  // the signboard drops again: the cup answers again
    EXPECT_FALSE(j->pulsologros);
}

TEST_F(UiMarco, PlayFliesTheRankingOffAndStartsARun) {
    Boton& play = *marco.botonmenu;
    // The handler is called directly, so no hit test takes part.
    play.touch(play, toque(eng::Phase::Ended));
    play.touch(play, toque(eng::Phase::Ended));  // a quick second tap is refused
    j.avanzar(250);
    // Halfway through the flight the phase is still kMenu; the run begins once the ranking has
    // gone.
    EXPECT_GT(j->granking->xScale, 1.1f);
    EXPECT_EQ(j->fasejuego, kMenu);
    j.avanzar(300);
    EXPECT_FALSE(j->granking->visible);
    // Scale, place and alpha are restored after the flight, or the next showing would start
    // enlarged and displaced.
    EXPECT_EQ(j->granking->xScale, 1);
    EXPECT_EQ(j->granking->x, 0);
    EXPECT_EQ(j->granking->alpha, 1);
    EXPECT_EQ(j->fasejuego, kJugando);
    EXPECT_TRUE(std::filesystem::exists(j.documentos / "data.txt"));
}

}  // namespace
}  // namespace zelmor
