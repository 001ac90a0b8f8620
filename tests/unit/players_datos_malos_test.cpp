// Damaged, hand-edited or hostile `data.txt` files: each loads to a sound state, the damaged
// value takes its default (or the nearest sound value) and the rest of the file still loads.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/files.hpp"
#include "game/core/datos.hpp"
#include "game/i18n/textos.hpp"

namespace zelmor {
namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so texts and edition start afresh. The tests
// compare two ways of reaching a state: cargar parses a text, while fresco resets without one.
class PlayersDatosMalos : public ::testing::Test {
protected:
    // Members are initialised before this body runs, although they are declared below it, so
    // textos already exists when it is filled.
    PlayersDatosMalos() { llenarIngles(textos, "Google Play Store"); }
    Edicion edicion = makeEdicion(BuildFlags{});
    Textos textos;

    // Parses into a newly built object without calling reiniciarDatos first, so the "empty file"
    // case, which expects equality with fresco(), shows that leerDatos sets the defaults by
    // itself. The language is set beforehand to play the device's; "idioma=|" must leave that "en"
    // standing.
    DatosGuardados cargar(std::string_view text) {
        DatosGuardados d;
        d.idioma = "en";
        leerDatos(d, text, edicion, textos);
        return d;
    }
    // The yardstick for "nothing was loaded". It sets the same language as cargar, because the
    // whole-object comparisons would otherwise differ on idioma alone.
    DatosGuardados fresco() {
        DatosGuardados d;
        d.idioma = "en";
        reiniciarDatos(d, edicion, textos);
        return d;
    }
};

TEST_F(PlayersDatosMalos, TableOfBadFiles) {
    using D = const DatosGuardados&;
    struct Caso {
        const char* que;
        // A std::string rather than a C string, since the last case holds a zero byte. That case
        // passes its length, 20, explicitly; built from the bare literal, the text would end after
        // "nombre1=A".
        std::string text;
        std::function<void(D)> comprobar;
    };
    // The first two cases capture this by reference, so it has to be declared before the table and
    // outlive it.
    const DatosGuardados inicial = fresco();
    const Caso casos[] = {
        {"empty file", "", [&](D d) { EXPECT_EQ(d, inicial); }},
        {"no field at all", "hello\nworld", [&](D d) { EXPECT_EQ(d, inicial); }},
        {"unknown keys and pieces without =", "foo=bar|vidas=7|junk|=5||vidas2=1|",
         [](D d) { EXPECT_EQ(d.vidas, 7); EXPECT_EQ(d.vidasretry, 3); }},
        {"a last field without its closing |", "vidas=7|nombre2=Pepe|bestscore2=12",
         [](D d) { EXPECT_EQ(d.vidas, 7); EXPECT_EQ(d.jugadores[2].nombre, "Pepe"); EXPECT_EQ(d.jugadores[2].bestscore, 12); }},
        {"a file of one field without its |", "vidas=5", [](D d) { EXPECT_EQ(d.vidas, 5); }},
        {"a hand-edited file ending in a line end", "vidasretry=2|vidas=5\n", [](D d) { EXPECT_EQ(d.vidas, 5); }},
        {"not a number", "vidas=abc|vidasretry=5|bestscore1=12k|rate=|",
         [](D d) { EXPECT_EQ(d.vidas, 3); EXPECT_EQ(d.vidasretry, 5); EXPECT_EQ(d.jugadores[1].bestscore, 0); EXPECT_EQ(d.rate, 0); }},
        {"NaN and infinities", "vidas=nan|besttime1=inf|reltiempoparavida=-inf|version=115|bestscore2=1e999|",
         [](D d) { EXPECT_EQ(d.vidas, 3); EXPECT_EQ(d.jugadores[1].besttime, 59.99); EXPECT_EQ(d.reltiempoparavida, 5); EXPECT_EQ(d.jugadores[2].bestscore, 0); }},
        {"negative counts", "vidas=-4|vidasretry=-1|herradurasgastadas=-9|bestscore1=-50|fechaultimavida=-100|",
         [](D d) { EXPECT_EQ(d.vidas, 3); EXPECT_EQ(d.vidasretry, 3); EXPECT_EQ(d.herradurasgastadas, 0); EXPECT_EQ(d.jugadores[1].bestscore, 0); EXPECT_EQ(d.fechaultimavida, 0); }},
        {"huge counts are capped", "vidas=1e300|bestscore1=1e300|bestlevel1=5000|",
         [](D d) { EXPECT_EQ(d.vidas, 1000000000); EXPECT_EQ(d.jugadores[1].bestscore, 9999999999999); EXPECT_EQ(d.jugadores[1].bestlevel, 1000); EXPECT_EQ(d.jugadores[1].clase, 8); }},
        {"fractions and spaces", "vidas= 2.7 |bestlevel1=9.5|jugadorseleccionado=4.5|nombre4=Ana|",
         [](D d) { EXPECT_EQ(d.vidas, 2); EXPECT_EQ(d.jugadores[1].bestlevel, 9); EXPECT_EQ(d.jugadorseleccionado, 4); }},
        {"selected slot 0", "jugadorseleccionado=0|", [](D d) { EXPECT_EQ(d.jugadorseleccionado, 1); }},
        {"selected slot 9", "jugadorseleccionado=9|", [](D d) { EXPECT_EQ(d.jugadorseleccionado, 1); }},
        {"levels below 1", "ultimolevel=0|penultimolevel=-3|levelmaximo=0|bestlevel2=0|",
         [](D d) { EXPECT_EQ(d.ultimolevel, 1); EXPECT_EQ(d.penultimolevel, 1); EXPECT_EQ(d.levelmaximo, 1); EXPECT_EQ(d.jugadores[2].bestlevel, 1); }},
        {"best times", "besttime1=99.99|besttime2=0|besttime3=-5|besttime4=41.5|",
         [](D d) { EXPECT_EQ(d.jugadores[1].besttime, 59.99); EXPECT_EQ(d.jugadores[2].besttime, 59.99); EXPECT_EQ(d.jugadores[3].besttime, 59.99); EXPECT_EQ(d.jugadores[4].besttime, 41.5); }},
        {"ghost count outside 4..8", "nfantasmas=2|", [](D d) { EXPECT_EQ(d.nfantasmas, 4); }},
        {"ghost count above 8", "nfantasmas=12|", [](D d) { EXPECT_EQ(d.nfantasmas, 8); }},
        {"flags that are not 0 or 1", "conectogamecenter=5|logrosactualizados=-1|",
         [](D d) { EXPECT_EQ(d.conectogamecenter, 0); EXPECT_EQ(d.logrosactualizados, 0); }},
        {"regeneration that would divide by zero", "version=115|ultversioncode=165|tiempoparavidaminimo=0|tiempoparavidamaximo=-1|topevidas=0|reltiempoparavida=0|",
         [](D d) { EXPECT_EQ(d.tiempoparavidaminimo, 900); EXPECT_EQ(d.tiempoparavidamaximo, 1800); EXPECT_EQ(d.topevidas, 3); EXPECT_EQ(d.reltiempoparavida, 5); }},
        {"achievements not 12 of 0/1", "logros1=101|logros2=1x1111111111111|logros3=|logros4=ABCDEFGHIJKL|",
         [](D d) {
             // Short strings are filled up with zeros on the right: "101" keeps its three flags
             // and gains nine zeros.
             EXPECT_EQ(d.jugadores[1].logros, "101000000000");
             // The x becomes a 0 in its own place instead of being dropped, so the flags after it
             // do not shift; what lies past the twelfth is cut.
             EXPECT_EQ(d.jugadores[2].logros, "101111111111");
             EXPECT_EQ(d.jugadores[3].logros, "000000000000");
             // Twelve characters is the right length, but none is 0 or 1, so the result equals
             // that of the empty value above.
             EXPECT_EQ(d.jugadores[4].logros, "000000000000");
         }},
        {"names too long, with separators, line breaks, bad UTF-8",
         "nombre1=Bartholomew the Great|nombre2=a=b|nombre3=Ana\nMaria|nombre4=\xff\xfe" "Eva\xc3|nombre5=ÑÑÑÑÑÑÑ|",
         [](D d) {
             // The limit is 12 bytes: "Bartholomew" takes 11 and the blank is the 12th. Loading
             // leaves that trailing blank in place.
             EXPECT_EQ(d.jugadores[1].nombre, "Bartholomew ");
             // The first = parts key from value; the second belongs to the value and is taken out
             // of the name.
             EXPECT_EQ(d.jugadores[2].nombre, "ab");
             EXPECT_EQ(d.jugadores[3].nombre, "AnaMaria");
             // The invalid bytes in front and the lone lead byte at the end are dropped. The
             // literal is split before "Eva" because E is a hex digit and would be read as part of
             // the \xfe escape.
             EXPECT_EQ(d.jugadores[4].nombre, "Eva");
             // Ñ takes two bytes in UTF-8, so seven make 14 and six fill the 12 exactly; no letter
             // is split.
             EXPECT_EQ(d.jugadores[5].nombre, "ÑÑÑÑÑÑ");
         }},
        {"empty or broken language keeps the device's", "idioma=|", [](D d) { EXPECT_EQ(d.idioma, "en"); }},
        {"language with a line end", "idioma=fr\r\n|", [](D d) { EXPECT_EQ(d.idioma, "fr"); }},
        {"a repeated key: the last wins", "vidas=1|vidas=8|", [](D d) { EXPECT_EQ(d.vidas, 8); }},
        {"editor's byte-order mark and line end", "\xEF\xBB\xBFvidas=6|\nvidasretry=2|\n",
         [](D d) { EXPECT_EQ(d.vidas, 6); EXPECT_EQ(d.vidasretry, 2); }},
        {"NUL bytes", std::string("vidas=4|nombre1=A\0B|", 20),
         [](D d) { EXPECT_EQ(d.vidas, 4); EXPECT_EQ(d.jugadores[1].nombre, "AB"); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        DatosGuardados d = cargar(c.text);
        c.comprobar(d);
        // Runs after the case's own checks, so those see what the parser alone produced. Whatever
        // slot the file named, the selection must then be within 1 to 8.
        trasCargarJugadores(d);
        EXPECT_GE(d.jugadorseleccionado, 1);
        EXPECT_LE(d.jugadorseleccionado, 8);
    }
}

TEST_F(PlayersDatosMalos, EveryCutOfAFullFileLoadsWhatIsWhole) {
    DatosGuardados lleno = fresco();
    // Differs from the default of 3, so a loaded value can be told from a missing one.
    lleno.vidas = 42;
    for (int i = 1; i <= 8; ++i) {
        lleno.jugadores[i].nombre = "Jugador " + std::to_string(i);
        // A different score per slot, so a value landing in the wrong slot would fail the
        // comparison below.
        lleno.jugadores[i].bestscore = 120000 + i;
    }
    const std::string text = escribirDatos(lleno, edicion);
    // Goes up to and including text.size(), which covers both the empty file and the uncut one.
    for (size_t n = 0; n <= text.size(); ++n) {
        const std::string_view corte = std::string_view(text).substr(0, n);
        // the field the cut runs through is read as far as it goes; every other one is whole
        // or at its default
        const size_t inicio = corte.rfind('|') == std::string_view::npos ? 0 : corte.rfind('|') + 1;
        // The key of the cut field: "...|vidas=4" gives "vidas". Without an = the count is huge
        // and substr stops at the end, so "...|vid" gives "vid". A cut just after a | gives an
        // empty key, and then no field is excused from the checks.
        const std::string_view cortado = corte.substr(inicio, corte.find('=', inicio) - inicio);
        const DatosGuardados d = cargar(corte);
        for (int i = 1; i <= 8; ++i) {
            const auto& j = d.jugadores[i];
            const std::string k = std::to_string(i);
            // A name cut short, such as "Jug", is neither empty nor whole, so the field under the
            // cut is skipped. ASSERT ends the test at the first bad length, which n reports.
            if (cortado != "nombre" + k) {
                ASSERT_TRUE(j.nombre.empty() || j.nombre == lleno.jugadores[i].nombre) << n;
            }
            if (cortado != "bestscore" + k) {
                ASSERT_TRUE(j.bestscore == 0 || j.bestscore == lleno.jugadores[i].bestscore) << n;
            }
        }
        if (cortado != "vidas") {
            // Cutting inside the number can leave "vidas=4", which is neither 3 nor 42; hence the
            // exception for that key.
            ASSERT_TRUE(d.vidas == 3 || d.vidas == 42) << n;
        }
    }
    // The loop also accepts defaults, so a loader that read nothing would pass it. This proves
    // that values really arrive, down to the last slot.
    EXPECT_EQ(cargar(text).jugadores[8].bestscore, 120008);
}

// A file that is there but cannot be loaded is set aside under a name of its own before the
// fresh state is saved; nothing the player had is written over.
TEST_F(PlayersDatosMalos, AFileThatCannotBeLoadedIsSetAsideNotOverwritten) {
    // mkdtemp replaces the six X in place, so it needs a writable buffer that ends in them.
    std::string t = (fs::temp_directory_path() / "zelmor-malos-XXXXXX").string();
    const fs::path dir = ::mkdtemp(t.data());
    const DatosGuardados inicial = fresco();
    // A fixed clock makes the time stamp in the expected file names predictable.
    const long long ahora = 1767225600;  // 2026-01-01 00:00:00 UTC
    // The text of a fresh state serves twice: as the good part of the oversized file, and as what
    // data.txt must hold after saving.
    const std::string bueno = escribirDatos(fresco(), edicion);
    struct Caso {
        const char* que;
        std::function<void(const fs::path&)> preparar;
        CargaDatos::Estado estado;
        // Null where nothing is to be set aside; the checks on the kept file are then skipped.
        const char* apartado;  // the name it is kept under
    };
    const Caso casos[] = {
        {"a good file with one long unknown field",
         [&](const fs::path& f) { std::ofstream(f, std::ios::binary) << bueno << "nota=" << std::string(kMaxArchivoDatos, 'x') << "|"; },
         CargaDatos::Estado::Apartado, "data.txt.too-large-20260101-000000"},
        {"no field at all", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << "\x89PNG\r\n\x1a\n"; },
         CargaDatos::Estado::Apartado, "data.txt.unreadable-20260101-000000"},
        {"fields, but not one key of ours", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << "\x03=\xff|width=640|vidas9=1|"; },
         CargaDatos::Estado::Apartado, "data.txt.unreadable-20260101-000000"},
        {"a directory", [](const fs::path& f) { fs::create_directory(f); fs::create_directory(f / "inside"); },
         CargaDatos::Estado::Apartado, "data.txt.unreadable-20260101-000000"},
        {"that name already taken", [](const fs::path& f) {
             // Both files exist before loading, and the second holds the name this clock would
             // produce, so the kept file is expected with "-2" added.
             std::ofstream(f, std::ios::binary) << "junk";
             std::ofstream(f.parent_path() / "data.txt.unreadable-20260101-000000") << "older junk";
         },
         CargaDatos::Estado::Apartado, "data.txt.unreadable-20260101-000000-2"},
        {"an empty file: nothing to lose", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << " \n"; },
         CargaDatos::Estado::Nuevo, nullptr},
        {"no file", [](const fs::path&) {}, CargaDatos::Estado::Nuevo, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // The clock is the same for all cases, so a file set aside by an earlier one would occupy
        // the name and push the next to "-2".
        fs::remove_all(dir);
        fs::create_directory(dir);
        c.preparar(dir / "data.txt");
        // Read before loading moves the file. Twice the limit is allowed because the oversized
        // case exceeds kMaxArchivoDatos by design.
        const auto antes = eng::readSmallFile(dir / "data.txt", 2 * kMaxArchivoDatos);
        DatosGuardados d;
        d.idioma = "en";
        const CargaDatos carga = loadJugadores(d, edicion, textos, dir, ahora);
        EXPECT_EQ(d, inicial);
        EXPECT_EQ(carga.estado, c.estado);
        // Saving is permitted even after a failed load, because the original no longer stands at
        // data.txt.
        EXPECT_TRUE(carga.guardable());
        if (c.apartado) {
            EXPECT_EQ(carga.apartado, dir / c.apartado);
            EXPECT_FALSE(carga.porque.empty());
            EXPECT_EQ(eng::readSmallFile(dir / c.apartado, 2 * kMaxArchivoDatos), antes);  // whole
        }
        // Saving must succeed in the directory case too, which needs the directory to have been
        // moved out of the way first.
        EXPECT_TRUE(saveJugadores(d, edicion, dir));
        EXPECT_EQ(eng::readSmallFile(dir / "data.txt", kMaxArchivoDatos), bueno);
        if (c.apartado) {
            // Compared again after the save, to show that writing the fresh state left the kept
            // file alone.
            EXPECT_EQ(eng::readSmallFile(dir / c.apartado, 2 * kMaxArchivoDatos), antes);
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zelmor
