// The ranking's avatars and the rank the run's end works with.
#include <gtest/gtest.h>

#include "game/core/fantasmas.hpp"
#include "game/ranking/pantallaranking.hpp"
#include "game/ranking/ranking.hpp"
#include "tests/unit/juego_de_prueba.hpp"

namespace zelmor {
namespace {

using prueba::JuegoDePrueba;

// A saved avatar that reads like a ghost's id is still a local player's: no ghost portrait,
// and no picture named after what the file says.
TEST(RankingFoto, GhostPortraitsGoByTheRecordsIdNeverTheSavedAvatar) {
    JuegoDePrueba j;
    j.avanzar(300);
    j->jugadores[1].nombre = "Rook";
    j->jugadores[1].bestscore = 30000;
    j->jugadores[1].avatar = "12";
    j->jugadores[2].nombre = "Ana";
    j->jugadores[2].bestscore = 20000;
    j->jugadores[2].avatar = "../../etc/passwd";
    creaFantasmas(*j, 4, j->textos);
    const std::span<const Jugador> todos(j->jugadores.data() + 1, 16);
    Ranking r(*j, *j->granking, todos, 1);
    ASSERT_EQ(r.njugadoresamostrar, 6);
    std::vector<std::string> fotos;
    for (eng::Node* slot : r.slots) {
        std::function<const eng::Node*(const eng::Node&)> buscar = [&](const eng::Node& n) -> const eng::Node* {
            if (n.name == "fotofb") return &n;
            for (auto& c : n.children())
                if (const eng::Node* f = buscar(*c)) return f;
            return nullptr;
        };
        const eng::Node* f = buscar(*slot);
        ASSERT_NE(f, nullptr);
        fotos.push_back(f->image);
    }
    // 220000 Advanced, 110000 Intermediate, 45000 Beginner, Rook, 25000 Rookie, Ana
    EXPECT_EQ(fotos, (std::vector<std::string>{"fantasma4.jpg", "fantasma3.jpg", "fantasma2.jpg", "anonimo2.jpg",
                                               "fantasma1.jpg", "anonimo2.jpg"}));
}

// The run's end ranks the selected player afresh: a rank left from another player (or from a
// time-attack run) must not give this one a medal.
TEST(RankingFinDePartida, TheRankIsWorkedOutAfreshForTheSelectedPlayer) {
    JuegoDePrueba j;
    j.avanzar(300);
    j->jugadores[1].nombre = "Rook";
    j->jugadores[1].bestscore = 30000;
    j->jugadores[2].nombre = "Ana";
    j->jugadores[2].bestscore = 900000;
    j->jugadores[2].logros = "001000000000";
    creaFantasmas(*j, 4, j->textos);
    j->jugadorseleccionado = 1;
    j->pantallaranking->posicionjugador = 1;  // Ana's, found when she played last
    EXPECT_FALSE(j->consiguioLogros());
    EXPECT_EQ(j->pantallaranking->posicionjugador, 5);
    EXPECT_TRUE(j->pantallaranking->logrosaactivar.empty());
    j->jugadorseleccionado = 2;
    EXPECT_TRUE(j->consiguioLogros());
    EXPECT_EQ(j->pantallaranking->posicionjugador, 1);
    EXPECT_EQ(j->pantallaranking->logrosaactivar, (std::vector<int>{10, 11, 12}));
}

}  // namespace
}  // namespace zelmor
