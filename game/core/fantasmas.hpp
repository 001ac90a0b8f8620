// The ghost opponents: eight fixed records, weakest first, that stand in the ranking beside the
// local players at slots 9 to 16. Only the weakest few are in play at first; stronger ones join
// as the selected player's best score passes them, and their number never falls.
#pragma once
#include <array>
#include <string>

#include "game/core/textos.hpp"
#include "game/core/datos.hpp"

namespace zelmor {

inline constexpr int kFantasmas = 8;
inline constexpr int kMinFantasmas = 4;

// Ghost k (1..8): its name is the class title `tituloClase(k)`.
struct Fantasma {
    long long puntos;  // `puntosfantasmas`
    int nivel;         // `nivelfantasmas`
    double tiempo;     // `tiempofantasmas`, seconds
};
inline constexpr std::array<Fantasma, kFantasmas + 1> kTablaFantasmas{{
    {0, 0, 0},
    {25000, 4, 59.99},
    {45000, 5, 59.99},
    {110000, 7, 59.99},
    {220000, 9, 45},
    {380000, 12, 30},
    {690000, 16, 26},
    {1090000, 20, 22},
    {1680000, 25, 17},
}};

// `puntosfantasmas[k]`; 0 outside 1..8.
constexpr long long puntosfantasma(int k) { return k >= 1 && k <= kFantasmas ? kTablaFantasmas[size_t(k)].puntos : 0; }

// `nombresfantasmas`: the names in the language in force (index 0 unused).
std::array<std::string, kFantasmas + 1> nombresfantasmas(const Textos& textos);

// `creaFantasmas`: slots 9..16 become ghosts 1..8 with id 8 + k; the first `n` (kept within
// 0..8) carry their table values, the others are empty records (no name, no points, level 0,
// time 0) that the ranking never lists.
void creaFantasmas(DatosGuardados& d, int n, const Textos& textos);

// A language change: the ghosts in play take their names in the new language.
void traducirFantasmas(DatosGuardados& d, const Textos& textos);

// `decideFantasmas`: updates `nfantasmas` from the selected player's best score and returns
// the count to show now. On the first charged run, after an upgrade from an early version, or
// while no local player has a score, the new count applies at once (the ghosts beaten and the
// next two) and `zerarranking` is cleared; otherwise a newly passed ghost joins from the next
// rebuild. The count stays within 4..8 and never falls.
int decideFantasmas(DatosGuardados& d);

}  // namespace zelmor
