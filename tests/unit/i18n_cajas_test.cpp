// Texts inside their boxes: in every language the game speaks, each text a player sees on the
// screens whose sizes follow the language stands inside the board or panel it is written on
// (else the screen), with every word within its wrap width and every letter drawn. The first run's
// screens are walked by the scenarios of tests/lenguas; these are the windows that walk never
// opens: the lives window, the try-again screen and the ranking.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/sim/desborde.hpp"
#include "game/ui/reintentar.hpp"
#include "game/ui/ventanavidas.hpp"
#include "juego_de_prueba.hpp"

namespace zelmor {
namespace {

const char* const kLenguas[] = {"en", "es", "fr", "de", "it", "pt", "nl", "pl",
                                "el", "tr", "ru", "ja", "zh-Hans", "zh-Hant", "ko", "ar"};

// Shown, and some of it on the screen.
bool seVe(const eng::Node& n, const eng::Viewport& v) {
    if (!n.effectivelyVisible() || n.effectiveAlpha() <= 0) return false;
    const eng::Vec2 s = n.contentSize();
    const eng::Affine m = n.worldTransform();
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const eng::Vec2 p : {m.apply({0, 0}), m.apply({s.x, 0}), m.apply({0, s.y}), m.apply({s.x, s.y})}) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return x1 > v.screenOriginX && x0 < v.screenOriginX + v.visibleWidth && y1 > 0 && y0 < v.visibleHeight;
}

std::vector<std::string> desbordes(prueba::JuegoDePrueba& j) {
    const eng::Viewport v = j.motor.viewport();
    return sim::desbordes(j.motor.root(), *j.letras, v, j->idioma, [&v](const eng::Node& n) { return seVe(n, v); });
}

TEST(TextosEnSusCajas, TheWindowsBeyondTheFirstRunInEveryLanguage) {
    // A player with charged starts and a best score, so that every offer of the windows shows.
    const std::string datos =
        "jugadorseleccionado=1|nombre1=Ana|bestscore1=900000|bestlevel1=12|vidas=0|vidasretry=2|"
        "herradurasgastadas=9|fechaultimavida=1767225000|nombre2=Bruno|bestscore2=5000|bestlevel2=3|version=115|";
    for (const char* lengua : kLenguas) {
        SCOPED_TRACE(lengua);
        prueba::JuegoDePrueba j({.idioma = lengua, .datos = datos, .letrasDelSistema = true});
        j.avanzar(300);
        ASSERT_EQ(j->idioma, lengua);

        j->showvidas();
        j.avanzar(3500);  // every offer in
        EXPECT_EQ(desbordes(j), std::vector<std::string>{}) << "the lives window";
        j->marcadorvidas.reset();
        j->gmenu->visible = false;

        j->marcadorretry = std::make_unique<PantallaReintentar>(*j);
        j->marcadorretry->abrir();
        j.avanzar(1500);
        EXPECT_EQ(desbordes(j), std::vector<std::string>{}) << "the try-again screen";
        j->marcadorretry.reset();

        j->preparaRanking();
        j->mostrarRanking();
        j.avanzar(1500);
        EXPECT_EQ(desbordes(j), std::vector<std::string>{}) << "the ranking";
    }
}

}  // namespace
}  // namespace zelmor
