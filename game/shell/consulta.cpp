// The table of names the simulator may read. Each entry turns one global into text.
#include "game/shell/consulta.hpp"

#include <charconv>
#include <functional>
#include <map>

#include "game/board/tablero.hpp"
#include "game/compartir/compartir.hpp"
#include "game/i18n/idiomas.hpp"
#include "game/rules/marcador.hpp"
#include "game/promociones/promociones.hpp"
#include "game/settings/pantallasettings.hpp"
#include "game/shell/juego.hpp"
#include "game/shell/menu.hpp"
#include "game/timeattack/timeattack.hpp"
#include "game/ui/fondo.hpp"
#include "game/ui/teclado.hpp"

namespace zelmor {

namespace {

// Integers are widened to double, which holds them exactly up to 2^53, so ids, levels and times
// can all share one formatter.
std::string num(double v) { return numeroTexto(v); }
std::string boolean(bool b) { return b ? "true" : "false"; }

// Looks up a player's field by its key. The codec's rows are tried first, then `kCampoAvatar`,
// which stands apart from that table, then three members read directly; a row with one of those
// keys would win over the line below it. An unknown field gives nothing, and `consultar` passes
// that on as it is.
std::optional<std::string> campoJugador(const Jugador& j, const std::string& campo) {
    for (const auto& c : kCamposJugador)
        if (c.clave == campo) return valorCampo(j, c);
    if (campo == kCampoAvatar.clave) return valorCampo(j, kCampoAvatar);
    if (campo == "id") return num(j.id);
    if (campo == "status") return j.status;
    if (campo == "clase") return num(j.clase);
    return std::nullopt;
}

std::optional<std::string> campoTablero(const Tablero& t, const std::string& campo) {
    if (campo == "laberinto") {
        std::string s;
        // Cells count from 1, so the loop includes `celdas()` itself. Each prints as its numeric
        // value, with a comma before all but the first: cells 1, 0 and 2 give "1,0,2".
        for (int i = 1; i <= t.laberinto.celdas(); ++i) {
            if (i > 1) s += ",";
            s += std::to_string(int(t.laberinto[i]));
        }
        return s;
    }
    if (campo == "nivel") return num(t.nivel);
    if (campo == "tiempo") return num(t.tiempo);
    if (campo == "color") return t.color;
    if (campo == "columnas") return num(t.columnas);
    if (campo == "filas") return num(t.filas);
    if (campo == "nexttiempo") return num(t.nexttiempo);
    if (campo == "pasos") return num(t.pasos);
    if (campo == "pintados") return num(t.pintados);
    if (campo == "colcaballo") return num(t.colcaballo);
    if (campo == "filacaballo") return num(t.filacaballo);
    // Column first, then row: column 3 and row 5 read "3,5".
    if (campo == "caballo") return num(t.colcaballo) + "," + num(t.filacaballo);
    if (campo == "estaCompletado") return boolean(t.estaCompletado);
    if (campo == "activo") return boolean(t.activo);
    if (campo == "error") return num(t.error);
    if (campo == "xError") return num(t.xError);
    if (campo == "yError") return num(t.yError);
    if (campo == "tamanocuadro") return num(t.tamanocuadro);
    if (campo == "xinicio") return num(t.xinicio);
    if (campo == "yinicio") return num(t.yinicio);
    if (campo == "rest") return num(t.rest);
    if (campo == "resttotal") return num(t.resttotal);
    return std::nullopt;
}

using Lector = std::function<std::string(const Juego&)>;

// The map is built on the first call and kept, so later queries cost one lookup. Its entries hold
// no game: they read the `Juego` handed to them with each query, so the text shows the value at
// that moment.
const std::map<std::string, Lector>& globales() {
// Each macro makes both the key and the member access from one name, so the two cannot differ. N
// needs a value that converts to double, B one that converts to bool, and T one a std::string can
// be built from.
#define N(name) {#name, [](const Juego& j) { return num(double(j.name)); }}
#define B(name) {#name, [](const Juego& j) { return boolean(j.name); }}
#define T(name) {#name, [](const Juego& j) { return std::string(j.name); }}
    static const std::map<std::string, Lector> tabla = [] {
        std::map<std::string, Lector> t = {
            // what start-up derives from the saved state (the saved values are the codec's rows, below)
            N(nivelmedio), B(zerarranking), B(versionantigua), B(regalopendiente),
            // run
            N(fasejuego), B(juegodetenido), B(estajugando), B(timeattack), B(_parado), B(_tmrayudaactivo),
            T(puntosnivel), N(puntosinicionivel), N(tiempolimitenivel), N(startbestscore), N(startbestlevel),
            B(tiempomejorado), B(muestraranking), B(ayuda3mostrada), B(yasemovio), B(estaenpausa), B(reintentar),
            N(sonidoactivo), B(pulsoboton), B(pulsosettings), B(pulsologros), N(posicioninicial), N(_xinicio),
            N(_yinicio), N(decimasrestantes), B(avisarversion),
            // the blacksmith
            N(tiempoparavida), N(resto), T(cuentaatras),
            // device and build
            T(model), T(plataforma), T(arquitectura), T(idiomadispositivo), T(pais), N(pixelancho), N(pixelalto),
            N(originX), N(relpantalla), B(iPad), B(tablet),
            B(device_alargado), B(devicelento), N(_W), N(_H), N(_WT), B(navidad), B(isiOs), B(isAndroid),
            B(isAmazon), B(anuncios), B(unlimited), N(vidasretryiniciales), N(_retrypack), N(_vidaspack), N(herradurasgastadaspararesucitar),
            N(herradurasgastadasparamianuncio), N(vidasiniciales), N(_nivelherradura), N(_nivelresucitar),
            N(_niveltestresucitar), N(_TiempoNivelMaximo), N(toperetry), N(herradurasparaganarretry),
            N(herradurasparaanuncios), N(herradurasgastadaspararateus), N(posicionbanner),
            B(testcompartir), B(testmisbanners), B(testbotoncompartir), B(testtimeattack),
            // menu geometry and flags set at start
            N(yseljugador), N(ycristal), N(posbotones), N(posboton2), N(espacioentrebotones),
            B(rankingactualizado), B(juegocargado),
            N(_minimoalphaarcoiris), N(_maximoalphaarcoiris),
            // the screens' own: the menu's button width, the scenery's gull switch and its cycle
            {"anchobotones", [](const Juego& j) { return num(j.menu->anchobotones); }},
            {"ybotonsettings", [](const Juego& j) { return num(j.menu->ybotonsettings); }},
            {"oirgaviotas", [](const Juego& j) { return boolean(j.fondo1->oirgaviotas); }},
            {"contadorsonidos", [](const Juego& j) { return num(j.fondo1->contadorsonidos); }},
            {"alphaarcoiris", [](const Juego& j) { return num(j.fondo1->alphaarcoiris); }},
            // the keyboard's cursor on the board and focus on the buttons
            // time attack's stopwatch and the record's captures
            {"cronometro", [](const Juego& j) { return num(j.contrarreloj->cronometro); }},
            {"cronometroinicial", [](const Juego& j) { return num(j.contrarreloj->cronometroinicial); }},
            {"cronometroresume", [](const Juego& j) { return boolean(j.contrarreloj->cronometroresume); }},
            {"haycapture1", [](const Juego& j) { return boolean(j.compartir->haycapture(1)); }},
            {"haycapture2", [](const Juego& j) { return boolean(j.compartir->haycapture(2)); }},
            {"haycapture3", [](const Juego& j) { return boolean(j.compartir->haycapture(3)); }},
            {"objcompartir", [](const Juego& j) { return std::string(j.compartir->objcompartir ? "open" : "none"); }},
            {"objshare", [](const Juego& j) { return std::string(j.compartir->objshare ? "built" : "none"); }},
            {"url", [](const Juego& j) { return j.ajustes.url; }},
            {"cursor", [](const Juego& j) { return j.teclado ? j.teclado->cursor() : std::string("hidden"); }},
            {"foco", [](const Juego& j) { return j.teclado ? j.teclado->foco() : std::string("none"); }},
        };
        // The saved device fields join under the key each row gives. `emplace` leaves an existing
        // key alone, so an entry written out above wins over a row of the same name. The lambda
        // keeps a reference to the row, not a copy, so `kCamposDispositivo` must outlive this map.
        for (const auto& c : kCamposDispositivo)
            t.emplace(std::string(c.consulta()),
                      [&c](const Juego& j) { return valorCampo(static_cast<const DatosGuardados&>(j), c); });
        return t;
    }();
#undef N
#undef B
#undef T
    return tabla;
}

// "name[3].field" -> name, 3, field
bool partir(const std::string& s, std::string& base, int& indice, std::string& campo) {
    // An index of -1 means the name had no brackets, which `consultar` tests as `indice < 0`.
    indice = -1;
    campo.clear();
    const auto corchete = s.find('[');
    // With brackets, the dot is sought after the closing one. If that is missing, the search
    // starts at npos and finds nothing, and the check below refuses the name.
    const auto punto = s.find('.', corchete == std::string::npos ? 0 : s.find(']'));
    // npos is the largest size_t, so the minimum is whichever mark comes first, or the whole
    // string when there is neither: `partida.score` gives `partida`, and `vidas` stays whole.
    base = s.substr(0, std::min(corchete, punto));
    if (corchete != std::string::npos) {
        // digits only: "jugadores[1x]" is no name
        const auto cierre = s.find(']', corchete);
        // Refuses an unclosed bracket, an empty pair and a minus sign. `from_chars` accepts a
        // minus for an int, so without the last test `[-1]` would pass for a name without an
        // index.
        if (cierre == std::string::npos || cierre == corchete + 1 || s[corchete + 1] == '-') return false;
        const char* fin = s.data() + cierre;
        const auto [p, ec] = std::from_chars(s.data() + corchete + 1, fin, indice);
        // A number too large for an int shows in `ec`, and a stray character leaves `p` short of
        // the bracket, so both are checked.
        if (ec != std::errc() || p != fin) return false;
        // After the bracket the name must end or go on with a dot: `jugadores[3].nombre` gives 3
        // and `nombre`, while `jugadores[3]nombre` is refused.
        if (cierre + 1 != s.size() && cierre + 1 != punto) return false;
    }
    if (punto != std::string::npos) campo = s.substr(punto + 1);
    return true;
}

}  // namespace

// Tries its sources in a fixed order, and the first answer wins: the table, the services, the
// ranking, names compared whole, then compound names split by `partir`. An empty string counts as
// an answer and ends the search; only nullopt lets the name go on to the next source.
std::optional<std::string> consultar(const Juego& j, const std::string& nombre) {
    if (auto it = globales().find(nombre); it != globales().end()) return it->second(j);
    if (auto v = consultarServicios(j, nombre)) return v;
    if (auto v = consultarRanking(j, nombre)) return v;
    if (nombre == "version") return j.version();
    if (nombre == "versioncode") return j.versioncode();
    if (nombre == "isdeluxe") return boolean(j.isdeluxe());
    if (nombre == "simulador") return boolean(j.flags.simulador);
    // These three read `tablero`, a different member from the `tablero1` further down. They are
    // matched whole because no branch after the split takes `tablero` as its base.
    if (nombre == "tablero.columnas") return num(j.tablero.columnas);
    if (nombre == "tablero.filas") return num(j.tablero.filas);
    if (nombre == "tablero.color") return j.tablero.color;
    if (nombre == "urlapplink") return j.promo.urlapplink;
    if (nombre == "urlbanner") return j.promo.urlbanner;
    if (nombre == "bannerfile") return j.promo.bannerfile;
    if (nombre == "nombretienda") return j.ajustes.nombretienda;
    // where the chooser stands and the name it shows
    if (nombre == "ididioma") return num(posicionIdioma(j.idioma));
    // The position counts from 1 and the vector from 0, so position 1 reads element 0. The empty
    // list is tested first because it has no element to read.
    if (nombre == "nombreidioma") return j.listaidiomas.empty() ? std::string() : j.listaidiomas[size_t(posicionIdioma(j.idioma) - 1)];
    if (nombre == "nombregamecenter") return j.ajustes.nombregamecenter;

    std::string base, campo;
    int indice = -1;
    if (!partir(nombre, base, indice, campo)) return std::nullopt;
    // The range is checked before the access, so `textos[0]` ends as an unknown name. A field
    // after the brackets is refused as well, since a text has none.
    if (base == "textos" && indice >= 1 && indice <= Textos::kSize && campo.empty()) return j.textos.numero(indice);
    if (base == "listaidiomas" && indice >= 1 && indice <= int(j.listaidiomas.size()) && campo.empty())
        return j.listaidiomas[size_t(indice - 1)];
    if (base == "codigosidiomas" && indice >= 1 && indice <= int(codigosidiomas.size()) && campo.empty())
        return std::string(codigosidiomas[size_t(indice - 1)]);
    // Here and for `jugadores` the index goes in without subtracting one, unlike the two language
    // lists above.
    if (base == "fallos" && indice >= 1 && indice <= 2 && campo.empty()) return num(j.fallos[size_t(indice)]);
    if (base == "jugadores" && indice >= 1 && indice <= 16 && !campo.empty())
        return campoJugador(j.jugadores[size_t(indice)], campo);
    if (base == "partida" && indice < 0) {
        if (campo == "score") return num(double(j.partida.score));
        if (campo == "nivel") return num(j.partida.nivel);
        if (campo == "record") return boolean(j.partida.record);
        // `partir` cuts at the first dot, so `partida.jugador.nombre` arrives here as
        // `jugador.nombre`. Dropping the 8 characters of "jugador." leaves `nombre`, which is read
        // just as for `jugadores[n]`. With no player set, the name is unknown.
        if (campo.rfind("jugador.", 0) == 0 && j.partida.jugador) return campoJugador(*j.partida.jugador, campo.substr(8));
    }
    if (base == "marcador" && indice < 0 && j.marcador) {
        const Marcador& m = *j.marcador;
        // The first entry spells out std::pair so that the bare braces after it take the same
        // type; a new entry must hold the same kind of node pointer. A node that is null is passed
        // over, and its name then gives nothing.
        for (auto [n, nodo] : {std::pair{"tiempo", m.tiempo}, {"nivel", m.nivel}, {"puntos", m.puntos}, {"nl1", m.nl1},
                               {"nl2", m.nl2}, {"nt1", m.nt1}, {"nt2", m.nt2}, {"textogameover", m.textogameover}})
            if (campo == n && nodo) return nodo->text;
        return std::nullopt;
    }
    if (base == "tablero1" && indice < 0) {
        // Without a board the bare name still answers "none", while a field such as
        // `tablero1.nivel` gives nothing, so the two cases can be told apart.
        if (!j.tablero1) return campo.empty() ? std::optional<std::string>("none") : std::nullopt;
        return campoTablero(*j.tablero1, campo);
    }
    // the promotions, and the settings screen's texts while it is open
    if (nombre == "mostrobannerdeluxe") return boolean(j.promociones->mostrobannerdeluxe);
    if (nombre == "bannerlisto") return boolean(j.promociones->bannerlisto);
    if (nombre == "animacomprar") return boolean(j.promociones->animandocomprar());
    if (nombre == "bannerdeluxe") return j.promociones->bannerdeluxe ? "open" : "none";
    if (nombre == "objsettings") return j.objsettings ? "open" : "none";
    // Reached only while the screen is open, as its fields live in that object.
    // `objsettings.ididioma` is the screen's own value, whereas plain `ididioma` above is worked
    // out from the language in force.
    if (j.objsettings && base == "objsettings" && indice < 0) {
        const PantallaSettings& s = *j.objsettings;
        if (campo == "ididioma") return num(s.ididioma);
        for (auto [n, nodo] : {std::pair{"titulo", s.titulo}, {"idea", s.idea}, {"textoidioma", s.textoidioma},
                               {"textoidiomas", s.textoidiomas}})
            if (campo == n) return nodo->text;
    }
    // the windows that exist only while open: "open" or "none"
    if (nombre == "marcadorvidas") return j.marcadorvidas ? "open" : "none";
    if (nombre == "marcadorretry") return j.marcadorretry ? "open" : "none";
    return std::nullopt;
}

}  // namespace zelmor
