// `data.txt`: writing and reading the saved state, the build-change rule, and the values
// start-up derives from it. The reader trusts nothing: any byte string loads to a sound state.
#include "game/core/datos.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>
#include <type_traits>
#include <unordered_map>

#include "engine/files.hpp"
#include "game/core/decimales.hpp"

namespace zelmor {

namespace {

constexpr double kSinTiempo = 59.99;

std::string_view sinEspacios(std::string_view s) {
    const auto espacio = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && espacio(s.front())) s.remove_prefix(1);
    while (!s.empty() && espacio(s.back())) s.remove_suffix(1);
    return s;
}

std::optional<double> leerNumero(std::string_view s) {
    s = sinEspacios(s);
    return leerDecimal(s);
}

long long codigoVersion(const Edicion& e) {
    const auto v = leerNumero(e.versioncode());
    return v ? static_cast<long long>(*v) : 0;
}

std::string repararLogros(std::string_view s) {
    // Keeps every achievement earned: a flag is set only by a "1", the rest reads as not yet.
    std::string logros(12, '0');
    for (std::size_t i = 0; i < logros.size() && i < s.size(); ++i)
        if (s[i] == '1') logros[i] = '1';
    return logros;
}

double media(int a, int b, int c) { return (double(a) + double(b) + double(c)) / 3.0; }

bool esClave(std::string_view k) {
    const auto es = [&](const auto& c) { return c.clave == k; };
    if (std::any_of(std::begin(kCamposDispositivo), std::end(kCamposDispositivo), es)) return true;
    if (k.size() < 2 || k.back() < '1' || k.back() > '8') return false;
    const bool primero = k.back() == '1';
    k.remove_suffix(1);
    return std::any_of(std::begin(kCamposJugador), std::end(kCamposJugador), es) || (primero && es(kCampoAvatar));
}

// The fields of a file: the text between "|" and "|" split at its first "=". A last field
// without its closing "|" (a hand-edited file) is read too: saves are atomic, so a file is
// never cut short by the game.
class Campos {
public:
    explicit Campos(std::string_view text) {
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a text editor's mark
        while (!text.empty()) {
            const std::size_t fin = std::min(text.find('|'), text.size());
            const std::string_view pieza = text.substr(0, fin);
            text.remove_prefix(std::min(fin + 1, text.size()));
            const std::size_t igual = pieza.find('=');
            if (igual == std::string_view::npos) continue;
            valores_[sinEspacios(pieza.substr(0, igual))] = pieza.substr(igual + 1);
        }
    }
    // Not one key of the saved state: whatever this is, it is not a file of ours.
    bool ajeno() const {
        return std::none_of(valores_.begin(), valores_.end(), [](const auto& kv) { return esClave(kv.first); });
    }
    std::optional<std::string_view> texto(std::string_view clave) const {
        const auto it = valores_.find(clave);
        if (it == valores_.end()) return std::nullopt;
        return it->second;
    }
    // A number snapped to what the file can hold, so a second load reads what the first did.
    std::optional<double> numero(std::string_view clave) const {
        const auto t = texto(clave);
        if (!t) return std::nullopt;
        const auto v = leerNumero(*t);
        if (!v) return std::nullopt;
        return leerNumero(numeroTexto(*v));
    }

    // What a value above the range becomes.
    enum class Exceso { Tope, Defecto };

    // A whole number (a fraction is dropped) in [minimo, maximo]; below the range, or not a
    // number, the field keeps its default.
    template <class T>
    void entero(std::string_view clave, T& campo, long long minimo, long long maximo,
                Exceso exceso = Exceso::Tope) const {
        const auto v = numero(clave);
        if (!v) return;
        const double x = std::floor(*v);
        if (x < double(minimo)) return;
        if (x > double(maximo)) {
            if (exceso == Exceso::Tope) campo = static_cast<T>(maximo);
            return;
        }
        campo = static_cast<T>(x);
    }
    // A real number in (0, maximo]; anything else keeps the default.
    void real(std::string_view clave, double& campo, double maximo) const {
        const auto v = numero(clave);
        if (v && *v > 0 && *v <= maximo) campo = *v;
    }
    // A text, cleaned; keeps the default when missing or when nothing is left of it.
    void textoLimpio(std::string_view clave, std::string& campo, std::size_t maxBytes) const {
        const auto t = texto(clave);
        if (!t) return;
        std::string limpio = limpiarTexto(*t, maxBytes);
        if (!limpio.empty()) campo = std::move(limpio);
    }

