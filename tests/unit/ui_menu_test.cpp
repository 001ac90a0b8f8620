// The main menu: its layout by edition and screen, when Ranking shows, the plate's name, the
// Play guard, the Time Attack gate, hiding and showing, and the name pulse.
#include "game/shell/menu.hpp"

#include <gtest/gtest.h>

#include "game/shell/statusbar.hpp"
#include "game/ui/boton.hpp"
#include "game/ui/sparkle.hpp"
#include "tests/unit/juego_de_prueba.hpp"

namespace zelmor {
namespace {

using prueba::JuegoDePrueba;
using prueba::toque;

// A button's box on the screen: its group stands at its centre.
struct Caja {
    float x0, y0, x1, y1;
};
Caja caja(const Boton& b) {
    const float w = b.rectangulo->width, h = b.rectangulo->height;
    return {b.capa.x - w / 2, b.capa.y - h / 2, b.capa.x + w / 2, b.capa.y + h / 2};
}
bool dentro(float x, float y, const Caja& c) { return c.x0 <= x && x <= c.x1 && c.y0 <= y && y <= c.y1; }

// What a player sees of the layout, whatever the numbers: every shown button inside the
// screen and below the logo, in the menu's order from the top, the middle of each clear of
// every other (the planks may touch, a tap on one never lands on another), and a tall screen
// spreading them lower.
TEST(UiMenu, ButtonsStandInsideTheScreenInOrderAndClearOfEachOther) {
    for (const bool deluxe : {true, false}) {
        std::vector<float> ysCorta;
        for (const int alto : {960, 1136}) {
            SCOPED_TRACE(std::string(deluxe ? "deluxe " : "free ") + std::to_string(alto));
            JuegoDePrueba j({.alto = alto, .banderas = {.isdeluxe = deluxe}});
            j->jugadores[1].bestscore = 100;  // so that Ranking shows
            j->herradurasgastadas = 1;
            Menu& m = *j->menu;
            m.mostrarmenu();
            EXPECT_EQ(m.botontimeattack->capa.visible, deluxe);  // the free edition has no time attack
            EXPECT_TRUE(m.botonranking->capa.visible);
            EXPECT_EQ(m.cintadeluxe->visible, deluxe);
            for (auto& s : m.brillosdeluxe) EXPECT_EQ(s->animando(), deluxe);
            EXPECT_EQ(m.logo->image, deluxe ? "zelmor.png" : "zelmor2.png");
            EXPECT_EQ(m.botonsettings->icono->frames[0], "settings.png");
            EXPECT_FLOAT_EQ(m.ybotonsettings, m.botonsettings->capa.y);

            std::vector<const Boton*> vistos;
            for (const Boton* b : {m.botonplay.get(), m.botontimeattack.get(), m.botonranking.get(),
                                   m.botonsettings.get()})
                if (b->capa.visible) vistos.push_back(b);
            const float mitadLogo = m.logo->height * m.logo->yScale / 2;
            const Caja logo{0, m.logo->y - mitadLogo, j->_W, m.logo->y + mitadLogo};
            std::vector<float> ys;
            for (std::size_t i = 0; i < vistos.size(); ++i) {
                const Caja c = caja(*vistos[i]);
                EXPECT_GE(c.x0, 0);
                EXPECT_LE(c.x1, j->_W);
                EXPECT_GE(c.y0, 0);
                EXPECT_LE(c.y1, j->_H);
                EXPECT_LT(logo.y1, c.y0) << "the logo stands above the buttons";
                for (std::size_t k = i + 1; k < vistos.size(); ++k) {
                    EXPECT_FALSE(dentro(vistos[i]->capa.x, vistos[i]->capa.y, caja(*vistos[k]))) << i << " in " << k;
                    EXPECT_FALSE(dentro(vistos[k]->capa.x, vistos[k]->capa.y, c)) << k << " in " << i;
                    EXPECT_LT(vistos[i]->capa.y, vistos[k]->capa.y) << "in the menu's order";
                }
                ys.push_back(vistos[i]->capa.y);
            }
            if (alto == 960) ysCorta = ys;
            else
                for (std::size_t i = 0; i < ys.size(); ++i) EXPECT_GT(ys[i], ysCorta[i]) << "a tall screen spreads them";
        }
    }
}

TEST(UiMenu, ButtonWidthsFollowTheLanguageAtStartUp) {
    for (auto [idioma, ancho] : {std::pair{"en", 180.f}, {"ru", 200.f}, {"el-GR", 200.f}, {"es", 180.f}}) {
        SCOPED_TRACE(idioma);
        JuegoDePrueba j({.idioma = idioma});
        const Menu& m = *j->menu;
        EXPECT_EQ(m.anchobotones, ancho);
        EXPECT_EQ(m.botonranking->rectangulo->width, ancho);
        EXPECT_EQ(m.botonplay->rectangulo->width, ancho + 36);
        EXPECT_EQ(m.botonplay->rectangulo->height, Menu::kAltoBotonPlay);
        EXPECT_EQ(m.botontimeattack->rectangulo->width, ancho + 30);
    }
}

TEST(UiMenu, RankingShowsOnceSomebodyScoredAndThisPlayerHasExperience) {
    JuegoDePrueba j;
    Menu& m = *j->menu;
    // a fresh install
    EXPECT_FALSE(m.botonranking->capa.visible);
    EXPECT_FLOAT_EQ(m.botonsettings->capa.y, m.ybotonsettings - 57);

    struct Caso {
        long long otroscore;
        int nivel, herraduras;
        bool ranking;
    };
    const Caso casos[] = {
        {500, 3, 0, false},  // another player's score is not this player's experience
        {500, 4, 0, true},
        {500, 1, 1, true},   // one horseshoe spent is experience enough
        {0, 9, 5, false},    // nobody has a score yet
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.nivel) + " " + std::to_string(c.herraduras));
        j->jugadores[1].nombre = "Ana";
        j->jugadores[2].nombre = "Leo";
        j->jugadores[2].bestscore = c.otroscore;
        j->jugadores[1].bestlevel = c.nivel;
        j->herradurasgastadas = c.herraduras;
        m.mostrarmenu();
        EXPECT_EQ(m.botonranking->capa.visible, c.ranking);
        EXPECT_FLOAT_EQ(m.botonsettings->capa.y, c.ranking ? m.ybotonsettings : m.ybotonsettings - 57);
    }
}

