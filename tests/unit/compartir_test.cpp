// The share window's postcard: written as zelmor.jpg in the data folder, whole and readable,
// with the moment of the record and the record screen side by side on it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/sdl/snapshots.hpp"
#include "game/compartir/compartir.hpp"
#include "game/compartir/ventanashare.hpp"
#include "tests/unit/juego_de_prueba.hpp"

namespace zelmor {
namespace {

struct Postal : ::testing::Test, prueba::JuegoDePrueba {
    Postal()
        : JuegoDePrueba({.banderas = {.isdeluxe = true},
                         .datos = "jugadorseleccionado=1|nombre1=Ana|bestscore1=300000|bestlevel1=8|besttime1=12.34|",
                         .letrasDelSistema = true}) {
        servicios.drawWith(&fotos);
    }
    ~Postal() override { servicios.drawWith(nullptr); }
    eng::Snapshots fotos{motor.assets(), letras.get(), documentos / "capturas", [] { return 2.f; }};
};

TEST_F(Postal, IsWrittenAsAJpegThatReadsBackWithBothCaptures) {
    avanzar(500);
    juego.timeattack = true;
    juego.tirarfoto(3);
    juego.tirarfoto(2);
    ASSERT_TRUE(juego.compartir->haycapture(3) && juego.compartir->haycapture(2));
    juego.compartir->compartir(2);
    ASSERT_TRUE(juego.compartir->objshare);
    EXPECT_TRUE(juego.compartir->objshare->fotoguardada);

    SDL_Surface* foto = IMG_Load((documentos / "zelmor.jpg").c_str());
    ASSERT_NE(foto, nullptr) << IMG_GetError();
    // the postcard, 512 units at 0.45, two pixels a unit, the doodle standing out a little
    EXPECT_GE(foto->w, 460);
    EXPECT_GE(foto->h, 460);
    EXPECT_LE(foto->w, 560);
    EXPECT_LE(foto->h, 560);
    SDL_FreeSurface(foto);
    EXPECT_EQ(juego.compartir->objshare->cuerpo,
              "I completed the biggest board in 12.34 seconds!\nCan you do better? ;-)\n\n");
}

}  // namespace
}  // namespace zelmor
