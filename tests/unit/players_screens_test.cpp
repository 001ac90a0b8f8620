// The players screens: casing and trimming of names over UTF-8, closing the gap of a deleted
// slot, and what the screens do with the keyboard, the selection, the saved file and the
// ghosts. The long flows are scenario files (players_*.sim).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/headless/headless_platform.hpp"
#include "game/players/editarjugador.hpp"
#include "game/core/nombres.hpp"
#include "game/players/pantallajugadores.hpp"
#include "game/shell/menu.hpp"
#include "game/ui/boton.hpp"
#include "tests/unit/juego_de_prueba.hpp"
#include "game/i18n/textos.hpp"

namespace zelmor {
namespace {

using prueba::JuegoDePrueba;

TEST(PlayersNames, FirstLetterUpAndTheRestDownInEveryCasedScript) {
    const std::pair<const char*, const char*> casos[] = {
        {"kNIGHT", "Knight"},
        {"", ""},
        {"ÉCOLE", "École"},
        {"élan", "Élan"},
        {"ÿves", "Ÿves"},          // the one Latin-1 small letter whose capital lies elsewhere
        {"ŁÓDŹ", "Łódź"},
        {"ışık", "Işık"},
        {"ĐẶNG", "Đặng"},
        {"ΆΡΗΣ", "Άρης"},          // the sigma that ends the word takes its final form
        {"ΣΑΣ ΣΑΣ", "Σας σας"},
        {"ΌΛΓΑ", "Όλγα"},
        {"жУК", "Жук"},
        {"ЁЛКА", "Ёлка"},
        {"ԱՐԱ", "Արա"},
        {"さくら", "さくら"},        // no letter case: as typed
        {"ليلى", "ليلى"},
        {"1ABC", "1abc"},          // the first character is the 1
        {"a\xC3", "A\xC3"},        // half a character at the end goes through untouched
        {"\xFF" "AB", "\xFF" "ab"},
    };
    for (auto [texto, esperado] : casos) {
        SCOPED_TRACE(texto);
        const std::string r = InicialconMayuscula(texto);
        EXPECT_EQ(r, esperado);
        EXPECT_LE(r.size(), std::string(texto).size());  // casing never makes a name longer
    }
}

TEST(PlayersNames, ConfirmedNamesAreTrimmedCleanedAndCut) {
    const std::pair<const char*, const char*> casos[] = {
        {"  rOOK  ", "Rook"},
        {"   ", ""},
        {"\xE3\x80\x80\xC2\xA0", ""},  // an ideographic and a no-break space are blanks too
        {"an a", "An a"},              // the blanks inside stay
        {"a|b=c", "Abc"},
        {"abcdefghijklm", "Abcdefghijkl"},
        {"abcdefghijké", "Abcdefghijk"},  // é would end at the 13th byte
        {"さくらんぼ", "さくらん"},
    };
    for (auto [texto, esperado] : casos) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(nombreConfirmado(texto), esperado);
    }
}

std::array<Jugador, 17> cincoJugadores(const Textos& textos) {
    std::array<Jugador, 17> t{};
    const char* nombres[] = {"", "Rook", "Ana", "Bea", "Carl", "Dora", "", "", ""};
    for (int i = 1; i <= 8; ++i) {
        t[size_t(i)] = newPlayer(i, nombres[i], textos);
        t[size_t(i)].bestscore = i * 100;
    }
    t[9] = newPlayer(9, "Ghost", textos);
    return t;
}

TEST(PlayersDelete, SlotsBelowMoveUpAndTheOwnerIsEmptiedInPlace) {
    Textos textos;
    llenarIngles(textos, "Google Play Store");
    struct Caso {
        int slot;
        std::array<const char*, 8> nombres;
        std::array<long long, 8> puntos;
    };
    const Caso casos[] = {
        {3, {"Rook", "Ana", "Carl", "Dora", "", "", "", ""}, {100, 200, 400, 500, 600, 700, 800, 0}},
        {1, {"", "Ana", "Bea", "Carl", "Dora", "", "", ""}, {0, 200, 300, 400, 500, 600, 700, 800}},
        {8, {"Rook", "Ana", "Bea", "Carl", "Dora", "", "", ""}, {100, 200, 300, 400, 500, 600, 700, 0}},
        {0, {"Rook", "Ana", "Bea", "Carl", "Dora", "", "", ""}, {100, 200, 300, 400, 500, 600, 700, 800}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.slot);
        std::array<Jugador, 17> t = cincoJugadores(textos);
        EXPECT_EQ(&borrajugadorvacio(t, c.slot, textos), &t);
        for (int i = 1; i <= 8; ++i) {
            EXPECT_EQ(t[size_t(i)].nombre, c.nombres[size_t(i) - 1]) << i;
            EXPECT_EQ(t[size_t(i)].bestscore, c.puntos[size_t(i) - 1]) << i;
            EXPECT_EQ(t[size_t(i)].id, i);
        }
        EXPECT_EQ(t[9].nombre, "Ghost");
    }
}

// The owner's first visit, a rename and a free slot alike: typing goes to the field at once.
TEST(PlayersScreens, TheFieldHasTheKeyboardAsSoonAsTheScreenOpens) {
    JuegoDePrueba j({.datos = "nombre1=Rook|bestscore1=10|nombre2=Ana|version=115|"});
    EditarJugador& e = *j->editarjugadores;
    for (const int slot : {1, 2, 3}) {
        SCOPED_TRACE(slot);
        e.editarJugador(slot);
        EXPECT_EQ(j->jugadorseleccionado, slot);
        EXPECT_EQ(e.campo->text(), j->jugadores[size_t(slot)].nombre);
        EXPECT_TRUE(e.campo->focused());
        j.avanzar(EditarJugador::kEntrada + 50);
        EXPECT_TRUE(e.campo->focused());
        EXPECT_TRUE(e.campo->visible);
        EXPECT_FLOAT_EQ(e.campo->alpha, EditarJugador::kAlfaCampo);
        e.ok();
        EXPECT_FALSE(e.campo->focused());
        j.avanzar(EditarJugador::kSalida + 40);
        EXPECT_FALSE(e.capa->visible);
        EXPECT_FALSE(e.campo->visible);
    }
}

TEST(PlayersScreens, TypingIsCutAndCleanedByTheGameWhicheverFieldTypes) {
    JuegoDePrueba j;
    EditarJugador& e = *j->editarjugadores;
    e.editarJugador(2);
    auto& campo = dynamic_cast<eng::HeadlessTextField&>(*e.campo);
    campo.type("ab|c=");
    EXPECT_EQ(campo.text(), "abc");
    campo.type("дефгхий");  // 14 more bytes: four letters fit, the fifth would be split
    EXPECT_EQ(campo.text(), "abcдефг");
    campo.backspace(2);
    EXPECT_EQ(campo.text(), "abcде");
    campo.focus(true);
    campo.submit();  // the return key closes the keyboard
    EXPECT_FALSE(campo.focused());
}

TEST(PlayersScreens, ANameReachesTheFileOnlyWhenThePlayersScreenIsConfirmed) {
    JuegoDePrueba j({.datos = "nombre1=Rook|bestscore1=10|version=115|"});
    j->menu->limpiarPantalla();
    j.avanzar(800);
    EditarJugador& e = *j->editarjugadores;
    PantallaJugadores& p = *j->objscreenplayers;
    const std::string antes = j.archivo();
    e.editarJugador(2);
    j.avanzar(600);
    e.campo->setText("ana");
    e.ok();
    j.avanzar(600);
    EXPECT_EQ(j->jugadores[2].nombre, "Ana");
    EXPECT_EQ(j.archivo(), antes);
    EXPECT_TRUE(p.capa->visible);
    EXPECT_FALSE(j->rankingactualizado);
    j->rankingactualizado = true;
    p.ok();
    EXPECT_NE(j.archivo().find("nombre2=Ana|"), std::string::npos);
    EXPECT_NE(j.archivo().find("jugadorseleccionado=2|"), std::string::npos);
    EXPECT_EQ(j->partida.jugador, &j->jugadores[2]);
    EXPECT_FALSE(j->rankingactualizado);  // another player plays now
    EXPECT_FALSE(p.capa->visible);
    EXPECT_EQ(j->menu->nombrejugador->text, "Ana");

    // the same player again, under the same name: the ranking stays as it was built
    j->menu->limpiarPantalla();
    j.avanzar(800);
    j->rankingactualizado = true;
    e.editarJugador(2);
    j.avanzar(600);
    e.ok();
    j.avanzar(600);
    p.ok();
    EXPECT_TRUE(j->rankingactualizado);
}

TEST(PlayersScreens, OkWaitsForTheMenuToHaveGone) {
    JuegoDePrueba j({.datos = "nombre1=Rook|bestscore1=10|version=115|"});
    PantallaJugadores& p = *j->objscreenplayers;
    j->menu->limpiarPantalla();
    p.seleccionarJugadores();
    j.avanzar(500);
    p.ok();  // the menu is still on its way out
    EXPECT_TRUE(p.capa->visible);
    j.avanzar(300);
    p.ok();
    EXPECT_FALSE(p.capa->visible);
    EXPECT_TRUE(j->gmenu->visible);
}

TEST(PlayersScreens, OkOnAFreeSlotAsksForItsNameFirst) {
    JuegoDePrueba j({.datos = "nombre1=Rook|bestscore1=10|version=115|"});
    j->menu->limpiarPantalla();
    j.avanzar(800);
    PantallaJugadores& p = *j->objscreenplayers;
    p.seleccionarJugadores();
    p.selectplayer(4);
    EXPECT_EQ(j->jugadorseleccionado, 4);
    p.ok();
    EXPECT_FALSE(j->gmenu->visible);
    EXPECT_TRUE(j->editarjugadores->capa->visible);
    EXPECT_EQ(j->editarjugadores->titulo->text, "Edit player #4");
}

TEST(PlayersScreens, DeletingKeepsTheGhostsWhileSomebodyElseHasAScore) {
    struct Caso {
        const char* datos;
        int nfantasmas;
        bool zerarranking;
    };
    const Caso casos[] = {
        {"nombre1=Rook|bestscore1=10|nombre2=Ana|bestscore2=20|nfantasmas=6|version=115|", 6, false},
        {"nombre1=Rook|nombre2=Ana|bestscore2=20|nfantasmas=6|version=115|", 4, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.datos);
        JuegoDePrueba j({.datos = c.datos});
        EditarJugador& e = *j->editarjugadores;
        e.editarJugador(2);
        j.avanzar(600);
        e.borrar();
        ASSERT_NE(j.plataforma.openAlert(), nullptr);
        j.plataforma.answer(2);
        EXPECT_EQ(j->jugadores[2].nombre, "");
        EXPECT_EQ(j->nfantasmas, c.nfantasmas);
        EXPECT_EQ(j->zerarranking, c.zerarranking);
        EXPECT_NE(j.archivo().find("nfantasmas=" + std::to_string(c.nfantasmas) + "|"), std::string::npos);
    }
}

TEST(PlayersScreens, SizesFollowTheLanguage) {
    struct Caso {
        const char* idioma;
        float lista, titulo, tituloedicion, edit, borrar;
    };
    const Caso casos[] = {
        {"en", 30, 42, 42, 30, 30},
        {"ru", 18, 42, 25, 20, 30},
        {"el", 18, 32, 25, 20, 20},
        {"ja", 18, 32, 32, 30, 30},
        {"es", 30, 38, 42, 30, 30},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        JuegoDePrueba j;
        j->idioma = c.idioma;
        PantallaJugadores& p = *j->objscreenplayers;
        EditarJugador& e = *j->editarjugadores;
        p.traducir();
        e.traducir();
        p.atualizaScreenPlayers();
        EXPECT_EQ(p.filas[1].etiqueta->fontSize, c.lista);
        EXPECT_EQ(p.filas[8].etiqueta->fontSize, c.lista);
        EXPECT_EQ(p.titulo->fontSize, c.titulo);
        EXPECT_EQ(e.titulo->fontSize, c.tituloedicion);
        EXPECT_EQ(p.botonedit->texto->fontSize, c.edit);
        EXPECT_EQ(e.botondelete->texto->fontSize, c.borrar);
    }
}

}  // namespace
}  // namespace zelmor

