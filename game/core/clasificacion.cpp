// Sorting the ranking and finding a player's place in it.
#include "game/core/clasificacion.hpp"

#include <algorithm>

namespace zelmor {

// Ranks a copy of the list by bestscore, highest first; equal scores keep their list order, so
// getposicion gives each a place of its own.
std::vector<Jugador> ordenarJugadores(std::span<const Jugador> lista) {
    std::vector<Jugador> orden(lista.begin(), lista.end());
    std::stable_sort(orden.begin(), orden.end(),
                     [](const Jugador& a, const Jugador& b) { return a.bestscore > b.bestscore; });
    return orden;
}

// Places start at 1: scores 50, 90, 50 give 2, 1, 3. An id not in the list gives 0.
int getposicion(std::span<const Jugador> lista, int id) {
    const std::vector<Jugador> orden = ordenarJugadores(lista);
    for (size_t i = 0; i < orden.size(); ++i)
        if (orden[i].id == id) return int(i) + 1;
    return 0;
}

}  // namespace zelmor
