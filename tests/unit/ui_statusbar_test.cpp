// The status bar: what it shows for the selected player, in time attack, by language, its
// name-class cross-fade, and its pause area.
#include "game/shell/statusbar.hpp"

#include <gtest/gtest.h>

#include "game/shell/menu.hpp"
#include "tests/unit/juego_de_prueba.hpp"

namespace zelmor {
namespace {

using prueba::JuegoDePrueba;

// The items are built ready but shown by nobody: the group is hidden as a whole, and the banner
// group hangs from it, so one visible flag governs both. The pause button is faint at 80/255,
// about 0.31, and the class label starts at alpha 0 because it shares the cross-fade with the
// name.
TEST(UiStatusBar, BuiltHiddenWithItsItemsFaint) {
    JuegoDePrueba j;
    const StatusBar& s = *j->objstatus;
    EXPECT_FALSE(j->gstatusbar->visible);
    EXPECT_EQ(j->gbannerstatusbar->parent(), j->gstatusbar);
    EXPECT_EQ(s.fondo->image, "mascara.png");
    EXPECT_FLOAT_EQ(s.fondo->height, 38);
    EXPECT_FLOAT_EQ(s.botonpausa->alpha, 80.f / 255);
    EXPECT_FLOAT_EQ(s.herradura->xScale, 0.27f);
    EXPECT_FALSE(s.por->visible);
    EXPECT_EQ(s.clase->alpha, 0);
    EXPECT_EQ(s.vidas->text, "3");
}

// The two levels play separate parts: startbestlevel picks the class title, strip colour and text
// colour, while bestlevel is the number printed. That is why the label reads Level 12 in both
// cases, even with startbestlevel at 1.
TEST(UiStatusBar, ShowsThePlayersBestsInTheClassColours) {
    JuegoDePrueba j;
    StatusBar& s = *j->objstatus;
    Jugador& p = j->jugadores[1];
    p.nombre = "Ana";
    p.bestlevel = 12;
    p.bestscore = 1680000;
    struct Caso {
        int startbestlevel;
        bool oscuro;  // near-black text on the pale strips of the first classes
    };
    for (const Caso c : {Caso{1, true}, Caso{12, false}}) {
        SCOPED_TRACE(c.startbestlevel);
        j->startbestlevel = c.startbestlevel;
        s.actualizarStatus();
        const Estatus e = getStatus(c.startbestlevel, 0, j->textos);
        // A class below 1 is shown with the title of class 1, hence the clamp.
        EXPECT_EQ(s.clase->text, j->textos[zelmor::tituloClase(std::max(e.clase, 1))]);
        EXPECT_EQ(s.fondo->color.r, e.color.r);
        EXPECT_EQ(s.fondo->color.b, e.color.b);
        EXPECT_FLOAT_EQ(s.fondo->alpha, 250.f / 255);
        for (eng::Node* t : {s.nombre, s.clase, s.nivel, s.bestscore})
            EXPECT_EQ(t->color.r, c.oscuro ? 10 : 255);
        EXPECT_EQ(s.nombre->text, "Ana");
        EXPECT_EQ(j->menu->nombrejugador->text, "Ana");
        EXPECT_EQ(s.nivel->text, "Level 12");
        EXPECT_EQ(s.bestscore->text, "1.680.000");
        EXPECT_TRUE(s.nivel->visible);
    }
}

TEST(UiStatusBar, ALongNameAndABigScoreShrinkRatherThanMeet) {
    JuegoDePrueba j;
    StatusBar& s = *j->objstatus;
    j->jugadores[1].nombre = "Alejandrinas";
    j->jugadores[1].bestscore = 1234567890;
    j->jugadores[1].bestlevel = 12;
    s.actualizarStatus();
    // Going through the world transform makes the ends include the label's scale and its parents'
    // placement, so a shrunken label is measured as drawn.
    auto caja = [](const eng::Node& t) {  // left and right ends on screen
        const eng::Vec2 c = t.contentSize();
        const eng::Affine m = t.worldTransform();
        return std::pair{m.apply({0, 0}).x, m.apply({c.x, 0}).x};
    };
    EXPECT_LT(s.bestscore->xScale, 1);
    EXPECT_LT(caja(*s.nivel).second, caja(*s.nombre).first);
    EXPECT_LT(caja(*s.nombre).second, caja(*s.bestscore).first);
    // The score stays pinned by its right end, 5 units from the screen edge, so shrinking frees
    // room on its left.
    EXPECT_NEAR(caja(*s.bestscore).second, j->_W - 5, 0.5);

    // The scale has to be worked out afresh at each update; one built on the previous scale would
    // leave this score small.
    j->jugadores[1].bestscore = 10;  // a short one is drawn at its size again
    s.actualizarStatus();
    EXPECT_EQ(s.bestscore->xScale, 1);
}

TEST(UiStatusBar, TimeAttackShowsTheBestTimeInPlaceOfLevelAndScore) {
    JuegoDePrueba j;
    StatusBar& s = *j->objstatus;
    j->jugadores[1].besttime = 23.5;
    // A non-zero score makes the empty label below meaningful, and it must come back as 4.000 once
    // the mode is off.
    j->jugadores[1].bestscore = 4000;
    j->timeattack = true;
    s.actualizarStatus();
    EXPECT_EQ(s.bestscore->text, "");
    EXPECT_EQ(s.clase->text, "23.50");
    EXPECT_EQ(s.clase->fontSize, 32);
    EXPECT_FALSE(s.nivel->visible);

    j->timeattack = false;
    s.actualizarStatus();
    EXPECT_EQ(s.bestscore->text, "4.000");
    EXPECT_EQ(s.clase->fontSize, 22);
    EXPECT_TRUE(s.nivel->visible);
}

// The nombre column covers both the name and the class, which take turns in the bar; placa is for
// the menu's own name label, sized by a separate call.
TEST(UiStatusBar, SizesGoByLanguage) {
    JuegoDePrueba j;
    StatusBar& s = *j->objstatus;
    struct Caso {
        const char* idioma;
        float nivel, nombre, y, placa;
    };
    const Caso casos[] = {
        {"en", 20, 22, 18, 26}, {"ru", 17, 16, 20, 18}, {"el", 17, 16, 20, 18},
        {"ja", 18, 16, 20, 18}, {"ko", 20, 16, 20, 18}, {"es", 20, 22, 18, 26},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        j->idioma = c.idioma;
        s.aplicarTamanos();
        j->menu->aplicarTamanoNombre();
        EXPECT_EQ(s.nivel->fontSize, c.nivel);
        EXPECT_EQ(s.nombre->fontSize, c.nombre);
        EXPECT_EQ(s.clase->fontSize, c.nombre);
        EXPECT_EQ(s.nombre->y, c.y);
        EXPECT_EQ(j->menu->nombrejugador->fontSize, c.placa);
    }
}

TEST(UiStatusBar, NameAndClassCrossFadeEveryEightSeconds) {
    JuegoDePrueba j;
    StatusBar& s = *j->objstatus;
    // The fade starts at 8000 ms and the extra 520 lets it finish, so the alphas can be compared
    // exactly. The name is back by 14520, and the next fade, at 16000, is over by 16520.
    j.avanzar(8000 + 520);
    EXPECT_EQ(s.nombre->alpha, 0);
    EXPECT_EQ(s.clase->alpha, 1);
    j.avanzar(6000);
    EXPECT_EQ(s.nombre->alpha, 1);
    EXPECT_EQ(s.clase->alpha, 0);
    j.avanzar(2000);  // the next one
    EXPECT_EQ(s.nombre->alpha, 0);

    s.mostrarNombre();  // a new best score: the name at once, for good until the next fade
    EXPECT_EQ(s.nombre->alpha, 1);
    // This reaches 23120 ms, still short of the fade due at 24000.
    j.avanzar(6600);
    EXPECT_EQ(s.nombre->alpha, 1);
    EXPECT_EQ(s.clase->alpha, 0);
}

TEST(UiStatusBar, TheTopOfTheScreenPausesWhileTheBarShows) {
    JuegoDePrueba j;
    j.avanzar(400);
    j->fasejuego = kJugando;
    j->gstatusbar->visible = true;
    j->gmenu->visible = false;
    // Empties the sounds recorded so far, so the single one counted below comes from this tap.
    j.audio.take();
    j.tocar(eng::Phase::Began, 200, 45);
    EXPECT_FALSE(j->estaenpausa);  // on release
    j.tocar(eng::Phase::Ended, 200, 45);
    EXPECT_EQ(j.sonidosCristal(), 1);
    EXPECT_TRUE(j->estaenpausa);
    EXPECT_FALSE(j->gstatusbar->visible);
}

}  // namespace
}  // namespace zelmor