namespace zelmor {
namespace {

// WCAG's contrast of two opaque colours, 1 to 21.
double contraste(eng::Color a, eng::Color b) {
    auto luz = [](eng::Color c) {
        auto canal = [](double v) {
            v /= 255;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * canal(c.r) + 0.7152 * canal(c.g) + 0.0722 * canal(c.b);
    };
    const double x = luz(a), y = luz(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

eng::Color sobre(eng::Color arriba, eng::Color fondo) {
    const double a = arriba.a / 255.0;
    auto mezcla = [a](uint8_t x, uint8_t y) { return uint8_t(std::lround(x * a + y * (1 - a))); };
    return {mezcla(arriba.r, fondo.r), mezcla(arriba.g, fondo.g), mezcla(arriba.b, fondo.b), 255};
}

// Delete stood as a flat red rectangle beside the planks, and a free slot's blue label all but
// vanished on the selector's dark glass. Delete is a plank of its own, and a free slot's label
// reads on the glass, as a name does.
TEST(PlayersScreens, DeleteIsAPlankAndAFreeSlotReadsOnTheSelector) {
    JuegoDePrueba j({.datos = "nombre1=Rook|jugadorseleccionado=2|version=115|"});
    const Boton& borrar = *j->editarjugadores->botondelete;
    EXPECT_TRUE(borrar.tablon->visible);
    EXPECT_FALSE(borrar.rectangulo->visible);
    EXPECT_EQ(borrar.tablon->image, "botontablonborrar.png");
    EXPECT_FLOAT_EQ(borrar.tablon->width, j->editarjugadores->botonok->tablon->width);

    PantallaJugadores& p = *j->objscreenplayers;
    p.atualizaScreenPlayers();
    const eng::Color vidrio{21, 64, 107, 255};  // the plate's glass, the darkest the selector gets
    ASSERT_EQ(p.filas[2].etiqueta->text, "[Player #2]");
    EXPECT_GE(contraste(sobre(p.filas[2].etiqueta->color, vidrio), vidrio), 4.5);  // a text that reads at a glance
}

}  // namespace
}  // namespace zelmor
