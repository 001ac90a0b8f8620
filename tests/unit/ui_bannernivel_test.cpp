// Class banners: the picture and name of the class (classes above 8 are Masters), the name's
// size by its length in bytes, the modes, and the pair's promotion.
#include "game/ui/bannernivel.hpp"

#include <gtest/gtest.h>

#include "game/ui/efectos.hpp"
#include "tests/unit/juego_de_prueba.hpp"

namespace zelmor {
namespace {

using prueba::JuegoDePrueba;

TEST(UiBannerNivel, ClassNameSizeCountsBytes) {
    const std::pair<std::string, float> casos[] = {
        {"Pro", 64}, {"Beginner", 64}, {"123456789", 64}, {"1234567890", 61},
        {"12345678901", 58}, {"Intermediate", 55}, {"1234567890123", 46},
        {"Мастерок", 46},  // eight Cyrillic letters are sixteen bytes
    };
    for (auto& [nombre, tam] : casos) EXPECT_EQ(tamanoEtiquetaClase(nombre), tam) << nombre;
}

TEST(UiBannerNivel, PictureLabelAndModes) {
    JuegoDePrueba j;
    eng::Node& capa = *j->gfondonegro;

    BannerNivel maestro(*j, capa, 9);  // counts as 8
    EXPECT_EQ(maestro.imagen->image, "bannerlevel8.png");
    EXPECT_EQ(maestro.etiqueta->text, "Master");
    EXPECT_EQ(maestro.etiqueta->text, j->textos[Texto::Master]);
    EXPECT_EQ(maestro.etiqueta->color.r, 255);  // white on the dark banners
    EXPECT_FLOAT_EQ(maestro.etiqueta->y, -48);
    EXPECT_FLOAT_EQ(maestro.imagen->width, 1024);
    EXPECT_FLOAT_EQ(maestro.imagen->xScale, 0.5f);
    EXPECT_FLOAT_EQ(maestro.imagen->yScale, 0.45f);

    BannerNivel novato(*j, capa, 2, BannerNivel::kInvertido);
    EXPECT_EQ(novato.imagen->image, "bannerlevel2.png");
    EXPECT_EQ(novato.etiqueta->text, "Beginner");
    EXPECT_EQ(novato.etiqueta->color.r, 0);  // black on the pale ones
    EXPECT_EQ(novato.imagen->rotation, 180);
    EXPECT_FLOAT_EQ(novato.etiqueta->y, 50);

    BannerNivel miniatura(*j, capa, 3, BannerNivel::kMiniatura);
    EXPECT_FLOAT_EQ(miniatura.imagen->width, 256);
    EXPECT_FLOAT_EQ(miniatura.imagen->height, 101.25f);
    EXPECT_FLOAT_EQ(miniatura.imagen->xScale, 2);
    EXPECT_FLOAT_EQ(miniatura.imagen->yScale, 1.8f);

    BannerNivel ninguna(*j, capa, 0);
    EXPECT_FALSE(ninguna.imagen->visible);
    EXPECT_FALSE(ninguna.etiqueta->visible);
    EXPECT_EQ(ninguna.imagen->image, "bannerlevel1.png");
}

TEST(UiBannerNivel, PromotionBurstsGlintsAlongTheBanner) {
    JuegoDePrueba j;
    BannersNivel par(*j, *j->gfondonegro, 2, 3);
    auto encendidos = [&] {
        std::vector<eng::Node*> n;
        for (auto& d : j->destellos->destellos)
            if (d.color->alpha > 0) n.push_back(d.color);
        return n;
    };
    j.avanzar(3000);  // whatever the menu's start-up lit has flown
    ASSERT_TRUE(encendidos().empty());
    par.subir(160, 200);
    j.avanzar(100);
    const auto luces = encendidos();
    EXPECT_GE(luces.size(), 4u);  // two every 30 ms
    for (eng::Node* n : luces) {  // from 160 +- 300 and 170 +- 20, a tenth of their flight
        EXPECT_NEAR(n->x, 160, 300 + 40);
        EXPECT_NEAR(n->y, 170, 20 + 60);
    }
    j.avanzar(2400);
    EXPECT_GE(encendidos().size(), 80u);  // still in flight: the burst goes on for 2.4 s
}

TEST(UiBannerNivel, PromotionCrossFadesAndPlaysTheHarp) {
    JuegoDePrueba j;
    BannersNivel par(*j, *j->gfondonegro, 2, 3);
    EXPECT_EQ(par.anterior->capa.alpha, 1);
    EXPECT_EQ(par.nueva->capa.alpha, 0);
    j.audio.take();
    par.subir(160, 200);
    EXPECT_EQ(j.audio.take(), std::vector<std::string>{"arpa1.mp3"});
    j.avanzar(1000);
    EXPECT_NEAR(par.nueva->capa.alpha, 0.5f, 0.05f);
    EXPECT_EQ(par.anterior->capa.alpha, 1);  // the old one waits two seconds
    j.avanzar(1500);
    EXPECT_EQ(par.nueva->capa.alpha, 1);
    EXPECT_NEAR(par.anterior->capa.alpha, 0.5f, 0.05f);
    j.avanzar(600);
    EXPECT_EQ(par.anterior->capa.alpha, 0);
}

}  // namespace
}  // namespace zelmor
