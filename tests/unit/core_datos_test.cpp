// `data.txt` on its main paths: a fresh install, a save and a load, a file from another build,
// and what start-up and the end of a run derive from the saved levels.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "game/core/datos.hpp"
#include "game/i18n/textos.hpp"

namespace zelmor {
namespace {

namespace fs = std::filesystem;

// Read in binary so that line ends reach the byte comparison unchanged. A fixture that cannot be
// opened gives an empty string, so the failure shows up in the caller's expectations.
std::string leerFixture(const std::string& nombre) {
    std::ifstream f(fs::path(ZELMOR_TEST_DIR) / "fixtures" / nombre, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A directory of its own for one test, removed with its contents when the object goes out of
// scope, so no data.txt passes from one test to the next.
struct DirTemporal {
    fs::path path;
    DirTemporal() {
        std::string t = (fs::temp_directory_path() / "zelmor-datos-XXXXXX").string();
        // mkdtemp writes the final name over the XXXXXX in place, which is why the template is
        // held in a writable string.
        path = ::mkdtemp(t.data());
    }
    ~DirTemporal() { fs::remove_all(path); }
};

// Holds the default build's edition, version 115 with code 165, and the English texts. Tests that
// need another build make their own edition and leave this one alone.
class PlayersDatos : public ::testing::Test {
protected:
    PlayersDatos() { llenarIngles(textos, "Google Play Store"); }
    Edicion edicion = makeEdicion(BuildFlags{});
    Textos textos;

    // Loads text into a new record, so nothing from an earlier load can show through. It stops
    // before trasCargarJugadores: a test that looks at the mean level, the selected slot's
    // fallback or zerarranking calls that itself, in the order start-up does.
    DatosGuardados cargar(std::string_view text, const Edicion& e) {
        DatosGuardados d;
        d.idioma = "en";
        leerDatos(d, text, e, textos);
        return d;
    }
    DatosGuardados cargar(std::string_view text) { return cargar(text, edicion); }

    // Every saved value away from its default.
    DatosGuardados jugado() {
        DatosGuardados d;
        d.idioma = "en";
        reiniciarDatos(d, edicion, textos);
        // Has to be a slot with a name, since trasCargarJugadores moves the selection to slot 1
        // otherwise and the round trip would not compare equal.
        d.jugadorseleccionado = 4;
        d.vidasretry = 7;
        d.vidas = 53;
        d.fechaultimavida = 1767225600;
        d.levelmaximo = 14;
        // These three levels give the mean that the round trip expects: (12 + 9 + 6) / 3 = 9.
        d.ultimolevel = 12;
        d.penultimolevel = 9;
        d.antepenultimolevel = 6;
        d.idioma = "zh-Hans";
        d.signup = 2;
        d.rate = 40;
        d.newversion = 2;
        d.herradurasgastadas = 31;
        // This and the next three differ from the running build's 5, 1800, 900 and 3, so a test
        // can tell whether a value came from the file or from the build.
        d.reltiempoparavida = 4.5;
        d.tiempoparavidamaximo = 2400;
        d.tiempoparavidaminimo = 600;
        d.topevidas = 4;
        d.nfantasmas = 6;
        d.conectogamecenter = 1;
        d.logrosactualizados = 1;
        // Entry 0 is filler, as slots count from 1. Slots 3 and 7 are free, and slots 4 and 8 both
        // hold twelve bytes: four characters of three bytes each, and twelve of one.
        const char* nombres[] = {"", "Lucía", "Pepe", "", "馬馬馬馬", "Ann-Kathrin", "Zoë", "", "abcdefghijkl"};
        for (int i = 1; i <= 8; ++i) {
            Jugador& j = d.jugadores[i];
            j.nombre = nombres[i];
            // A free slot gets no points but still gets a level, a time and achievements, so those
            // are seen to survive without a name too. Slot 2, for example, has 1682000 points,
            // level 8 and 32.37 seconds.
            j.bestscore = j.nombre.empty() ? 0 : 1680000 + 1000 * i;
            j.bestlevel = 2 + 3 * i;
            j.besttime = 30 + i + 0.37;
            // Twelve marks with as many leading ones as the slot number: slot 3 holds
            // 111000000000. No two slots share a value, so a mix-up between slots would show.
            j.logros = std::string(size_t(i), '1') + std::string(size_t(12 - i), '0');
        }
        d.jugadores[1].avatar = "100004567";
        return d;
    }
};

TEST_F(PlayersDatos, FreshInstallWritesTheFixtureByteForByte) {
    DirTemporal dir;
    DatosGuardados d;
    d.idioma = "en";  // the device's language
    // The directory is still empty, so the load leaves the defaults in place and the save then
    // writes exactly those.
    loadJugadores(d, edicion, textos, dir.path, 0);  // no file yet
    ASSERT_TRUE(saveJugadores(d, edicion, dir.path));
    std::ifstream f(dir.path / "data.txt", std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, leerFixture("data_fresh.txt"));
}

TEST_F(PlayersDatos, FreshInstallDefaults) {
    DirTemporal dir;
    Edicion e = edicion;
    e.vidasiniciales = 5;  // shows that `vidas` comes from the edition, not a literal
    DatosGuardados d;
    d.idioma = "de";
    loadJugadores(d, e, textos, dir.path, 0);
    // Runs after the load because zerarranking and nivelmedio, checked below, are worked out from
    // the loaded values.
    trasCargarJugadores(d);
    EXPECT_EQ(d.vidas, 5);
    EXPECT_EQ(d.vidasretry, 3);
    EXPECT_EQ(d.jugadorseleccionado, 1);
    EXPECT_EQ(d.idioma, "de");
    EXPECT_EQ(d.nfantasmas, 4);
    EXPECT_EQ(d.ultversioncode, 165);
    EXPECT_EQ(d.tiempoparavidaminimo, 900);
    // No local player has points yet, which is what sets this.
    EXPECT_TRUE(d.zerarranking);
    EXPECT_FALSE(d.regalopendiente);
    EXPECT_DOUBLE_EQ(d.nivelmedio, 1);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(d.jugadores[i].id, i);
        EXPECT_EQ(d.jugadores[i], newPlayer(i, "", textos));
    }
}

TEST_F(PlayersDatos, BorrardatosIgnoresTheFile) {
    DirTemporal dir;
    // A file with 53 horseshoes and a named first player is really there, so the 3 and the empty
    // name below can only come from the defaults.
    ASSERT_TRUE(saveJugadores(jugado(), edicion, dir.path));
    BuildFlags f;
    f.borrardatos = true;
    DatosGuardados d;
    d.idioma = "en";
    loadJugadores(d, makeEdicion(f), textos, dir.path, 0);
    EXPECT_EQ(d.vidas, 3);
    EXPECT_EQ(d.jugadores[1].nombre, "");
}

TEST_F(PlayersDatos, EverySavedValueSurvivesASaveAndALoad) {
    DirTemporal dir;
    const DatosGuardados antes = jugado();
    ASSERT_TRUE(saveJugadores(antes, edicion, dir.path));

    DatosGuardados despues;
    despues.idioma = "en";
    loadJugadores(despues, edicion, textos, dir.path, 0);
    trasCargarJugadores(despues);

    // The loaded record equals the saved one except for what loading works out again: the version,
    // the mean level, zerarranking, and each player's status, class and colour. Those are set here
    // by hand so that one comparison covers the whole record.
    DatosGuardados esperado = antes;
    esperado.ultversion = "115";
    esperado.nivelmedio = 9;
    esperado.zerarranking = false;
    for (int i = 1; i <= 8; ++i) {
        Jugador& j = esperado.jugadores[i];
        // The title, class and colour follow from the best level, so the expected ones come from
        // the same function.
        const Estatus s = getStatus(j.bestlevel, 0, textos);
        j.status = s.nombre;
        j.clase = s.clase;
        j.color = s.color;
    }
    EXPECT_EQ(despues, esperado);
    EXPECT_EQ(despues.jugadores[8].nombre, "abcdefghijkl");  // twelve bytes, unchanged
    EXPECT_EQ(despues.jugadores[4].nombre, "馬馬馬馬");
    EXPECT_EQ(contarjugadoresconpuntos(despues), 6);          // slots 3 and 7 are free
}

TEST_F(PlayersDatos, FieldsLoadTheSameInAnyOrder) {
    const std::string text = escribirDatos(jugado(), edicion);
    std::vector<std::string> campos;
    // Cuts after each bar and keeps the bar with its field, so the pieces can be joined in any
    // order: "a=1|b=2|" gives "a=1|" and "b=2|".
    for (size_t a = 0, b; (b = text.find('|', a)) != std::string::npos; a = b + 1)
        campos.push_back(text.substr(a, b - a + 1));
    ASSERT_EQ(campos.size(), kNumCampos);
    // A fixed seed, so a failing order comes back on the next run. Each round shuffles the order
    // the previous one left.
    std::mt19937 rng(7);
    for (int vuelta = 0; vuelta < 5; ++vuelta) {
        std::shuffle(campos.begin(), campos.end(), rng);
        std::string barajado;
        for (const auto& c : campos) barajado += c;
        // Whether the file belongs to the running build depends on two of its keys and decides how
        // others are taken, so the result must not depend on those two being read first.
        EXPECT_EQ(cargar(barajado), cargar(text));
    }
}

TEST_F(PlayersDatos, FileOfTheOldFreeBuildKeepsPlayersAndOwesTheGift) {
    DatosGuardados d = cargar(leerFixture("data_1_0_1.txt"));
    trasCargarJugadores(d);
    // kept from the file
    EXPECT_EQ(d.jugadores[1].nombre, "Lucía");
    EXPECT_EQ(d.jugadores[1].bestscore, 84200);
    EXPECT_EQ(d.jugadores[1].status, "Advanced");
    EXPECT_EQ(d.jugadores[1].logros, "100000000000");
    EXPECT_EQ(d.jugadores[2].besttime, 48.5);
    EXPECT_EQ(d.jugadorseleccionado, 2);
    EXPECT_EQ(d.vidas, 1);
    EXPECT_EQ(d.vidasretry, 2);
    EXPECT_EQ(d.herradurasgastadas, 14);
    EXPECT_EQ(d.idioma, "es");
    EXPECT_EQ(d.rate, 20);
    // the early builds' "no time" mark
    EXPECT_EQ(d.jugadores[1].besttime, 59.99);
    EXPECT_EQ(d.jugadores[5].besttime, 59.99);
    // another build: the running build's regeneration, the notice count starts again
    EXPECT_EQ(d.newversion, 0);
    // From here to topevidas these are the running build's own values, as the version in the file
    // is not 115.
    EXPECT_EQ(d.reltiempoparavida, 5);
    EXPECT_EQ(d.tiempoparavidamaximo, 1800);
    EXPECT_EQ(d.tiempoparavidaminimo, 900);
    EXPECT_EQ(d.topevidas, 3);
    // Memory keeps the version found in the file, which tells the gift and the early-version rule
    // where the player comes from. The next save writes the running build's version instead.
    EXPECT_EQ(d.ultversion, "1_0_1");
    EXPECT_TRUE(d.regalopendiente);
    EXPECT_TRUE(d.versionantigua);
    // keys the old build never wrote
    EXPECT_EQ(d.nfantasmas, 4);
    EXPECT_EQ(d.conectogamecenter, 0);
    // The code, unlike the version above, is already the running build's after the load.
    EXPECT_EQ(d.ultversioncode, 165);
    EXPECT_EQ(d.logrosactualizados, 0);
    EXPECT_DOUBLE_EQ(d.nivelmedio, 6);
    EXPECT_FALSE(d.zerarranking);
}

TEST_F(PlayersDatos, BuildChangeRule) {
    const std::string propio = escribirDatos(jugado(), edicion);  // version=115, code 165
    // Works on a copy, so propio stays whole for the next case. The text to replace must be
    // present: find would otherwise return npos and replace would throw. Including the bar in it
    // matches the whole value, and an empty replacement removes the field cleanly.
    auto con = [&](std::string text, const std::string& de, const std::string& a) {
        text.replace(text.find(de), de.size(), a);
        return text;
    };
    BuildFlags deluxe, ios;
    deluxe.isdeluxe = true;
    ios.versionparaandroid = false;
    struct Caso {
        const char* que;
        std::string text;
        Edicion edicion;
        bool mismabuild, versionantigua, regalopendiente;
    };
    // The last three columns are mismabuild, versionantigua and regalopendiente. A different or
    // absent version makes it another build and owes the gift, except in deluxe. A different code
    // alone makes it another build on Android only, and owes nothing.
    const Caso casos[] = {
        {"same build", propio, edicion, true, false, false},
        {"other version", con(propio, "version=115|", "version=114|"), edicion, false, false, true},
        {"no version", con(propio, "version=115|", ""), edicion, false, false, true},
        {"from 1_0", con(propio, "version=115|", "version=1_0|"), edicion, false, true, true},
        {"from 1_0_1, deluxe", con(propio, "version=115|", "version=1_0_1|"), makeEdicion(deluxe), false, false, false},
        {"other code on Android", con(propio, "ultversioncode=165|", "ultversioncode=160|"), edicion, false, false, false},
        {"other code on iOS", con(propio, "ultversioncode=165|", "ultversioncode=160|"), makeEdicion(ios), true, false, false},
    };
    const DatosGuardados j = jugado();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const DatosGuardados d = cargar(c.text, c.edicion);
        EXPECT_EQ(d.versionantigua, c.versionantigua);
        EXPECT_EQ(d.regalopendiente, c.regalopendiente);
        // The file says 2, so 0 can only mean that the count was started again.
        EXPECT_EQ(d.newversion, c.mismabuild ? j.newversion : 0);
        EXPECT_EQ(d.reltiempoparavida, c.mismabuild ? j.reltiempoparavida : 5);
        EXPECT_EQ(d.tiempoparavidamaximo, c.mismabuild ? j.tiempoparavidamaximo : 1800);
        EXPECT_EQ(d.tiempoparavidaminimo, c.mismabuild ? j.tiempoparavidaminimo : 900);
        EXPECT_EQ(d.topevidas, c.mismabuild ? j.topevidas : 3);
        // players, horseshoes and credits stay whatever the build
        EXPECT_EQ(d.vidas, j.vidas);
        EXPECT_EQ(d.vidasretry, j.vidasretry);
        EXPECT_EQ(d.jugadores[1].nombre, j.jugadores[1].nombre);
        EXPECT_EQ(d.jugadores[2].bestscore, j.jugadores[2].bestscore);
    }
}

TEST_F(PlayersDatos, SameBuildWithoutTiempoparavidaminimoKeeps900) {
    std::string text = escribirDatos(jugado(), edicion);
    // 25 is the length of the whole field with its bar, twenty letters of key and five characters
    // of "=600|", so no stray separator stays behind.
    text.replace(text.find("tiempoparavidaminimo=600|"), 25, "");
    const DatosGuardados d = cargar(text);
    EXPECT_EQ(d.tiempoparavidaminimo, 900);
    EXPECT_EQ(d.tiempoparavidamaximo, 2400);  // the other same-build keys are still taken
    EXPECT_EQ(d.topevidas, 4);
}

TEST_F(PlayersDatos, LastThreeLevelsAndTheirMean) {
    DatosGuardados d = cargar("ultimolevel=9|penultimolevel=6|antepenultimolevel=3|levelmaximo=10|");
    trasCargarJugadores(d);
    EXPECT_DOUBLE_EQ(d.nivelmedio, 6);

    // next-level steps of a run: the mean moves only above `ultimolevel`, nothing shifts
    nivelalcanzado(d, 9);
    // 9 is not above ultimolevel, so the mean stays at (9 + 6 + 3) / 3.
    EXPECT_DOUBLE_EQ(d.nivelmedio, 6);
    nivelalcanzado(d, 11);
    // 11 takes the place of 9 in the sum without being stored as the last level, hence the 9
    // expected for ultimolevel below.
    EXPECT_DOUBLE_EQ(d.nivelmedio, (11 + 6 + 3) / 3.0);
    EXPECT_EQ(d.levelmaximo, 11);
    EXPECT_EQ(d.ultimolevel, 9);

    // The end of a run does shift the three: 12 comes in, 9 and 6 move back one place and 3 drops
    // out, so the mean is (12 + 9 + 6) / 3 = 9.
    registrarultimonivel(d, 12);
    EXPECT_EQ(d.ultimolevel, 12);
    EXPECT_EQ(d.penultimolevel, 9);
    EXPECT_EQ(d.antepenultimolevel, 6);
    EXPECT_DOUBLE_EQ(d.nivelmedio, 9);
    EXPECT_EQ(d.levelmaximo, 11);  // raised by the next-level step only
}

TEST_F(PlayersDatos, SelectedSlotWithoutANameFallsBackToSlotOne) {
    // Slot 5 has points but no name, and it is the name that decides whether the selection stands.
    DatosGuardados d = cargar("jugadorseleccionado=5|nombre1=Lucía|nombre5=|bestscore5=900|");
    trasCargarJugadores(d);
    EXPECT_EQ(d.jugadorseleccionado, 1);

    // player 1 without a name: stays nameless, and the selected player keeps their own name
    d = cargar("jugadorseleccionado=3|nombre3=Pepe|bestscore3=900|");
    trasCargarJugadores(d);
    EXPECT_EQ(d.jugadorseleccionado, 3);
    EXPECT_EQ(d.jugadores[3].nombre, "Pepe");
    EXPECT_EQ(d.jugadores[1].nombre, "");
    // The 900 points in slot 3 are enough to clear it, even though slot 1 is empty.
    EXPECT_FALSE(d.zerarranking);
}

TEST_F(PlayersDatos, NamesInMemoryCannotBreakTheFile) {
    DatosGuardados d = jugado();
    d.jugadores[2].nombre = "a|b=c\nd";
    // Written as it stands, this would add a second vidas field to the file. The check for 53 at
    // the end shows that the real one is read.
    d.jugadores[1].avatar = "x|vidas=999";
    d.idioma = "fr|";
    d.jugadores[3].logros = "1|1";
    const std::string text = escribirDatos(d, edicion);
    // One bar and one equals sign per field: a separator left inside any value would raise these
    // counts.
    EXPECT_EQ(std::size_t(std::count(text.begin(), text.end(), '|')), kNumCampos);
    EXPECT_EQ(std::size_t(std::count(text.begin(), text.end(), '=')), kNumCampos);
    const DatosGuardados l = cargar(text);
    EXPECT_EQ(l.jugadores[2].nombre, "abcd");
    EXPECT_EQ(l.jugadores[1].avatar, "xvidas999");
    EXPECT_EQ(l.idioma, "fr");
    // In the achievements the bar counts as a 0 instead of being dropped, so the third mark keeps
    // its place, and the string is filled up to twelve.
    EXPECT_EQ(l.jugadores[3].logros, "101000000000");
    EXPECT_EQ(l.vidas, 53);
}

TEST_F(PlayersDatos, GhostsAreNeitherSavedNorTouchedByALoad) {
    DatosGuardados d = jugado();
    d.jugadores[9] = newPlayer(9, "Fantasma");
    d.jugadores[9].bestscore = 220000;
    const std::string text = escribirDatos(d, edicion);
    EXPECT_EQ(text.find("Fantasma"), std::string::npos);
    // Loads over the same record rather than through cargar, which would start from a new one
    // without the ghost.
    leerDatos(d, text, edicion, textos);
    EXPECT_EQ(d.jugadores[9].nombre, "Fantasma");
}

TEST(PlayersNumero, NumbersAsTheFileWritesThem) {
    EXPECT_EQ(numeroTexto(3), "3");
    EXPECT_EQ(numeroTexto(59.99), "59.99");
    // Negative zero loses its sign.
    EXPECT_EQ(numeroTexto(-0.0), "0");
    EXPECT_EQ(numeroTexto(1767225600), "1767225600");
    EXPECT_EQ(numeroTexto(26.0 / 3), "8.6666666666667");  // 14 significant digits
    // The sum is really 0.30000000000000004. Rounding to 14 digits removes the tail, and the zeros
    // left at the end are not written.
    EXPECT_EQ(numeroTexto(0.1 + 0.2), "0.3");
    // plain decimals at every size, never an exponent
    EXPECT_EQ(numeroTexto(1e-05), "0.00001");
    EXPECT_EQ(numeroTexto(-2.5e-7), "-0.00000025");
    // Zeros before the first significant digit do not count towards the 14.
    EXPECT_EQ(numeroTexto(1.0 / 3 * 1e-3), "0.00033333333333333");
    EXPECT_EQ(numeroTexto(1e15), "1000000000000000");
    // The first 14 digits round up from ...234 to ...235, and zeros fill the remaining places.
    EXPECT_EQ(numeroTexto(123456789012345678.0), "123456789012350000");  // 14 significant digits
    EXPECT_EQ(numeroTexto(9999999999999), "9999999999999");
    EXPECT_EQ(numeroTexto(100), "100");
}

TEST(PlayersNumero, WhatIsWrittenReadsBackTheSame) {
    Textos textos;
    llenarIngles(textos, "Google Play Store");
    const Edicion e = makeEdicion(BuildFlags{});
    DatosGuardados d;
    d.idioma = "en";
    reiniciarDatos(d, e, textos);
    // Small enough that common number formatting would turn to an exponent, which the file must
    // not contain.
    d.reltiempoparavida = 0.00001;
    d.jugadores[2].besttime = 1.5e-4;
    const std::string text = escribirDatos(d, e);
    EXPECT_EQ(text.find("e-"), std::string::npos);
    EXPECT_NE(text.find("reltiempoparavida=0.00001|"), std::string::npos);
    EXPECT_NE(text.find("besttime2=0.00015|"), std::string::npos);
    DatosGuardados leido;
    leido.idioma = "en";
    ASSERT_TRUE(leerDatos(leido, text, e, textos));
    EXPECT_EQ(leido.jugadores[2].besttime, 1.5e-4);
}

}  // namespace
}  // namespace zelmor
