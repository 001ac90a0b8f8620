// The saved state of the device (players, horseshoes, credits, settings) and `data.txt`, the
// one file that keeps it: its text codec, the atomic save, the load, and what start-up derives
// from it.
#pragma once
#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "game/core/edicion.hpp"
#include "game/core/jugador.hpp"
#include "game/core/textos.hpp"

namespace zelmor {

inline constexpr int kJugadoresLocales = 8;             // slots 1..8
inline constexpr std::size_t kMaxNombre = 12;            // bytes of a `nombre`
inline constexpr std::size_t kMaxIdioma = 35;            // longest sensible language tag
inline constexpr std::size_t kMaxAvatar = 128;           // a social-network user id
inline constexpr std::size_t kMaxArchivoDatos = 1 << 20;  // a bigger `data.txt` is not ours
inline constexpr const char* kArchivoDatos = "data.txt";

// Everything `saveJugadores` writes, under the game's names, plus what start-up derives from
// it. The game's state inherits this, so the rest of the game reads `vidas` or
// `jugadores[3].nombre` directly. The defaults here are those of a fresh install of the
// shipped build; `reiniciarDatos` adjusts them to the running edition.
struct DatosGuardados {
    int jugadorseleccionado = 1;      // slot of the player who plays, 1..8
    int vidasretry = 3;               // try-again credits
    int vidas = 3;                    // horseshoes in hand
    long long fechaultimavida = 0;    // device clock, seconds: the regeneration's reference
    int levelmaximo = 1;
    int ultimolevel = 1, penultimolevel = 1, antepenultimolevel = 1;  // last three counted runs
    std::string idioma;               // set to the device's language before loading
    int signup = 0;                   // carried unchanged
    int rate = 0;                     // rate-us state
    int newversion = 0;               // update notices shown
    int herradurasgastadas = 0;       // charged run starts
    double reltiempoparavida = 5;
    int tiempoparavidamaximo = 1800, tiempoparavidaminimo = 900;  // seconds
    int topevidas = 3;
    int nfantasmas = 4;               // ghosts in the ranking, 4..8
    int conectogamecenter = 0;        // 1 once the owner signed in to the game network
    long long ultversioncode = 0;     // build code of the build that wrote the file
    int logrosactualizados = 0;       // 1 once earned achievements reached the game network
    // 1..8 the local players (saved); 9..16 the ghosts (never saved); 0 unused.
    std::array<Jugador, 17> jugadores{};

    // Derived, never saved.
    double nivelmedio = 1;            // mean of the last three counted runs' levels
    bool zerarranking = true;         // no local player has a best score above 0
    std::string ultversion;           // `version` read from the file ("" when none)
    bool versionantigua = false;      // the file came from "1_0" or "1_0_1" (free edition)
    bool regalopendiente = false;     // the update gift is due at application start

