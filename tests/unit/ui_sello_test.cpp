// The ranking stamp: medal or plain seal, the number's size, and sparkles over medals only.
#include "game/ui/sello.hpp"

#include <gtest/gtest.h>

#include "game/ui/sparkle.hpp"
#include "tests/unit/juego_de_prueba.hpp"

namespace zelmor {
namespace {

TEST(UiSello, PictureNumberAndSparkleFollowThePosition) {
    prueba::JuegoDePrueba j;
    struct Caso {
        int n;
        const char* imagen;
        bool numeroVisible;
        const char* numero;
        float tam;
        bool brilla;
    };
    const Caso casos[] = {
        {1, "sello1.png", true, "#1", 110, true},
        {2, "sello2.png", true, "#2", 110, true},
        {9, "sello4.png", true, "#9", 110, false},
        {12, "sello4.png", true, "#12", 105, false},
        {0, "sello4.png", false, "", 0, false},   // the plain stamp alone
        {-2, "sello2.png", false, "", 0, true},   // a medal by its magnitude, but no number
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        Sello s(*j, *j->gfondonegro, c.n);
        EXPECT_EQ(s.imagen->image, c.imagen);
        EXPECT_EQ(s.numero->visible, c.numeroVisible);
        if (c.numeroVisible) {
            EXPECT_EQ(s.numero->text, c.numero);
            EXPECT_EQ(s.numero->fontSize, c.tam);
            EXPECT_EQ(s.numero->color.r, 0);
        }
        EXPECT_EQ(s.brillo->animando(), c.brilla);
        EXPECT_EQ(s.brillo->capa.visible, c.brilla);
        s.capa.removeSelf();
    }
}

}  // namespace
}  // namespace zelmor
