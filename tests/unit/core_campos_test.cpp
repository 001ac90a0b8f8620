// The table of saved values drives the file both ways: every row, moved away from its
// default, comes back from a save and a load, and is written once under its key. A new row
// is covered here without a line of its own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/datos.hpp"
#include "game/i18n/textos.hpp"

namespace zelmor {
namespace {

// A value the row's form accepts and that no fresh install holds.
template <class S>
void apartarDelDefecto(S& s, const Campo<S>& c) {
    std::visit([&](auto m) {
        using T = std::remove_reference_t<decltype(s.*m)>;
        if constexpr (std::is_same_v<T, std::string>) {
            s.*m = c.forma == Forma::Logros ? "101000000001" : "Ab";
        } else if (c.forma == Forma::Real) {
            s.*m = s.*m == T(2.5) ? T(3.5) : T(2.5);
        } else {
            s.*m = s.*m == T(c.maximo) ? T(c.minimo) : T(c.maximo);
        }
    }, c.miembro);
}

class CoreCampos : public ::testing::Test {
protected:
    CoreCampos() { llenarIngles(textos, "Google Play Store"); }
    Edicion edicion = makeEdicion(BuildFlags{});
    Textos textos;

    DatosGuardados fresco() {
        DatosGuardados d;
        d.idioma = "en";
        reiniciarDatos(d, edicion, textos);
        return d;
    }
    DatosGuardados releido(const DatosGuardados& d) {
        DatosGuardados r;
        r.idioma = "en";
        EXPECT_TRUE(leerDatos(r, escribirDatos(d, edicion), edicion, textos));
        return r;
    }
};

TEST_F(CoreCampos, EveryDeviceRowComesBackFromTheFile) {
    for (const auto& c : kCamposDispositivo) {
        if (c.deLaBuild) continue;  // written from the running build, whatever memory holds
        SCOPED_TRACE(std::string(c.clave));
        DatosGuardados d = fresco();
        const std::string antes = valorCampo(d, c);
        apartarDelDefecto(d, c);
        ASSERT_NE(valorCampo(d, c), antes);
        EXPECT_EQ(valorCampo(releido(d), c), valorCampo(d, c));
    }
}

TEST_F(CoreCampos, EveryPlayerRowComesBackFromTheFileForEachSlot) {
    for (int slot = 1; slot <= kJugadoresLocales; ++slot) {
        for (const auto& c : kCamposJugador) {
            SCOPED_TRACE(std::string(c.clave) + std::to_string(slot));
            DatosGuardados d = fresco();
            apartarDelDefecto(d.jugadores[slot], c);
            EXPECT_EQ(valorCampo(releido(d).jugadores[slot], c), valorCampo(d.jugadores[slot], c));
        }
    }
    DatosGuardados d = fresco();
    apartarDelDefecto(d.jugadores[1], kCampoAvatar);
    EXPECT_EQ(releido(d).jugadores[1].avatar, "Ab");
}

TEST_F(CoreCampos, TheBuildsOwnRowsAreWhatTheRunningBuildIs) {
    DatosGuardados d = fresco();
    d.ultversion = "1_0";
    d.ultversioncode = 3;
    const DatosGuardados r = releido(d);
    EXPECT_EQ(r.ultversion, edicion.version());
    EXPECT_EQ(numeroTexto(double(r.ultversioncode)), edicion.versioncode());
}

TEST_F(CoreCampos, EachKeyIsWrittenOnce) {
    const std::string text = escribirDatos(fresco(), edicion);
    std::multiset<std::string> claves;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t igual = text.find('=', i), fin = text.find('|', i);
        ASSERT_NE(fin, std::string::npos);
        claves.insert(text.substr(i, igual - i));
        i = fin + 1;
    }
    EXPECT_EQ(claves.size(), kNumCampos);
    for (const auto& k : claves) EXPECT_EQ(claves.count(k), 1u) << k;
}

}  // namespace
}  // namespace zelmor
