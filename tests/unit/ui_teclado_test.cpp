// The keyboard's cursor and focus give way to the mouse, follow what they point at, and are
// drawn on top of every layer.
#include <gtest/gtest.h>

#include "game/sesion/sesion.hpp"
#include "game/ui/teclado.hpp"
#include "tests/unit/juego_de_prueba.hpp"

namespace zelmor {
namespace {

TEST(UiTeclado, AMouseMoveHidesTheCursorAndTheFocusUntilTheNextKey) {
    prueba::JuegoDePrueba j;
    j.avanzar(300);
    Teclado& t = *j->teclado;
    j.motor.key(eng::Key::Tab);
    ASSERT_NE(t.enfocado(), nullptr);
    eng::Node* ring = j.motor.root().children().back().get();
    EXPECT_EQ(ring->name, "focoteclado");  // over every layer
    EXPECT_TRUE(ring->effectivelyVisible());
    j.motor.pointerMoved();
    EXPECT_EQ(t.foco(), "none");
    EXPECT_FALSE(ring->visible);

    j->play();
    j.avanzar(1000);
    ASSERT_EQ(j->fasejuego, kJugando);
    j.motor.key(eng::Key::Down);
    EXPECT_EQ(t.cursor(), "0,0");  // on the knight
    j.motor.pointerMoved();
    EXPECT_EQ(t.cursor(), "hidden");
    j.motor.key(eng::Key::Down);  // back where it was, not moved
    EXPECT_EQ(t.cursor(), "0,0");
}

TEST(UiTeclado, TheRingFollowsItsButtonAndGoesWithIt) {
    prueba::JuegoDePrueba j;
    j.avanzar(300);
    j.motor.key(eng::Key::Tab);
    j.motor.key(eng::Key::Tab);
    eng::Node* button = j->teclado->enfocado();
    ASSERT_NE(button, nullptr);
    eng::Node* ring = j.motor.root().children().back().get();
    button->x += 20;
    j.unCuadro();
    EXPECT_NEAR(ring->x, eng::contentBox(*button).middle().x, 0.01);
    // covered by something that takes taps: the ring goes
    eng::Node& veil = eng::newRect(j.motor.root(), 160, 240, 320, 480);
    veil.onTouch = [](eng::Node&, const eng::TouchEvent&) { return true; };
    j.unCuadro();
    EXPECT_EQ(j->teclado->enfocado(), nullptr);
    EXPECT_FALSE(ring->visible);
}

}  // namespace
}  // namespace zelmor
