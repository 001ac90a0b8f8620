// Build flags and edition constants: which store, which edition, and the numbers that follow.
// The shipped build is the free edition for the Android store; the simulator's `build`
// command may choose another before start-up.
#pragma once
#include <string>

namespace zelmor {

struct BuildFlags {
    std::string version = "115";
    std::string versioncode = "165";
    bool versionparaandroid = true;
    bool versionparaamazon = false;  // overrides the two others
    bool isdeluxe = false;
    bool simulador = false;          // developer build: short levels, early horseshoe
    bool borrardatos = false;        // ignore the saved file at load
    bool misbanners = false;         // fetch the banner of the month at start-up
};

// Everything derived from the flags at the top of start-up.
struct Edicion {
    BuildFlags flags;

    // platform
    bool isiOs = false, isAndroid = true, isAmazon = false;
    std::string plataforma = "android";
    int posicionbanner = 2;

    // edition constants
    int vidasretryiniciales = 3;
    int _retrypack = 50;
    int _vidaspack = 50;
    bool anuncios = true;
    bool unlimited = false;
    int herradurasgastadaspararesucitar = 9;
    int herradurasgastadasparamianuncio = 0;

    // common constants
    int topevidas = 3;
    int vidasiniciales = 3;
    int _nivelherradura = 5;
    int _nivelresucitar = 6;
    int herradurasgastadaspararateus = 0;
    int herradurasparaanuncios = 6;
    int toperetry = 1;
    int herradurasparaganarretry = 3;
    int _niveltestresucitar = -1;
    int _TiempoNivelMaximo = 45;
    double reltiempoparavida = 5;
    int tiempoparavidaminimo = 900;
    int tiempoparavidamaximo = 1800;
    bool testcompartir = false, testmisbanners = false, testbotoncompartir = false, testtimeattack = false;

    bool isdeluxe() const { return flags.isdeluxe; }
    const std::string& version() const { return flags.version; }
    const std::string& versioncode() const { return flags.versioncode; }
};

// Applies the flags: platform, edition constants, then the simulator overrides.
inline Edicion makeEdicion(const BuildFlags& f) {
    Edicion e;
    e.flags = f;
    e.testmisbanners = f.misbanners;
    e.isAndroid = f.versionparaandroid;
    e.isiOs = !f.versionparaandroid;
    e.plataforma = f.versionparaandroid ? "android" : "ios";
    if (f.versionparaamazon) {
        e.isAmazon = true;
        e.isAndroid = e.isiOs = false;
        e.plataforma = "amazon";
    }
    if (f.isdeluxe) {
        e._retrypack = 100;
        e._vidaspack = 100;
        e.anuncios = false;
        e.unlimited = true;
        e.herradurasgastadaspararesucitar = 8;
        e.herradurasgastadasparamianuncio = 10;
    } else {
        e.herradurasgastadaspararesucitar = 5 + e.topevidas + 1;
    }
    e._nivelresucitar = e._nivelherradura + 1;  // computed before the simulator override: stays 6
    if (f.simulador) {
        e._TiempoNivelMaximo = 5;
        e._nivelherradura = 2;
        e._niveltestresucitar = 2;
        e.herradurasgastadasparamianuncio = 0;
        e.herradurasgastadaspararateus = 0;
        e.anuncios = false;
        e.testbotoncompartir = true;
        e.testtimeattack = true;
    }
    return e;
}

}  // namespace zelmor