TEST(UiMenu, PlayerOneWithoutANameShowsYourName) {
    JuegoDePrueba j;
    j.avanzar(400);
    EXPECT_EQ(j->menu->nombrejugador->text, "Your name");
    EXPECT_EQ(j->objstatus->nombre->text, "Your name");
    EXPECT_FLOAT_EQ(j->menu->nombrejugador->y, j->ycristal - 1);

    j->textos.set(18, "Tu nombre");  // as the language switch would
    j->menu->mostrarmenu();
    EXPECT_EQ(j->menu->nombrejugador->text, "Tu nombre");

    j->jugadores[3].nombre = "Marta";
    j->jugadorseleccionado = 3;
    j->menu->mostrarmenu();
    EXPECT_EQ(j->menu->nombrejugador->text, "Marta");
    EXPECT_EQ(j->partida.jugador, &j->jugadores[3]);
}

// Twelve wide letters, with the game's own face, stay inside the plate's inner frame (about
// 245 units of its 310), also at the top of the name's pulse.
TEST(UiMenu, ATwelveLetterNameStaysOnItsPlate) {
    JuegoDePrueba j({.datos = "nombre1=Wwwwwwwwwwww|bestscore1=10|version=115|", .letrasDelSistema = true});
    j.avanzar(400);
    eng::Node& nombre = *j->menu->nombrejugador;
    ASSERT_EQ(nombre.text, "Wwwwwwwwwwww");
    nombre.xScale = nombre.yScale = 1.1f;
    const eng::Affine w = nombre.worldTransform();
    const float izquierda = w.apply({0, 0}).x, derecha = w.apply({nombre.contentSize().x, 0}).x;
    EXPECT_GE(izquierda, j->_W / 2 - 245 / 2.f);
    EXPECT_LE(derecha, j->_W / 2 + 245 / 2.f);
}

TEST(UiMenu, ShowingFadesInAndPulsesTheNameThirtyTimes) {
    JuegoDePrueba j;
    Menu& m = *j->menu;
    j->fasejuego = kJugando;
    j->gmenu->visible = false;
    m.mostrarmenu();
    EXPECT_EQ(j->fasejuego, kMenu);
    EXPECT_TRUE(j->gmenu->visible);
    EXPECT_EQ(j->gmenu->alpha, 0);
    j.avanzar(310);
    EXPECT_EQ(j->gmenu->alpha, 1);

    j.avanzar(1500 - 310);  // the first pulse peaks half a second after its start
    EXPECT_NEAR(m.nombrejugador->xScale, 1.1f, 0.01f);
    j.avanzar(20000 - 1500);
    m.mostrarmenu();  // a new showing starts a new series of thirty
    j.avanzar(29500);
    EXPECT_GT(m.nombrejugador->xScale, 1.05f);
    j.avanzar(2000);
    EXPECT_FLOAT_EQ(m.nombrejugador->xScale, 1);
    j.avanzar(1500);
    EXPECT_FLOAT_EQ(m.nombrejugador->xScale, 1);  // the series is over
}