    bool operator==(const DatosGuardados&) const = default;
};

// The limits of what a file may hold: a value beyond them is not one this game wrote.
inline constexpr long long kMaxContador = 1'000'000'000;    // horseshoes, credits, counts
inline constexpr long long kMaxPuntos = 9'999'999'999'999;  // 13 digits: a score always fits the format
inline constexpr long long kMaxFecha = 100'000'000'000;     // device clock seconds, year ~5000
inline constexpr int kMaxNivel = 1000;
inline constexpr int kMaxSegundos = 10'000'000;             // regeneration interval, ~4 months
inline constexpr long long kMaxReal = 1'000'000;
inline constexpr std::size_t kMaxVersion = 32;

// How a saved value is read back; every form is written as `key=value|`.
enum class Forma {
    Entero,       // whole number in [minimo, maximo] (a fraction is dropped); below, or not a number, keeps the default
    EnteroOLibre, // the same, but above `maximo` too keeps the default (instead of becoming `maximo`)
    Real,         // in (0, maximo]; anything else keeps the default
    Texto,        // cleaned and cut to `maximo` bytes; nothing left keeps the default
    Nombre,       // cleaned and cut to `maximo` bytes; "" is a value (a free slot, no avatar)
    Logros,       // twelve flags, "1" earned; any other character reads as not yet
};

// One saved value of the struct `S`: its key in `data.txt`, its member, and how it is read.
template <class S>
struct Campo {
    std::string_view clave;
    std::variant<int S::*, long long S::*, double S::*, std::string S::*> miembro;
    Forma forma;
    long long minimo = 0, maximo = 0;
    bool deLaBuild = false;  // written from the running build; read as what the file's build was
    bool soloRegeneracion = false;  // read only from a file of this very build (the blacksmith's settings)
    std::string_view nombre = {};   // the simulator's name for it, when it is not the key
    std::string_view consulta() const { return nombre.empty() ? clave : nombre; }
};

// The saved state, one row a value, in the order of the file. Load, save and the simulator's
// `get` all read these rows: a new saved value is its member above and one row here.
inline constexpr Campo<DatosGuardados> kCamposDispositivo[] = {
    {"jugadorseleccionado", &DatosGuardados::jugadorseleccionado, Forma::EnteroOLibre, 1, kJugadoresLocales},
    {"vidasretry", &DatosGuardados::vidasretry, Forma::Entero, 0, kMaxContador},
    {"vidas", &DatosGuardados::vidas, Forma::Entero, 0, kMaxContador},
    {"fechaultimavida", &DatosGuardados::fechaultimavida, Forma::EnteroOLibre, 0, kMaxFecha},
    {"levelmaximo", &DatosGuardados::levelmaximo, Forma::Entero, 1, kMaxNivel},
    {"ultimolevel", &DatosGuardados::ultimolevel, Forma::Entero, 1, kMaxNivel},
    {"penultimolevel", &DatosGuardados::penultimolevel, Forma::Entero, 1, kMaxNivel},
    {"antepenultimolevel", &DatosGuardados::antepenultimolevel, Forma::Entero, 1, kMaxNivel},
    {"idioma", &DatosGuardados::idioma, Forma::Texto, 0, kMaxIdioma},
    {"signup", &DatosGuardados::signup, Forma::EnteroOLibre, -kMaxContador, kMaxContador},
    {"rate", &DatosGuardados::rate, Forma::Entero, 0, kMaxContador},
    {"version", &DatosGuardados::ultversion, Forma::Nombre, 0, kMaxVersion, true, false, "ultversion"},
    {"newversion", &DatosGuardados::newversion, Forma::Entero, 0, kMaxContador},
    {"herradurasgastadas", &DatosGuardados::herradurasgastadas, Forma::Entero, 0, kMaxContador},
    {"reltiempoparavida", &DatosGuardados::reltiempoparavida, Forma::Real, 0, kMaxReal, false, true},
    {"tiempoparavidamaximo", &DatosGuardados::tiempoparavidamaximo, Forma::Entero, 1, kMaxSegundos, false, true},
    {"tiempoparavidaminimo", &DatosGuardados::tiempoparavidaminimo, Forma::Entero, 1, kMaxSegundos, false, true},
    {"topevidas", &DatosGuardados::topevidas, Forma::Entero, 1, kMaxNivel, false, true},
    {"nfantasmas", &DatosGuardados::nfantasmas, Forma::Entero, 4, 8},
    {"conectogamecenter", &DatosGuardados::conectogamecenter, Forma::EnteroOLibre, 0, 1},
    {"ultversioncode", &DatosGuardados::ultversioncode, Forma::EnteroOLibre, 0, kMaxPuntos, true},
    {"logrosactualizados", &DatosGuardados::logrosactualizados, Forma::EnteroOLibre, 0, 1},
};

// A local player's values, saved for slots 1..8 under the key and the slot number ("bestscore3").
inline constexpr Campo<Jugador> kCamposJugador[] = {
    {"nombre", &Jugador::nombre, Forma::Nombre, 0, kMaxNombre},
    {"bestscore", &Jugador::bestscore, Forma::Entero, 0, kMaxPuntos},
    {"bestlevel", &Jugador::bestlevel, Forma::Entero, 1, kMaxNivel},
    {"besttime", &Jugador::besttime, Forma::Real, 0, kMaxReal},
    {"logros", &Jugador::logros, Forma::Logros},
};
// Slot 1's alone: the social-network id of the device's owner.
inline constexpr Campo<Jugador> kCampoAvatar = {"avatar", &Jugador::avatar, Forma::Nombre, 0, kMaxAvatar};

// The fields of a file: the device's, each local player's, and the owner's avatar.
inline constexpr std::size_t kNumCampos =
    std::size(kCamposDispositivo) + kJugadoresLocales * std::size(kCamposJugador) + 1;

// A saved value as the file and the simulator write it: numbers by `numeroTexto`, texts as held.
template <class S>
std::string valorCampo(const S& s, const Campo<S>& c);

// Fresh-install state for the running edition: every default, eight empty players of class 0,
// `vidas` = `vidasiniciales`. `idioma` and the ghosts (9..16) are left as they were.
void reiniciarDatos(DatosGuardados& d, const Edicion& edicion, const Textos& textos);

// The file's text: all `kNumCampos` fields `key=value|`, numbers as `numeroTexto` writes them. Texts are
// cleaned on the way out as well, so no value in memory can ever break the file.
std::string escribirDatos(const DatosGuardados& d, const Edicion& edicion);

// Replaces `d` by the state the text describes, starting from `reiniciarDatos`: fields in any
// order, the last of a repeated key wins, unknown keys are ignored, and a missing, unreadable or
// out-of-range value keeps its default (or is clamped) while the rest still loads. Then the
// build-change rule, and the class of every slot. `d.idioma` must hold the device's language on
// entry; it is kept when the file has none. False when the text holds not one key of the saved
// state (the state is then the fresh one).
bool leerDatos(DatosGuardados& d, std::string_view text, const Edicion& edicion, const Textos& textos);

// What a save came to: true when written; else the error of the step that failed.
struct Guardado {
    std::error_code error;
    explicit operator bool() const { return !error; }
};

// Writes `data.txt` in `dir` (created when missing) atomically. When it cannot be written the
// former file is intact.
Guardado saveJugadores(const DatosGuardados& d, const Edicion& edicion, const std::filesystem::path& dir);

// What start-up found in the data folder. A file that is there but could not be loaded is
// never written over: it is set aside under a name of its own, or, when even that fails, left
// where it is and the launch plays without saving.
struct CargaDatos {
    enum class Estado {
        Nuevo,      // no file (or `borrardatos`): the fresh state, saved at the first save
        Leido,      // loaded
        Apartado,   // not loadable, renamed to `apartado`; the fresh state, saved as usual
        Conservado  // not loadable and not movable: left alone, and nothing is saved
    };
    Estado estado = Estado::Nuevo;
    std::filesystem::path archivo;   // the file's path
    std::filesystem::path apartado;  // where it went (Apartado)
    std::string porque;              // why it was not loaded ("Permission denied")
    std::string porqueQuieto;        // why it could not be set aside (Conservado)
    bool guardable() const { return estado != Estado::Conservado; }
};

// Loads `data.txt` from `dir`. No file or the `borrardatos` flag give the fresh state. A file
// that cannot be read, is larger than `kMaxArchivoDatos`, is not a file, or holds not one key
// of ours also gives the fresh state, but is first renamed to `data.txt.unreadable-DATE` (or
// `data.txt.too-large-DATE`), DATE being `ahora` (epoch seconds) in UTC. Temporaries left by a
// save that was killed are swept away.
CargaDatos loadJugadores(DatosGuardados& d, const Edicion& edicion, const Textos& textos,
                         const std::filesystem::path& dir, long long ahora);

// Start-up right after `loadJugadores`: `zerarranking`; a selected slot that is out of range or
// nameless falls back to slot 1; `nivelmedio`. Slot 1 may stay nameless ("").
void trasCargarJugadores(DatosGuardados& d);

// Slots 1..8 whose best score is above 0.
int contarjugadoresconpuntos(const DatosGuardados& d);

// A counted run ended at `nivel` (the run's `partida.nivel`): the last three levels shift and
// `nivelmedio` follows them.
void registrarultimonivel(DatosGuardados& d, int nivel);

// The next-level step reached `nivel`: above `ultimolevel` it lifts `nivelmedio` at once
// (nothing shifts), and it raises `levelmaximo`.
void nivelalcanzado(DatosGuardados& d, int nivel);

inline void flogrosactualizados(DatosGuardados& d) { d.logrosactualizados = 1; }

// A typed name made fit for the file: no "|", "=", control characters or line breaks, invalid
// UTF-8 bytes dropped, and cut to 12 bytes between characters, never inside one.
std::string limpiarNombre(std::string_view nombre);
// The same cleaning with another length limit (language codes, avatar ids).
std::string limpiarTexto(std::string_view texto, std::size_t maxBytes);

// A number as the file (and the simulator) writes it: at most 14 significant digits, whole
// numbers without a point: 3 -> "3", 59.99 -> "59.99".
std::string numeroTexto(double valor);

}  // namespace zelmor