    // One row of the table into `s`, the key being the row's own plus `sufijo`.
    template <class S>
    void leer(const Campo<S>& campo, S& s, std::string_view sufijo = {}) const {
        std::string clave(campo.clave);
        clave += sufijo;
        std::visit([&](auto m) {
            using T = std::remove_reference_t<decltype(s.*m)>;
            if constexpr (std::is_same_v<T, std::string>) {
                const auto t = texto(clave);
                if (!t) return;
                if (campo.forma == Forma::Logros) s.*m = repararLogros(*t);
                else if (campo.forma == Forma::Nombre) s.*m = limpiarTexto(*t, std::size_t(campo.maximo));
                else textoLimpio(clave, s.*m, std::size_t(campo.maximo));
            } else if (campo.forma == Forma::Real) {
                if constexpr (std::is_same_v<T, double>) real(clave, s.*m, double(campo.maximo));
            } else {
                entero(clave, s.*m, campo.minimo, campo.maximo,
                       campo.forma == Forma::EnteroOLibre ? Exceso::Defecto : Exceso::Tope);
            }
        }, campo.miembro);
    }

private:
    std::unordered_map<std::string_view, std::string_view> valores_;
};

class Escritor {
public:
    void campo(std::string_view clave, std::string_view valor) {
        s_.append(clave).append("=").append(valor).append("|");
    }
    std::string texto() && { return std::move(s_); }

private:
    std::string s_;
};

}  // namespace

std::string numeroTexto(double valor) {
    if (valor == 0 || !std::isfinite(valor)) return "0";  // never "-0"; nothing else can be read back
    // The 14 significant digits and the power of ten of the first, then the point moved by
    // hand: the file's readers take plain decimals, never "1e-05".
    Cifras c = cifrasCientificas(valor);
    std::string cifras = std::move(c.digitos);
    while (cifras.size() > 1 && cifras.back() == '0') cifras.pop_back();
    std::string out = c.negativo ? "-" : "";
    const int enteras = c.exponente + 1;  // digits before the point
    if (enteras <= 0) {
        out += "0." + std::string(std::size_t(-enteras), '0') + cifras;
    } else if (std::size_t(enteras) >= cifras.size()) {
        out += cifras + std::string(std::size_t(enteras) - cifras.size(), '0');
    } else {
        out += cifras.substr(0, std::size_t(enteras)) + "." + cifras.substr(std::size_t(enteras));
    }
    return out;
}

std::string limpiarTexto(std::string_view s, std::size_t maxBytes) {
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t largo;
        char32_t cp;
        if (c < 0x80) largo = 1, cp = c;
        else if (c >= 0xC2 && c <= 0xDF) largo = 2, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF) largo = 3, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4) largo = 4, cp = c & 0x07;
        else { ++i; continue; }  // a stray continuation byte, or one UTF-8 never uses
        bool valido = i + largo <= s.size();
        for (std::size_t k = 1; valido && k < largo; ++k) {
            const unsigned char b = static_cast<unsigned char>(s[i + k]);
            valido = (b & 0xC0) == 0x80;
            cp = (cp << 6) | (b & 0x3F);
        }
        valido = valido && !(largo == 3 && cp < 0x800) && !(largo == 4 && (cp < 0x10000 || cp > 0x10FFFF)) &&
                 !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!valido) { ++i; continue; }  // drop the lead byte; its followers are dropped as strays
        const bool quitar = cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) ||  // controls
                            cp == 0x2028 || cp == 0x2029 ||                           // line breaks
                            cp == '|' || cp == '=';                                   // the format's own
        if (!quitar) {
            if (out.size() + largo > maxBytes) break;
            out.append(s.substr(i, largo));
        }
        i += largo;
    }
    return out;
}

std::string limpiarNombre(std::string_view nombre) { return limpiarTexto(nombre, kMaxNombre); }