TEST(UiMenu, ClearingHidesTheMenuAfterItHasFaded) {
    JuegoDePrueba j;
    j.avanzar(400);
    j->menu->limpiarPantalla();
    EXPECT_EQ(j->gmenu->alpha, 0);
    EXPECT_TRUE(j->gmenu->visible);
    j.avanzar(720);
    EXPECT_FALSE(j->gmenu->visible);
    EXPECT_EQ(j->gmenu->alpha, 1);

    // shown again before the pending hide: it stays up
    j->menu->limpiarPantalla();
    j.avanzar(100);
    j->menu->mostrarmenu();
    j.avanzar(1000);
    EXPECT_TRUE(j->gmenu->visible);
    EXPECT_EQ(j->gmenu->alpha, 1);
}

TEST(UiMenu, TheNamePlateClearsTheMenuOnTouchBegan) {
    JuegoDePrueba j;
    j.avanzar(400);
    j.audio.take();
    j.tocar(eng::Phase::Began, j->_W / 2, j->ycristal + 30);
    EXPECT_EQ(j.sonidosCristal(), 1);
    EXPECT_EQ(j->gmenu->alpha, 0);
}

TEST(UiMenu, PlayStartsOneRunForTwoQuickTapsAndNoneBeforeStartUpEnds) {
    JuegoDePrueba j;
    j.avanzar(400);
    Boton& play = *j->menu->botonplay;
    auto carreras = [&] {
        int n = 0;
        for (auto& s : j.audio.take()) n += s == "entrada.mp3";  // every run's first board rings
        return n;
    };

    j->juegocargado = false;
    play.touch(play, toque(eng::Phase::Ended));
    j.avanzar(1000);
    EXPECT_EQ(j->fasejuego, kMenu);
    EXPECT_EQ(carreras(), 0);

    j->juegocargado = true;
    play.touch(play, toque(eng::Phase::Began));  // a run starts on release only
    EXPECT_EQ(j->fasejuego, kMenu);
    play.touch(play, toque(eng::Phase::Ended));
    EXPECT_EQ(j->fasejuego, kJugando);
    j.avanzar(500);
    play.touch(play, toque(eng::Phase::Ended));  // the second tap of a quick double
    j.avanzar(1000);
    EXPECT_EQ(carreras(), 1);
    EXPECT_FALSE(j->pulsoboton);
}

TEST(UiMenu, PlayIsReachedByATapOnTheButton) {
    JuegoDePrueba j;
    j.avanzar(400);
    const Boton& play = *j->menu->botonplay;
    j.tap(play.capa.x, play.capa.y);
    EXPECT_EQ(j->fasejuego, kJugando);
    EXPECT_FALSE(j->gmenu->visible);
}

TEST(UiMenu, TimeAttackIsLockedUntilLevelEight) {
    JuegoDePrueba j({.banderas = {.isdeluxe = true}});
    j.avanzar(400);
    Boton& ta = *j->menu->botontimeattack;
    j->jugadores[1].bestlevel = 7;
    j->juegodetenido = true;
    ta.touch(ta, toque(eng::Phase::Ended));
    const auto* alerta = j.plataforma.openAlert();
    ASSERT_NE(alerta, nullptr);
    EXPECT_EQ(alerta->message, "Complete level 7 to unlock !");
    EXPECT_EQ(alerta->buttons, std::vector<std::string>{"Ok"});
    EXPECT_FALSE(j->juegodetenido);
    EXPECT_TRUE(j.plataforma.answer(1));

    j->jugadores[1].bestlevel = 8;
    ta.touch(ta, toque(eng::Phase::Ended));
    EXPECT_EQ(j.plataforma.openAlert(), nullptr);
}

TEST(UiMenu, LabelsShrinkForTheLongerLanguages) {
    JuegoDePrueba j;
    Menu& m = *j->menu;
    struct Caso {
        const char* idioma;
        float play, ranking, timeattack;
    };
    const Caso casos[] = {
        {"en", 52, 32, 31}, {"el", 46, 29, 16}, {"es", 52, 29, 26}, {"pt", 52, 29, 26},
        {"zh-Hans", 46, 32, 31}, {"ru", 52, 32, 26}, {"ja", 52, 32, 26}, {"de", 52, 32, 31},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        j->idioma = c.idioma;
        m.traducir();
        EXPECT_EQ(m.botonplay->texto->fontSize, c.play);
        EXPECT_EQ(m.botonranking->texto->fontSize, c.ranking);
        EXPECT_EQ(m.botontimeattack->texto->fontSize, c.timeattack);
        EXPECT_EQ(m.anchobotones, 180);  // the width stays as start-up chose it
    }
}

TEST(UiMenu, CreditLineNamesTheMakersOverAShadow) {
    JuegoDePrueba j;
    int vistas = 0;
    for (auto& n : j->gbotones->children()) {
        if (n->text != j->promo.webcreditos) continue;
        ++vistas;
        EXPECT_GT(n->y, j->_H - 20);
    }
    EXPECT_EQ(vistas, 2);  // the line and its shadow
    EXPECT_EQ(j->promo.webcreditos, "The Zelmor developers");  // never a placeholder host
}

}  // namespace
}  // namespace zelmor
