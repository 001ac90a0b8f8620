// The ghosts' records and how many of them are in play.
#include "game/core/fantasmas.hpp"

#include <algorithm>

namespace zelmor {

// Builds the ghosts' records from kTablaFantasmas and settles how many are in play.
// decideFantasmas changes the count but no slot, so creaFantasmas has to run with the returned
// count before the records match it.
std::array<std::string, kFantasmas + 1> nombresfantasmas(const Textos& textos) {
    std::array<std::string, kFantasmas + 1> nombres{};
    for (int k = 1; k <= kFantasmas; ++k) nombres[size_t(k)] = textos[tituloClase(k)];
    return nombres;
}

namespace {

Jugador fantasma(int k, bool enjuego, const Textos& textos) {
    Jugador j = newPlayer(8 + k, "", textos);
    j.bestlevel = 0;
    j.bestscore = 0;
    j.besttime = 0;
    if (enjuego) {
        const Fantasma& f = kTablaFantasmas[size_t(k)];
        j.nombre = textos[tituloClase(k)];
        j.bestscore = f.puntos;
        j.bestlevel = f.nivel;
        j.besttime = f.tiempo;
    }
    const Estatus e = getStatus(j.bestlevel, double(j.bestscore), textos);
    j.clase = e.clase;
    j.status = e.nombre;
    j.color = e.color;
    return j;
}

}  // namespace

void creaFantasmas(DatosGuardados& d, int n, const Textos& textos) {
    n = std::clamp(n, 0, kFantasmas);
    for (int k = 1; k <= kFantasmas; ++k) d.jugadores[size_t(8 + k)] = fantasma(k, k <= n, textos);
}

void traducirFantasmas(DatosGuardados& d, const Textos& textos) {
    for (int k = 1; k <= kFantasmas; ++k) {
        Jugador& j = d.jugadores[size_t(8 + k)];
        // The table scores of ghosts 1 to 8 are all above 0 and a ghost out of play is built with
        // 0, so the score alone tells them apart.
        if (j.bestscore > 0) j = fantasma(k, true, textos);
    }
}

int decideFantasmas(DatosGuardados& d) {
    int actual = d.nfantasmas;
    const long long mejor = d.jugadores[size_t(std::clamp(d.jugadorseleccionado, 1, kJugadoresLocales))].bestscore;
    int batidos = 0;
    for (int k = 1; k <= kFantasmas; ++k)
        if (puntosfantasma(k) < mejor) ++batidos;
    const bool deinmediato = d.herradurasgastadas == 1 || d.versionantigua || d.zerarranking;
    // With a best score of 230000 four ghosts are beaten: a count of 4 becomes 6 here, or 5 on the
    // ordinary path below.
    if (deinmediato && d.nfantasmas == kMinFantasmas) d.nfantasmas = batidos + 2;
    else if (batidos >= d.nfantasmas) d.nfantasmas = batidos + 1;
    d.nfantasmas = std::clamp(d.nfantasmas, kMinFantasmas, kFantasmas);
    if (deinmediato) {
        actual = d.nfantasmas;
        d.zerarranking = false;
    }
    if (actual > d.nfantasmas) d.nfantasmas = actual;
    // Off the immediate path this is still the count from before the update, while nfantasmas
    // already holds the new one.
    return actual;
}

}  // namespace zelmor