void reiniciarDatos(DatosGuardados& d, const Edicion& e, const Textos& textos) {
    std::string idioma = std::move(d.idioma);
    const std::array<Jugador, 17> antes = d.jugadores;
    d = DatosGuardados{};
    d.idioma = std::move(idioma);
    for (int i = kJugadoresLocales + 1; i < int(d.jugadores.size()); ++i) d.jugadores[i] = antes[i];
    for (int i = 1; i <= kJugadoresLocales; ++i) d.jugadores[i] = newPlayer(i, "", textos);
    d.vidas = e.vidasiniciales;
    d.vidasretry = e.vidasretryiniciales;
    d.topevidas = e.topevidas;
    d.reltiempoparavida = e.reltiempoparavida;
    d.tiempoparavidamaximo = e.tiempoparavidamaximo;
    d.tiempoparavidaminimo = e.tiempoparavidaminimo;
    d.ultversioncode = codigoVersion(e);
}

template <class S>
std::string valorCampo(const S& s, const Campo<S>& c) {
    return std::visit([&](auto m) -> std::string {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(s.*m)>, std::string>) return s.*m;
        else return numeroTexto(double(s.*m));
    }, c.miembro);
}
template std::string valorCampo(const DatosGuardados&, const Campo<DatosGuardados>&);
template std::string valorCampo(const Jugador&, const Campo<Jugador>&);

namespace {

// A value as it goes into the file: texts cleaned on the way out too, so that no value in
// memory can ever break the file.
template <class S>
std::string valorEscrito(const S& s, const Campo<S>& c) {
    if (c.forma == Forma::Logros) return repararLogros(valorCampo(s, c));
    if (c.forma == Forma::Texto || c.forma == Forma::Nombre) return limpiarTexto(valorCampo(s, c), std::size_t(c.maximo));
    return valorCampo(s, c);
}

}  // namespace

std::string escribirDatos(const DatosGuardados& d, const Edicion& e) {
    // What the build writes of itself is its own, never what the file it read held.
    DatosGuardados propio = d;
    propio.ultversion = e.version();
    propio.ultversioncode = codigoVersion(e);
    Escritor w;
    for (const auto& c : kCamposDispositivo) w.campo(c.clave, valorEscrito(c.deLaBuild ? propio : d, c));
    for (int i = 1; i <= kJugadoresLocales; ++i) {
        const Jugador& j = d.jugadores[i];
        const std::string n = std::to_string(i);
        for (const auto& c : kCamposJugador) w.campo(std::string(c.clave) + n, valorEscrito(j, c));
        if (i == 1) w.campo(std::string(kCampoAvatar.clave) + n, valorEscrito(j, kCampoAvatar));
    }
    return std::move(w).texto();
}

bool leerDatos(DatosGuardados& d, std::string_view text, const Edicion& e, const Textos& textos) {
    reiniciarDatos(d, e, textos);
    const Campos c(text);
    if (c.ajeno()) return false;  // not one key of ours: nothing to trust, as if there were no file

    for (const auto& campo : kCamposDispositivo)
        if (!campo.soloRegeneracion) c.leer(campo, d);
    const auto version = c.texto("version");

    for (int i = 1; i <= kJugadoresLocales; ++i) {
        Jugador& j = d.jugadores[i];
        const std::string n = std::to_string(i);
        for (const auto& campo : kCamposJugador) c.leer(campo, j, n);
        if (j.besttime == 99.99) j.besttime = kSinTiempo;  // the "no time" mark of early builds
    }
    c.leer(kCampoAvatar, d.jugadores[1], "1");

    // Build-change rule: the regeneration settings belong to the build that runs, unless the
    // file was written by this very build.
    const bool mismabuild = version && d.ultversion == e.version() &&
                            !(e.isAndroid && d.ultversioncode != codigoVersion(e));
    if (mismabuild) {
        for (const auto& campo : kCamposDispositivo)
            if (campo.soloRegeneracion) c.leer(campo, d);
    } else {
        d.newversion = 0;
        if (!e.isdeluxe()) {
            d.versionantigua = d.ultversion == "1_0" || d.ultversion == "1_0_1";
            d.regalopendiente = d.ultversion != e.version();
        }
    }

    for (int i = 1; i <= kJugadoresLocales; ++i) {
        Jugador& j = d.jugadores[i];
        const Estatus s = getStatus(j.bestlevel, double(j.bestscore), textos);
        j.status = s.nombre;
        j.clase = s.clase;
        j.color = s.color;
    }
    return true;
}

