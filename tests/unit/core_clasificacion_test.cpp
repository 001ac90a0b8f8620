// The ranking's order and a player's place in it.
#include <gtest/gtest.h>

#include "game/core/clasificacion.hpp"

namespace zelmor {
namespace {

Jugador j(int id, long long puntos) {
    Jugador r;
    r.id = id;
    r.bestscore = puntos;
    return r;
}

std::vector<int> ids(const std::vector<Jugador>& l) {
    std::vector<int> r;
    for (const Jugador& x : l) r.push_back(x.id);
    return r;
}

TEST(CoreClasificacion, HighestFirstAndTiesKeepTheirOrder) {
    // a local player with a ghost's score, two local players with one score, players without points
    const std::vector<Jugador> lista = {j(1, 0), j(2, 45000), j(3, 500), j(4, 45000), j(5, 0),
                                        j(9, 25000), j(10, 45000), j(11, 110000), j(12, 0)};
    const std::vector<Jugador> copia = lista;
    EXPECT_EQ(ids(ordenarJugadores(lista)), (std::vector<int>{11, 2, 4, 10, 9, 3, 1, 5, 12}));
    EXPECT_EQ(lista, copia);  // the input is untouched
    EXPECT_EQ(ids(ordenarJugadores(ordenarJugadores(lista))), ids(ordenarJugadores(lista)));
    EXPECT_TRUE(ordenarJugadores({}).empty());
}

TEST(CoreClasificacion, PlaceCountsEveryRecordAndAnUnknownIdHasNone) {
    const std::vector<Jugador> lista = {j(1, 0), j(2, 45000), j(9, 45000), j(10, 110000)};
    EXPECT_EQ(getposicion(lista, 10), 1);
    EXPECT_EQ(getposicion(lista, 2), 2);
    EXPECT_EQ(getposicion(lista, 9), 3);
    EXPECT_EQ(getposicion(lista, 1), 4);  // no points: after every one that has
    EXPECT_EQ(getposicion(lista, 7), 0);  // no such record: no rank, so no gold medal
    EXPECT_EQ(getposicion({}, 1), 0);
}

}  // namespace
}  // namespace zelmor
