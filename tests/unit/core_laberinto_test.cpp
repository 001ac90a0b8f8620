// Board generation by a random knight walk, and the hint's look-ahead over painted squares.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "game/core/laberinto.hpp"
#include "game/core/aleatorio.hpp"

namespace zelmor {
namespace {

std::vector<int> lista(const Saltos& s) { return {s.begin(), s.end()}; }

// A cell table from a picture, one string a row: '.' empty, 'o' to paint, '#' painted.
Laberinto dibujo(const std::vector<std::string>& filas) {
    Laberinto t(int(filas[0].size()), int(filas.size()));
    for (int f = 0; f < t.filas(); ++f)
        for (int c = 0; c < t.columnas(); ++c) {
            const char ch = filas[std::size_t(f)][std::size_t(c)];
            t[getPosenTabla(t, c, f)] = int8_t(ch == 'o' ? 1 : ch == '#' ? 2 : 0);
        }
    return t;
}

int cuenta(const Laberinto& t, int valor) {
    int n = 0;
    for (int i = 1; i <= t.celdas(); ++i) n += t[i] == valor;
    return n;
}

TEST(Pasos, JumpsByBoard) {
    struct Caso { int columnas, filas, nivel, pasos; };
    for (const Caso& c : std::vector<Caso>{{3, 3, 1, 7}, {3, 3, 0, 4}, {4, 4, 2, 7}, {5, 5, 3, 11}, {6, 6, 4, 16},
                                            {7, 7, 5, 22}, {8, 8, 6, 29}, {9, 9, 7, 37}, {9, 11, 8, 45},
                                            {10, 10, 8, 45}, {9, 11, 0, 45}})
        EXPECT_EQ(pasos(c.columnas, c.filas, c.nivel), c.pasos) << c.columnas << "x" << c.filas << " level " << c.nivel;
}

TEST(Generacion, LevelOneIsAlwaysTheRing) {
    const Laberinto anillo = dibujo({"ooo", "o.o", "ooo"});
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        Aleatorio azar(seed);
        EXPECT_EQ(generaLaberinto(3, 3, pasos(3, 3, 1), azar), anillo) << "seed " << seed;
    }
}

// Every board: pasos + 1 squares, cell 1 among them, and a knight's tour of exactly those
// squares from cell 1 (the walk that made it).
TEST(Generacion, EveryBoardIsAKnightTourFromTheCorner) {
    struct Tamano { int columnas, filas, nivel; };
    const std::vector<Tamano> tamanos{{3, 3, 1}, {4, 4, 2}, {5, 5, 3}, {6, 6, 4}, {7, 7, 5},
                                      {8, 8, 6}, {9, 9, 7}, {9, 11, 8}, {10, 10, 8}};
    for (const Tamano& tm : tamanos) {
        const int n = pasos(tm.columnas, tm.filas, tm.nivel);
        for (uint64_t seed = 1; seed <= 150; ++seed) {
            SCOPED_TRACE(testing::Message() << tm.columnas << "x" << tm.filas << " seed " << seed);
            Aleatorio azar(seed);
            std::vector<int> recorrido;
            const Laberinto t = generaLaberinto(tm.columnas, tm.filas, n, azar, recorrido);
            ASSERT_EQ(t.columnas(), tm.columnas);
            ASSERT_EQ(t.filas(), tm.filas);
            ASSERT_EQ(cuenta(t, 1), n + 1);
            ASSERT_EQ(cuenta(t, 0), t.celdas() - (n + 1));
            ASSERT_EQ(t[1], 1);

            ASSERT_EQ(recorrido.size(), std::size_t(n) + 1);
            ASSERT_EQ(recorrido.front(), 1);
            std::set<int> pisadas;
            for (std::size_t i = 0; i < recorrido.size(); ++i) {
                ASSERT_EQ(t[recorrido[i]], 1);
                ASSERT_TRUE(pisadas.insert(recorrido[i]).second) << "cell " << recorrido[i] << " twice";
                if (i == 0) continue;
                const Cord a = getCordenTabla(t, recorrido[i - 1]), b = getCordenTabla(t, recorrido[i]);
                ASSERT_EQ(Salto_valido(a.col, a.fila, b.col, b.fila), 1) << "step " << i;
            }

            Aleatorio otra(seed);  // the walk is only a by-product: same draws, same board
            ASSERT_EQ(generaLaberinto(tm.columnas, tm.filas, n, otra), t);
        }
    }
}

TEST(Generacion, FourByFourIsNeverTheLevelOneRing) {
    int anillos = 0;
    for (uint64_t seed = 1; seed <= 3000; ++seed) {
        Aleatorio azar(seed);
        anillos += esTablaComoNivel1(generaLaberinto(4, 4, 7, azar));
    }
    EXPECT_EQ(anillos, 0);
}

TEST(Generacion, RingOfTheTopLeftBlock) {
    EXPECT_TRUE(esTablaComoNivel1(dibujo({"ooo.", "o.o.", "ooo.", "...."})));
    EXPECT_TRUE(esTablaComoNivel1(dibujo({"oooo", "o.o.", "ooo.", "...."})));   // only those eight count
    EXPECT_FALSE(esTablaComoNivel1(dibujo({"ooo.", "o.o.", "oo..", "..o."})));  // one ring cell missing
    EXPECT_FALSE(esTablaComoNivel1(dibujo({"ooo.", "o.o.", "oo#.", "...."})));  // painted is not 1
    EXPECT_FALSE(esTablaComoNivel1(dibujo({"ooo", "o.o", "ooo"})));             // too small to hold it
}

TEST(Generacion, RandomStepGoesOnlyToUnvisitedTargets) {
    Laberinto t(4, 4);  // the corner's targets are cells 7 and 10
    Aleatorio azar(5);
    std::set<int> vistos;
    for (int i = 0; i < 100; ++i) vistos.insert(saltaAleatoriamente(t, 1, azar));
    EXPECT_EQ(vistos, (std::set<int>{7, 10}));
    t[7] = 1;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(saltaAleatoriamente(t, 1, azar), 10);
    t[10] = 1;
    EXPECT_EQ(saltaAleatoriamente(t, 1, azar), 0);  // stuck
}

TEST(Generacion, FillSetsEveryCell) {
    Laberinto t = dibujo({"o#.", "..o"});
    EXPECT_EQ(llenarTabla(t, 2), dibujo({"###", "###"}));
}

TEST(Descendencia, UnpaintedAndPaintedTargetsInMoveOrder) {
    // Centre of 5 x 5 (cell 13); targets by move: 2 4 6 10 16 20 22 24.
    const Laberinto t = dibujo({
        ".#.o.",
        "o...#",
        "..#..",
        "#...o",
        ".o.#.",
    });
    const Descendencia d = BuscaDescendencia(t, 13);
    EXPECT_EQ(lista(d.sinpintar), (std::vector<int>{4, 6, 20, 22}));
    EXPECT_EQ(lista(d.pintados), (std::vector<int>{2, 10, 16, 24}));
}

// Look-ahead fixtures: candidates at the heads of separate corridors of painted squares, each
// a zigzag (0, r) (2, r+1) (4, r) ... of single knight jumps, four rows apart so no jump joins
// two of them. A corridor whose square number j (from the head, 0) is unpainted gives its
// candidate depth j + 2: depth 3 has an unpainted square one jump away, depth 8 five painted
// squares further on. Depth 0 is a corridor with nothing to paint.
struct Pasillos {
    Laberinto tabla;
    std::vector<int> candidatos;
};

Pasillos pasillos(const std::vector<int>& profundidades) {
    Pasillos p{Laberinto(20, 4 * int(profundidades.size())), {}};
    for (std::size_t k = 0; k < profundidades.size(); ++k) {
        const int fila = 4 * int(k), j = profundidades[k] - 2;
        for (int i = 0; i < 10; ++i) p.tabla[getPosenTabla(p.tabla, 2 * i, fila + i % 2)] = i == j ? 1 : 2;
        p.candidatos.push_back(getPosenTabla(p.tabla, 0, fila));
    }
    return p;
}

TEST(SaltoInteligente, NearestCandidateWinsAndTiesGoToTheEarlier) {
    struct Caso { std::vector<int> profundidades; int esperado; };
    const std::vector<Caso> casos{
        {{0, 3, 0}, 2},     // only the second is one jump from a square to paint
        {{3, 0, 3}, 1},     // first and third both are: the first
        {{0}, 1},           // a single candidate that finds nothing
        {{9}, 1},           // nor within the bound
        {{5, 4}, 2},        // a deeper candidate gives way to a strictly shallower one
        {{4, 4}, 1},        // but not to an equal one
        {{5, 5, 4, 4}, 3},
        {{6, 4, 5, 3}, 4},
        {{9, 8}, 2},        // five painted squares beyond the candidate are still looked at
        {{0, 9, 8, 8}, 3},
        {{8, 7, 6, 5, 4, 3}, 6},
    };
    for (const Caso& c : casos) {
        const Pasillos p = pasillos(c.profundidades);
        for (uint64_t seed = 1; seed <= 20; ++seed) {  // the random first choice never shows
            Aleatorio azar(seed);
            EXPECT_EQ(saltoInteligente(p.tabla, p.candidatos, azar), c.esperado)
                << testing::PrintToString(c.profundidades) << " seed " << seed;
        }
    }
}

TEST(SaltoInteligente, NothingNearLeavesTheRandomChoice) {
    const Pasillos p = pasillos({0, 9, 0});
    std::set<int> vistos;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Aleatorio azar(seed), igual(seed);
        const int r = saltoInteligente(p.tabla, p.candidatos, azar);
        EXPECT_EQ(r, igual.random(1, 3));
        vistos.insert(r);
    }
    EXPECT_EQ(vistos, (std::set<int>{1, 2, 3}));