Guardado saveJugadores(const DatosGuardados& d, const Edicion& e, const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);  // first run: the directory may not exist yet
    Guardado g;
    eng::writeFileAtomically(dir / kArchivoDatos, escribirDatos(d, e), &g.error);
    return g;
}

namespace {

// `data.txt.unreadable-20260101-120000`, or with "-2", "-3"... when that name is taken.
std::filesystem::path nombreApartado(const std::filesystem::path& archivo, const char* porque, long long ahora) {
    const std::time_t t = std::time_t(ahora);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char fecha[32];
    std::strftime(fecha, sizeof fecha, "%Y%m%d-%H%M%S", &utc);
    const std::string base = archivo.filename().string() + "." + porque + "-" + fecha;
    std::filesystem::path p = archivo.parent_path() / base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(p, ec)); ++n)
        p = archivo.parent_path() / (base + '-' + std::to_string(n));
    return p;
}

}  // namespace

CargaDatos loadJugadores(DatosGuardados& d, const Edicion& e, const Textos& textos,
                         const std::filesystem::path& dir, long long ahora) {
    using Estado = eng::SmallFile::State;
    CargaDatos carga;
    carga.archivo = dir / kArchivoDatos;
    reiniciarDatos(d, e, textos);
    eng::removeStrayTemporaries(carga.archivo);  // left by a save killed before its rename
    if (e.flags.borrardatos) return carga;
    eng::SmallFile f = eng::readSmallFileChecked(carga.archivo, kMaxArchivoDatos);
    if (f.state == Estado::Absent) return carga;
    if (f.state == Estado::Read) {
        if (leerDatos(d, f.contents, e, textos)) {
            carga.estado = CargaDatos::Estado::Leido;
            return carga;
        }
        // An empty file (or only blanks) holds nothing to lose; anything else is not ours
        // to overwrite.
        if (sinEspacios(f.contents).empty()) return carga;
        carga.porque = "it holds nothing of a saved game";
    } else if (f.state == Estado::TooLarge) {
        carga.porque = "it is larger than 1 MiB";
    } else {
        carga.porque = f.error.message();
    }
    const char* tipo = f.state == Estado::TooLarge ? "too-large" : "unreadable";
    const std::filesystem::path apartado = nombreApartado(carga.archivo, tipo, ahora);
    std::error_code ec;
    std::filesystem::rename(carga.archivo, apartado, ec);
    if (ec) {
        carga.estado = CargaDatos::Estado::Conservado;
        carga.porqueQuieto = ec.message();
    } else {
        carga.estado = CargaDatos::Estado::Apartado;
        carga.apartado = apartado;
    }
    return carga;
}

int contarjugadoresconpuntos(const DatosGuardados& d) {
    int n = 0;
    for (int i = 1; i <= kJugadoresLocales; ++i)
        if (d.jugadores[i].bestscore > 0) ++n;
    return n;
}

void trasCargarJugadores(DatosGuardados& d) {
    d.zerarranking = contarjugadoresconpuntos(d) == 0;
    const int s = d.jugadorseleccionado;
    if (s < 1 || s > kJugadoresLocales || d.jugadores[s].nombre.empty()) d.jugadorseleccionado = 1;
    // Slot 1 without a name stays "": it is shown as "Your name" and still plays.
    d.nivelmedio = media(d.ultimolevel, d.penultimolevel, d.antepenultimolevel);
}

void registrarultimonivel(DatosGuardados& d, int nivel) {
    d.antepenultimolevel = d.penultimolevel;
    d.penultimolevel = d.ultimolevel;
    d.ultimolevel = nivel;
    d.nivelmedio = media(d.ultimolevel, d.penultimolevel, d.antepenultimolevel);
}

void nivelalcanzado(DatosGuardados& d, int nivel) {
    if (nivel > d.ultimolevel) d.nivelmedio = media(nivel, d.penultimolevel, d.antepenultimolevel);
    if (nivel > d.levelmaximo) d.levelmaximo = nivel;
}

}  // namespace zelmor
