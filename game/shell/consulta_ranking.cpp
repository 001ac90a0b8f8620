// The names of the ranking's and the achievements' state that the simulator may read. A list
// prints as its values joined by commas, an empty one as nothing.
#include "game/core/fantasmas.hpp"
#include "game/logros/listalogros.hpp"
#include "game/logros/ventanalogros.hpp"
#include "game/ranking/pantallaranking.hpp"
#include "game/ranking/ranking.hpp"
#include "game/shell/consulta.hpp"
#include "game/shell/juego.hpp"

namespace zelmor {

namespace {

// Joins the values with commas, so 3 and 7 give "3,7". `texto` must return a std::string, because
// the separator in front of it is a bare literal and could not be added to a number or another
// literal.
template <class T, class F>
std::string lista(const T& valores, F texto) {
    std::string s;
    for (const auto& v : valores) s += (s.empty() ? "" : ",") + texto(v);
    return s;
}

std::string num(double v) { return numeroTexto(v); }

}  // namespace

// `pantallaranking` must exist whatever name is asked, since it is dereferenced before the first
// comparison.
std::optional<std::string> consultarRanking(const Juego& j, const std::string& nombre) {
    const PantallaRanking& r = *j.pantallaranking;
    if (nombre == "_nfantasmas") return num(j.nfantasmas);
    if (nombre == "posicionjugador") return num(r.posicionjugador);
    if (nombre == "logrosaactivar") return lista(r.logrosaactivar, [](int n) { return std::to_string(n); });
    if (nombre == "cargologros") return std::string(j.cargologros() ? "true" : "false");
    if (nombre == "ranking1") return std::string(r.ranking1 ? "ranking" : "none");
    // The ghosts sit at indices 1 to 8 of their tables, so these numbers are used as they are,
    // without subtracting one.
    const std::vector<int> k{1, 2, 3, 4, 5, 6, 7, 8};
    if (nombre == "nombresfantasmas") {
        const auto nombres = nombresfantasmas(j.textos);
        return lista(k, [&](int i) { return nombres[size_t(i)]; });
    }
    if (nombre == "puntosfantasmas") return lista(k, [](int i) { return num(double(kTablaFantasmas[size_t(i)].puntos)); });
    if (nombre == "nivelfantasmas") return lista(k, [](int i) { return num(kTablaFantasmas[size_t(i)].nivel); });
    if (nombre == "tiempofantasmas") return lista(k, [](int i) { return num(kTablaFantasmas[size_t(i)].tiempo); });
    if (r.ranking1) {
        const Ranking& v = *r.ranking1;
        if (nombre == "njugadoresamostrar") return num(v.njugadoresamostrar);
        if (nombre == "posicion") return num(v.posicion);
        if (nombre == "jugadoresamostrar") return lista(v.jugadoresamostrar, [](const Jugador& p) { return num(p.id); });
    } else if (nombre == "njugadoresamostrar" || nombre == "posicion" || nombre == "jugadoresamostrar") {
        // With no ranking built, these names stay known and read as empty text instead of nothing.
        return std::string();
    }
    // Compared whole, dot included, because `consultar` asks here before it splits names. Until
    // the window is built, the name counts as unknown.
    if (nombre == "logros.subtitulo" && j.logros->ventana) return j.logros->ventana->lista->subtitulo;
    return std::nullopt;
}

}  // namespace zelmor
