// The device profile: tablet or phone, elongated or not, the usable height, the language code.
#include <gtest/gtest.h>

#include "game/shell/perfil.hpp"

namespace {

using zelmor::calcularPerfil;

struct Caso {
    const char* model;
    int w, h;
    bool tablet, alargado, iPad;
    float H;
};

class PerfilTest : public ::testing::TestWithParam<Caso> {};

TEST_P(PerfilTest, ScreenMetricsAndTabletAdjustments) {
    const Caso c = GetParam();
    eng::DeviceInfo d;
    d.model = c.model;
    d.pixelWidth = c.w;
    d.pixelHeight = c.h;
    const auto p = calcularPerfil(d, eng::Viewport::fit(c.w, c.h), 1767225600);
    EXPECT_EQ(p.tablet, c.tablet);
    EXPECT_EQ(p.device_alargado, c.alargado);
    EXPECT_EQ(p.iPad, c.iPad);
    EXPECT_FLOAT_EQ(p._H, c.H);
    EXPECT_FLOAT_EQ(p._W, 320);
}

INSTANTIATE_TEST_SUITE_P(Devices, PerfilTest, ::testing::Values(
    Caso{"Desktop", 640, 960, false, false, false, 480},       // exactly 2:3: neither
    Caso{"Phone", 640, 1136, false, true, false, 568},         // 320 x ratio, rounded
    Caso{"Phone", 720, 1280, false, true, false, 569},         // a pixel height of 1280 is never a tablet
    Caso{"Phone", 1000, 1650, false, false, false, 528},       // exactly 1.65 is not elongated
    Caso{"iPad", 640, 1136, true, true, true, 480},            // an iPad is a tablet whatever its ratio
    Caso{"Tab", 768, 1024, true, false, false, 480},           // below 1.5: a tablet
    Caso{"GT-I9300", 768, 1024, false, false, false, 480},     // ... unless it is this phone; _H stays
    Caso{"Tab", 960, 1280, false, false, false, 480},          // ... or 1280 pixels high
    Caso{"Kindle Fire", 600, 1024, true, true, false, 546}));  // elongated, a tablet, _H from the ratio

TEST(PerfilTest, WideScreensShowMoreThanTheContentWidth) {
    eng::DeviceInfo d;
    d.pixelWidth = 768;
    d.pixelHeight = 1024;
    const auto p = calcularPerfil(d, eng::Viewport::fit(768, 1024), 0);
    EXPECT_NEAR(p._WT, 360, 0.01);
    EXPECT_NEAR(p.originX, -20, 0.01);
}

TEST(PerfilTest, PortugueseOfPortugalIsPortuguese) {
    eng::DeviceInfo d;
    d.language = "pt-PT";
    EXPECT_EQ(calcularPerfil(d, eng::Viewport::fit(640, 960), 0).idiomadispositivo, "pt");
    d.language = "pt-BR";
    EXPECT_EQ(calcularPerfil(d, eng::Viewport::fit(640, 960), 0).idiomadispositivo, "pt-BR");
}

TEST(PerfilTest, DecemberIsChristmas) {
    EXPECT_FALSE(zelmor::esNavidad(1767225600 + 12 * 3600));  // 2026-01-01
    EXPECT_TRUE(zelmor::esNavidad(1796083200 + 12 * 3600));   // 2026-12-01
}

}  // namespace
