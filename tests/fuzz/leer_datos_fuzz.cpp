// libFuzzer target for the `data.txt` reader: any bytes must load to a sound state, and a
// loaded state must save and load back to itself.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "game/core/datos.hpp"

using namespace zelmor;

namespace {

// Aborts rather than throws, because libFuzzer takes the abort as a crash and keeps the input;
// unlike assert, it also stays in a build with NDEBUG.
#define EXIGIR(cond)                                                        \
    do {                                                                    \
        if (!(cond)) {                                                      \
            std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                   \
        }                                                                   \
    } while (0)

// A text passes when it fits in max bytes and cleaning it again changes nothing, so one that was
// loaded uncleaned fails here.
bool textoSeguro(std::string_view s, std::size_t max) { return s.size() <= max && limpiarTexto(s, max) == s; }

// Called straight after leerDatos and before trasCargarJugadores, so these ranges have to come
// from the reader itself, whatever the bytes were.
void comprobarCargado(const DatosGuardados& d) {
    EXIGIR(d.jugadorseleccionado >= 1 && d.jugadorseleccionado <= kJugadoresLocales);
    EXIGIR(d.vidas >= 0 && d.vidasretry >= 0 && d.herradurasgastadas >= 0 && d.fechaultimavida >= 0);
    EXIGIR(d.ultimolevel >= 1 && d.penultimolevel >= 1 && d.antepenultimolevel >= 1 && d.levelmaximo >= 1);
    EXIGIR(d.tiempoparavidaminimo >= 1 && d.tiempoparavidamaximo >= 1 && d.topevidas >= 1);
    EXIGIR(d.reltiempoparavida > 0);
    EXIGIR(d.nfantasmas >= 4 && d.nfantasmas <= 8);
    EXIGIR(d.conectogamecenter == 0 || d.conectogamecenter == 1);
    EXIGIR(d.logrosactualizados == 0 || d.logrosactualizados == 1);
    EXIGIR(textoSeguro(d.idioma, kMaxIdioma));
    for (int i = 1; i <= kJugadoresLocales; ++i) {
        const Jugador& j = d.jugadores[i];
        EXIGIR(j.id == i);
        EXIGIR(textoSeguro(j.nombre, kMaxNombre));
        EXIGIR(textoSeguro(j.avatar, kMaxAvatar));
        EXIGIR(j.bestscore >= 0 && j.bestlevel >= 1 && j.besttime > 0 && j.besttime != 99.99);
        EXIGIR(j.logros.size() == 12 && j.logros.find_first_not_of("01") == std::string::npos);
        EXIGIR(j.clase >= 0 && j.clase <= 8);
    }
}

void probar(std::string_view text, const Edicion& e, const Textos& t) {
    DatosGuardados d;
    d.idioma = "en";
    leerDatos(d, text, e, t);
    comprobarCargado(d);
    trasCargarJugadores(d);
    // Player 1 may be unnamed, but another one can stay selected only with a name.
    EXIGIR(d.jugadorseleccionado == 1 || !d.jugadores[d.jugadorseleccionado].nombre.empty());

    const std::string guardado = escribirDatos(d, e);
    std::size_t campos = 0, iguales = 0;
    for (char c : guardado) campos += c == '|', iguales += c == '=';
    // Each of the 63 fields has one '=' and ends with one '|', so a separator let through inside a
    // name would push a count to 64.
    EXIGIR(campos == 63 && iguales == 63 && guardado.back() == '|');

    // Saved and loaded again: the same state, apart from what only the first file could tell.
    DatosGuardados otra;
    // Both loads start from the same language, so a difference in it can only come from the text.
    otra.idioma = "en";
    leerDatos(otra, guardado, e, t);
    EXIGIR(otra.ultversion == e.version() && !otra.versionantigua && !otra.regalopendiente);
    // Copied only after the check above, which needs the values the second load gave.
    otra.ultversion = d.ultversion;
    otra.versionantigua = d.versionantigua;
    otra.regalopendiente = d.regalopendiente;
    otra.ultversioncode = d.ultversioncode;
    // The first state went through this step before it was saved, so this one needs it too before
    // the two are compared.
    trasCargarJugadores(otra);
    EXIGIR(otra == d);
    EXIGIR(escribirDatos(otra, e) == guardado);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Textos t;
    for (int i = 78; i <= 85; ++i) t.set(i, "clase" + std::to_string(i));
    BuildFlags deluxeIos;
    deluxeIos.isdeluxe = true;
    deluxeIos.versionparaandroid = false;
    // Each input runs through both editions, since the edition takes part in reading and in
    // writing alike.
    probar(text, makeEdicion(BuildFlags{}), t);
    probar(text, makeEdicion(deluxeIos), t);
    return 0;
}
