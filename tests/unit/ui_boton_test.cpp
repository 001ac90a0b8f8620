// The button: its board by style, text sizes and places by language, icon frames, the press
// look and how a touch reaches the screen's own handler.
#include "game/ui/boton.hpp"

#include <gtest/gtest.h>

#include "game/ui/sparkle.hpp"
#include "tests/unit/juego_de_prueba.hpp"

namespace zelmor {
namespace {

using prueba::JuegoDePrueba;

// Checks a Boton through its public nodes: the tests read sizes, colours and scales straight from
// tablon, rectangulo, texto, sombra, icono and brillo. The boton() helper builds one at (100, 200)
// inside capa, a group on top of the scene, so simulated touches at that point land on it. The
// Boton object belongs to the test while its nodes hang from the scene, which is why the looping
// tests call removeSelf() before building the next one. Touches go in through j, the test game,
// and come out either as a changed look or as a call to the handler stored in touch.
struct UiBoton : ::testing::Test {
    JuegoDePrueba j;
    eng::Node& capa = eng::newGroup(*j->gfondonegro);  // in front of everything
    std::unique_ptr<Boton> boton(float ancho, float alto, std::optional<int> estilo, float tam = 34,
                                 std::optional<Icono> icono = std::nullopt, const std::string& icono2 = "") {
        return std::make_unique<Boton>(*j, capa,
                                       OpcionesBoton{.x = 100, .y = 200, .ancho = ancho, .alto = alto, .texto = "Ok",
                                                     .tam = tam, .estilo = estilo, .icono = icono, .icono2 = icono2});
    }
};

TEST_F(UiBoton, BoardFollowsTheStyle) {
    struct Caso {
        float ancho;
        std::optional<int> estilo;
        const char* imagen;
        float w, h;
        bool tablonVisible, rectanguloVisible;
    };
    // Expected board sizes are 1.1 times the width and 1.2 times the height, plus 8 on both when
    // the margin applies. So 150 x 50 gives 165 + 8 = 173 by 60 + 8 = 68, while 280 gives 308 by
    // 60 because 308 passes 299. Style 1 also goes without the margin, and an unknown style falls
    // back to the 1 x 1 empty picture.
    const float alto = 50;  // 1.2 x 50 = 60
    const Caso casos[] = {
        {280, std::nullopt, "botontablon1.png", 308, 60, true, false},  // wider than 299: no margin
        {150, std::nullopt, "botontablon1.png", 173, 68, true, false},
        {150, 1, "botontablon1.png", 165, 60, false, true},             // the plain coloured button
        {150, 4, "botontablon4.png", 173, 68, true, false},
        {150, 99, "vacio.png", 1, 1, true, false},
    };
    for (const Caso& c : casos) {
        auto b = boton(c.ancho, alto, c.estilo);
        SCOPED_TRACE(c.imagen + std::string(" ") + std::to_string(c.ancho));
        EXPECT_EQ(b->tablon->image, c.imagen);
        EXPECT_FLOAT_EQ(b->tablon->width, c.w);
        EXPECT_FLOAT_EQ(b->tablon->height, c.h);
        EXPECT_EQ(b->tablon->visible, c.tablonVisible);
        EXPECT_EQ(b->rectangulo->visible, c.rectanguloVisible);
        EXPECT_FLOAT_EQ(b->rectangulo->width, c.ancho);
        b->capa.removeSelf();
    }
}

TEST_F(UiBoton, BackgroundAlphaIs110UnlessGiven) {
    // The helper passes no fondo, so these colour values are the defaults; style 1 is the one that
    // shows the rectangle.
    auto tres = boton(100, 40, 1);
    EXPECT_EQ(tres->rectangulo->color.a, 110);
    EXPECT_EQ(tres->rectangulo->color.b, 173);
}

TEST_F(UiBoton, TextShrinksAndComesBackPlacedForTheLanguage) {
    struct Caso {
        const char* idioma;
        float yTrasDisminuir, yTrasAumentar, separacion;  // main text, and shadow below it
    };
    const Caso casos[] = {
        {"en", -1, -3, 1},  // shrinking leaves the places alone
        {"el", -3, -3, 1},
        {"ja", -1, 1, 3},
        {"ko", -1, 1, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        // The language is set before the button is built, so building, shrinking and growing all
        // work under the same one.
        j->idioma = c.idioma;
        auto b = boton(150, 50, 2, 34);
        EXPECT_EQ(b->tamoriginal, 34);
        // The argument is the amount to take off, not the new size: 34 - 10 = 24.
        b->disminuirTamTexto(10);
        EXPECT_EQ(b->texto->fontSize, 24);
        EXPECT_EQ(b->sombra->fontSize, 24);
        EXPECT_FLOAT_EQ(b->texto->y, c.yTrasDisminuir);
        // Growing takes no amount: it returns to tamoriginal and places the texts again, which
        // moves the English label from -1 to -3.
        b->aumentarTamTexto();
        EXPECT_EQ(b->texto->fontSize, 34);
        EXPECT_EQ(b->sombra->fontSize, 34);
        EXPECT_FLOAT_EQ(b->texto->y, c.yTrasAumentar);
        EXPECT_FLOAT_EQ(b->sombra->y - b->texto->y, c.separacion);
        b->capa.removeSelf();
    }
}

TEST_F(UiBoton, LabelShadowAndIconFrames) {
    auto b = boton(150, 50, 5, 30, Icono{"sound_on.png", 55, 55, 0.8f, 0.9f}, "sound_off.png");
    b->cambiarTexto("Exit");
    EXPECT_EQ(b->texto->text, "Exit");
    EXPECT_EQ(b->sombra->text, "Exit");
    EXPECT_EQ(b->sombra->color.r, 60);
    EXPECT_FLOAT_EQ(b->icono->xScale, 0.8f);
    EXPECT_FLOAT_EQ(b->icono->alpha, 0.9f);
    EXPECT_EQ(b->icono->frame, 0);
    // Two pictures make frames 0 and 1, so one step reaches the second and another returns to 0.
    b->cambiaGfx();
    EXPECT_EQ(b->icono->frame, 1);
    b->cambiaGfx();  // wraps to the first
    EXPECT_EQ(b->icono->frame, 0);

    auto sinSombra = std::make_unique<Boton>(*j, capa,
                                             OpcionesBoton{.ancho = 10, .alto = 10, .texto = "x", .tam = 20,
                                                           .fondo = {}, .colortexto = {}, .sombra = false, .radio = 8});
    // Without a shadow the node still exists and is merely hidden, so code that writes to sombra
    // needs no null check.
    EXPECT_FALSE(sinSombra->sombra->visible);
    // no icon: the empty picture, one frame, which stays
    EXPECT_EQ(sinSombra->icono->frames, std::vector<std::string>{"vacio.png"});
    sinSombra->cambiaGfx();
    EXPECT_EQ(sinSombra->icono->frame, 0);
}

TEST_F(UiBoton, PressTiltsAndShrinksTheBoardTextsAndIconWithoutClaiming) {
    auto b = boton(150, 50, 2, 30, Icono{"settings.png", 52, 52, 0.5f, 1});
    std::vector<eng::Phase> vistas;
    b->touch = [&](Boton&, const eng::TouchEvent& e) {
        vistas.push_back(e.phase);
        return true;
    };
    // Empties the recorder so the count below covers this press alone.
    j.audio.take();
    j.tocar(eng::Phase::Began, 100, 200);
    EXPECT_EQ(j.sonidosCristal(), 1);
    EXPECT_FLOAT_EQ(b->tablon->alpha, 0.9f);
    // The tilt may be anything from -3 to 3, so it is read once from the board and the other parts
    // are compared with it; a separate tilt per part would pull the label off its plank.
    const float giro = b->tablon->rotation;
    EXPECT_GE(giro, -3);
    EXPECT_LE(giro, 3);
    for (eng::Node* p : {b->texto, b->sombra, b->icono}) EXPECT_EQ(p->rotation, giro);
    EXPECT_FLOAT_EQ(b->texto->xScale, 0.95f);
    // The press factor multiplies the icon's own scale: 0.95 x 0.5 = 0.475.
    EXPECT_FLOAT_EQ(b->icono->xScale, 0.95f * 0.5f);  // the icon keeps its own scale
    EXPECT_EQ(b->rectangulo->rotation, 0);
    EXPECT_EQ(b->brillo->capa.rotation, 0);

    // A small move inside the button already undoes the press look, before any release; the icon
    // must return to 0.5, not to 1.
    j.tocar(eng::Phase::Moved, 101, 201);
    EXPECT_FLOAT_EQ(b->tablon->alpha, 1);
    EXPECT_EQ(b->texto->rotation, 0);
    EXPECT_FLOAT_EQ(b->texto->xScale, 1);
    EXPECT_FLOAT_EQ(b->icono->xScale, 0.5f);
    j.tocar(eng::Phase::Ended, 101, 201);
    EXPECT_EQ(vistas, (std::vector<eng::Phase>{eng::Phase::Began, eng::Phase::Moved, eng::Phase::Ended}));

    // released elsewhere, the screen's handler never hears of it
    vistas.clear();
    j.tocar(eng::Phase::Began, 100, 200);
    // The button covers x 25 to 175 and y 175 to 225, so this release falls outside it.
    j.tocar(eng::Phase::Ended, 300, 20);
    EXPECT_EQ(vistas, std::vector<eng::Phase>{eng::Phase::Began});
}

TEST_F(UiBoton, ItsOwnSparklesRunOnlyWhenAsked) {
    auto b = boton(150, 50, 2);
    EXPECT_FALSE(b->brillo->capa.visible);
    EXPECT_FALSE(b->brillo->animando());
    b->animar();
    EXPECT_TRUE(b->brillo->capa.visible);
    EXPECT_TRUE(b->brillo->animando());
    // Stopping hides the sparkle group as well as ending its animation, the exact reverse of
    // animar().
    b->pararanimacion();
    EXPECT_FALSE(b->brillo->capa.visible);
    EXPECT_FALSE(b->brillo->animando());
}

TEST_F(UiBoton, AnActionMayCloseTheScreenThatOwnsTheButton) {
    auto b = boton(150, 50, 2);
    bool actuo = false;
    b->touch = [&](Boton& self, const eng::TouchEvent& e) {
        if (e.phase != eng::Phase::Ended) return true;
        // The nodes go first, because self dangles once b is reset.
        self.capa.removeSelf();
        // This destroys the Boton, and the handler stored in it, while that handler is still
        // running. The next line still uses a captured reference, so whoever calls touch must keep
        // the callable alive and leave the button alone afterwards.
        b.reset();  // the screen drops its button from inside the button's own action
        actuo = true;
        return true;
    };
    j.tap(100, 200);
    EXPECT_TRUE(actuo);
    // Further frames would bring out a timer or transition still pointing at the destroyed button.
    j.avanzar(100);
}

}  // namespace
}  // namespace zelmor
