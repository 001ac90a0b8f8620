// The blacksmith's own sound and what reaches the lives window.
#include <gtest/gtest.h>

#include "juego_de_prueba.hpp"

namespace {

TEST(Vidas, TheBlacksmithWorksOnHisOwnChannelOnlyWhileTheStockIsShort) {
    zelmor::prueba::JuegoDePrueba j({.datos = "vidas=3|version=115|"});
    j.audio.onChannel.clear();
    j->sonidoherrero();
    EXPECT_TRUE(j.audio.onChannel.empty());
    j->vidas = 2;
    j->sonidoherrero();
    ASSERT_EQ(j.audio.onChannel.size(), 1u);
    EXPECT_EQ(j.audio.onChannel[0], (std::pair<int, std::string>{10, "herrero.mp3"}));
}

TEST(Vidas, APurchaseWithTheWindowClosedStillAddsAndSaves) {
    zelmor::prueba::JuegoDePrueba j({.datos = "vidas=0|version=115|"});
    j->herradurascompradas(50);
    EXPECT_EQ(j->vidas, 50);
    EXPECT_NE(j.archivo().find("|vidas=50|"), std::string::npos);
    j->vidas = 999'999'990;  // never past what the file keeps
    j->herradurascompradas(50);
    EXPECT_EQ(j->vidas, 1'000'000'000);
}

}  // namespace

namespace {

TEST(Vidas, ChargedStartsEarnACreditEveryThirdAtLevelFiveWhileNoneIsInHand) {
    struct Caso {
        int nivel, gastadas, retry, retryDespues, vidasDespues;
    } casos[] = {
        {5, 2, 0, 1, 2},  // the third charged start
        {5, 2, 1, 1, 2},  // one in hand already
        {5, 3, 0, 0, 2},  // the fourth
        {0, 2, 0, 0, 2},  // time attack charges and never earns
    };
    for (const auto& c : casos) {
        zelmor::prueba::JuegoDePrueba j({.datos = "vidas=3|version=115|"});
        j->partida.nivel = c.nivel;
        j->herradurasgastadas = c.gastadas;
        j->vidasretry = c.retry;
        j->fechaultimavida = 0;
        j->cobrarHerradura();
        EXPECT_EQ(j->vidasretry, c.retryDespues) << c.nivel << " " << c.gastadas << " " << c.retry;
        EXPECT_EQ(j->vidas, c.vidasDespues);
        EXPECT_EQ(j->herradurasgastadas, c.gastadas + 1);
        EXPECT_EQ(j->fechaultimavida, 1767225600);  // a full stock starts its clock now
        EXPECT_TRUE(j.sono("lanzamiento.mp3"));
    }
}

}  // namespace
