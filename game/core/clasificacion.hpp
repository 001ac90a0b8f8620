// The ranking's order: records by best score, highest first, equal scores in the order they
// come in, so that a local player ranks above a ghost of the same score and, of two local
// players with one score, the lower slot comes first.
#pragma once
#include <span>
#include <vector>

#include "game/core/jugador.hpp"

namespace zelmor {

// `ordenarJugadores`: a sorted copy; the input is left as it is.
std::vector<Jugador> ordenarJugadores(std::span<const Jugador> lista);

// `getposicion`: the 1-based place of the record with this `id` in the sorted list, records
// without points included (they come after every one that has points); 0 when no record has
// that id, which is no rank at all and so earns no medal.
int getposicion(std::span<const Jugador> lista, int id);

}  // namespace zelmor
