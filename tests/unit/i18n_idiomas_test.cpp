// The device codes, the switch and the sizes that follow the language, on the whole game.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/sdl/text_runs.hpp"
#include "game/i18n/idiomas.hpp"
#include "game/rules/marcador.hpp"
#include "game/shell/consulta.hpp"
#include "game/shell/menu.hpp"
#include "game/ui/boton.hpp"
#include "game/ui/pausa.hpp"
#include "juego_de_prueba.hpp"

namespace zelmor {
namespace {

std::string get(const Juego& j, const std::string& nombre) { return consultar(j, nombre).value_or("?"); }

TEST(Idiomas, DeviceCodesPickTheirLanguageAndItsNameInTheChooser) {
    const struct {
        const char* dispositivo;
        const char* idioma;    // after the application start
        const char* nombre;    // what the chooser shows
        const char* jugar;     // the text of Play
    } casos[] = {
        {"en", "en", "English", "Play"},
        {"es-419", "es", "Español", "Jugar"},
        {"es-US", "es", "Español", "Jugar"},
        {"pt-PT", "pt", "Português", "Jogar"},
        {"pt-BR", "pt", "Português", "Jogar"},
        {"zh-TW", "zh-Hant", "繁體中文", "開始"},
        {"zh", "zh-Hans", "简体中文", "开始"},
        {"zh-CN", "zh-Hans", "简体中文", "开始"},
        {"el-GR", "el", "ελληνικά", "Παίξε"},
        {"ru", "ru", "русский", "Играть"},
        {"ar", "ar", "العربية", "العب"},
        {"ko-KR", "ko", "한국어", "플레이"},
        // no language of its own: English texts, the code kept as the device said it
        {"sv", "sv", "English", "Play"},
        {"th", "th", "English", "Play"},
        {"fr-CA", "fr-CA", "English", "Play"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dispositivo);
        prueba::JuegoDePrueba j({.idioma = c.dispositivo});
        EXPECT_EQ(j->idioma, c.idioma);
        EXPECT_EQ(get(*j, "nombreidioma"), c.nombre);
        EXPECT_EQ(j->textos[Texto::Play], c.jugar);
        EXPECT_EQ(j->textos[Texto::Failed], "Failed");  // every language
    }
}

TEST(Idiomas, TheChooserStandsAtEnglishForACodeItDoesNotOffer) {
    prueba::JuegoDePrueba j({.idioma = "sv"});
    EXPECT_EQ(get(*j, "ididioma"), "1");
    ASSERT_EQ(j->listaidiomas.size(), 16u);
    // one tap on its arrows goes to the second or to the last
    EXPECT_EQ(j->listaidiomas[1], "Español");
    EXPECT_EQ(j->listaidiomas[15], "العربية");
    for (size_t i = 0; i < codigosidiomas.size(); ++i) EXPECT_EQ(posicionIdioma(codigosidiomas[i]), int(i) + 1);
}

// Every text of the tree, shown or not: the screens that stay alive keep theirs.
void cadaTexto(const eng::Node& n, const std::function<void(const std::string&)>& f) {
    if (n.kind() == eng::Kind::Text) f(n.text);
    for (const auto& c : n.children()) cadaTexto(*c, f);
}

TEST(Idiomas, SwitchingFromJapaneseToFrenchLeavesNoJapanese) {
    prueba::JuegoDePrueba j({.idioma = "ja"});
    j.avanzar(3000);
    bool japones = false;
    auto mira = [&](const std::string& t) {
        std::vector<eng::text::CodePoint> cps;
        eng::text::decodeUtf8(t, cps);
        for (const auto& c : cps)
            if (eng::text::scriptOf(c.cp) == eng::text::Script::Han || (c.cp >= 0x3000 && c.cp <= 0x30FF) ||
                (c.cp >= 0xFF00 && c.cp <= 0xFFEF)) {
                japones = true;
                ADD_FAILURE() << "still Japanese: \"" << t << "\"";
                return;
            }
    };
    j->traducir("fr");
    EXPECT_EQ(j->idioma, "fr");
    cadaTexto(j.motor.root(), mira);
    for (int i = 1; i <= Textos::kSize; ++i)
        if (i != 26 && (i < 45 || i > 60)) mira(j->textos.numero(i));  // the language names are each in its own
    EXPECT_FALSE(japones);
    // the keys French leaves to English read English again
    EXPECT_EQ(j->textos[Texto::Failed], "Failed");
    EXPECT_EQ(j->jugadores[1].status, "Novice");
}

TEST(Idiomas, TheMenuButtonsKeepTheWidthOfTheStartUpLanguage) {
    for (const auto& [desde, hacia, ancho] :
         {std::tuple{"el", "en", 200.f}, std::tuple{"ru", "fr", 200.f}, std::tuple{"en", "ru", 180.f}, std::tuple{"es", "el", 180.f}}) {
        prueba::JuegoDePrueba j({.idioma = desde});
        const float antes = j->menu->botonplay->tablon->width;
        j->traducir(hacia);
        EXPECT_EQ(j->menu->anchobotones, ancho) << desde << " to " << hacia;
        EXPECT_EQ(j->menu->botonplay->tablon->width, antes) << desde << " to " << hacia;
    }
}

}  // namespace
}  // namespace zelmor