    Aleatorio azar(1);
    EXPECT_EQ(saltoInteligente(p.tabla, {}, azar), 0);
}

// Shortest depth by breadth-first search, an independent statement of what the look-ahead
// measures: 3 for a cell one jump from a square to paint, one more per painted square
// crossed, 0 beyond depth 8.
int profundidadMinima(const Laberinto& t, int candidato) {
    std::deque<std::pair<int, int>> cola{{candidato, 3}};
    std::set<int> vistas{candidato};
    while (!cola.empty()) {
        auto [celda, k] = cola.front();
        cola.pop_front();
        const Descendencia d = BuscaDescendencia(t, celda);
        if (!d.sinpintar.empty()) return k;
        if (k == 8) continue;
        for (int h : d.pintados)
            if (vistas.insert(h).second) cola.push_back({h, k + 1});
    }
    return 0;
}

TEST(SaltoInteligente, AgreesWithBreadthFirstSearchOnPlayedBoards) {
    int probadas = 0, hondas = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        Aleatorio azar(seed);
        const int columnas = azar.random(5, 9), filas = columnas == 9 ? 11 : columnas;
        Laberinto t = generaLaberinto(columnas, filas, pasos(columnas, filas, 3), azar);
        // Paint most squares, as late in a level.
        const int pct = azar.random(60, 97);
        for (int i = 1; i <= t.celdas(); ++i)
            if (t[i] == 1 && azar.random(1, 100) <= pct) t[i] = 2;
        if (cuenta(t, 1) == 0) continue;
        for (int k = 1; k <= t.celdas(); ++k) {
            if (t[k] != 2) continue;
            const Saltos alrededor = getPosdeSaltosPosibles(t, k);
            if (!getconValorenPosibles(t, alrededor, 1).empty()) continue;
            const Saltos candidatos = getconValorMayorPosibles(t, alrededor, 0);
            if (candidatos.empty()) continue;

            Aleatorio a(seed * 1000 + uint64_t(k)), b(seed * 1000 + uint64_t(k));
            int esperado = b.random(1, candidatos.size()), mejor = 9;
            for (int i = 0; i < candidatos.size(); ++i) {
                const int p = profundidadMinima(t, candidatos[i]);
                if (p != 0 && p < mejor) mejor = p, esperado = i + 1;
            }
            ASSERT_EQ(saltoInteligente(t, candidatos, a), esperado) << "seed " << seed << " knight " << k;
            ++probadas;
            hondas += mejor > 4;
        }
    }
    EXPECT_GT(probadas, 500);
    EXPECT_GT(hondas, 50);  // deep searches did happen
}

}  // namespace
}  // namespace zelmor
