// The board's two costly steps: making a full-size board, and the hint's look-ahead at its worst.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/core/laberinto.hpp"
#include "game/core/nivel.hpp"
#include "game/core/aleatorio.hpp"

namespace {

using namespace zelmor;

// A phone board of level 8 (9 x 11, 46 squares) as the game builds one: profile, then walk.
// Stuck walks are thrown away and restarted, so this measures the attempts too.
void BM_generaLaberinto_9x11(benchmark::State& state) {
    Aleatorio azar(1);
    ModuloTablero tablero;
    for (auto _ : state) {
        const PerfilNivel p = datosNivel(tablero, 8, false, 45, azar);
        Laberinto t = generaLaberinto(p.columnas, p.filas, pasos(p.columnas, p.filas, p.nivel), azar);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_generaLaberinto_9x11);

// The worst look-ahead we know of. The search walks every path of painted squares from each
// candidate, five squares deep, and stops early only when it finds a square to paint. So the
// worst case has the most candidates, the most painted targets at every step, and nothing to
// find: every cell of a 9 x 11 board painted, the knight near the middle (eight candidates,
// each with up to eight painted targets), and the one square left to paint ('o') in a corner
// whose two knight targets are empty, so no walk over painted squares ever sees it. No
// candidate narrows the bound and each one is searched to the last level. (A real board's
// last square is always reachable, but one farther than the bound costs just the same.)
// A local search over which cells of such boards are painted or empty found none costlier.
Laberinto peorTablero() {
    const std::vector<std::string> dibujo{
        "#########",
        "#########",
        "#########",
        "#########",
        "####K####",
        "#########",
        "#########",
        "#########",
        "#.#######",
        "##.######",
        "o########",
    };
    Laberinto t(9, 11);
    for (int f = 0; f < t.filas(); ++f)
        for (int c = 0; c < t.columnas(); ++c) {
            const char ch = dibujo[std::size_t(f)][std::size_t(c)];
            t[getPosenTabla(t, c, f)] = int8_t(ch == '.' ? 0 : ch == 'o' ? 1 : 2);
        }
    return t;
}

void BM_saltoInteligente_peor(benchmark::State& state) {
    const Laberinto t = peorTablero();
    const Saltos candidatos = getconValorMayorPosibles(t, getPosdeSaltosPosibles(t, getPosenTabla(t, 4, 4)), 0);
    Aleatorio azar(1);
    for (auto _ : state) benchmark::DoNotOptimize(saltoInteligente(t, candidatos, azar));
    state.counters["candidatos"] = candidatos.size();
}
BENCHMARK(BM_saltoInteligente_peor)->Unit(benchmark::kMicrosecond);

}  // namespace
