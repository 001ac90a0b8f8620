// The run's arithmetic as tables of values: the jump, the clock's second, the bonus steps and
// the blacksmith.
#include <gtest/gtest.h>

#include "game/core/reglas.hpp"

namespace zelmor {
namespace {

TEST(CoreReglas, WhatATapComesTo) {
    Laberinto t(4, 4);
    t[getPosenTabla(t, 1, 2)] = 1;  // unpainted, a jump from (0, 0)
    t[getPosenTabla(t, 2, 1)] = 2;  // painted, a jump from (0, 0)
    struct Caso {
        Cord destino;
        Jugada esperada;
        int error;
    };
    for (const Caso c : {Caso{{2, 1}, Jugada::Nueva, 1}, Caso{{1, 2}, Jugada::Repintada, 1},
                         Caso{{0, 0}, Jugada::SuCasilla, 2}, Caso{{1, 1}, Jugada::FueraDeAlcance, 1},
                         Caso{{3, 3}, Jugada::FueraDeAlcance, 1}}) {
        SCOPED_TRACE(c.destino.fila * 10 + c.destino.col);
        const Jugada j = juzgarJugada(t, {0, 0}, c.destino);
        EXPECT_EQ(j, c.esperada);
        if (j == Jugada::SuCasilla || j == Jugada::FueraDeAlcance) {
            EXPECT_EQ(tipoDeError(j), c.error);
        }
    }
    EXPECT_EQ(puntosCasilla(8), 800);
}

TEST(CoreReglas, TheClocksSecond) {
    EXPECT_EQ(segundoDelReloj(0, false), Segundo::Agotado);
    EXPECT_EQ(segundoDelReloj(-1, false), Segundo::Agotado);
    EXPECT_EQ(segundoDelReloj(1, false), Segundo::Ultimos);
    EXPECT_EQ(segundoDelReloj(5, false), Segundo::Ultimos);
    EXPECT_EQ(segundoDelReloj(6, false), Segundo::Corriente);
    EXPECT_EQ(segundoDelReloj(0, true), Segundo::Corriente);  // a completed board never times out
    for (auto [nivel, ms] : {std::pair{1, 3000}, {2, 4000}, {3, 6000}, {4, 8000}, {5, 12000}, {40, 12000}})
        EXPECT_EQ(retrasoPista(nivel), ms) << nivel;
}

TEST(CoreReglas, TheBonusCountsTenthsFirstThenSeconds) {
    EXPECT_EQ(decimasRestantes(45, 12340), 327);
    EXPECT_EQ(decimasRestantes(45, 12350), 327);  // halves round away from zero
    EXPECT_EQ(decimasRestantes(1, 5000), 0);      // never below zero
    struct Caso {
        int decimas, nivel;
        bool lento;
        PasoBonus paso;
    };
    for (const Caso c : {Caso{37, 4, false, {30, 70, 0}}, Caso{30, 4, false, {20, 400, 1}},
                         Caso{10, 9, false, {0, 900, 1}}, Caso{70, 2, true, {40, 600, 3}},
                         Caso{30, 2, true, {0, 600, 3}}, Caso{20, 2, true, {0, 400, 2}}, Caso{0, 5, false, {}}}) {
        SCOPED_TRACE(std::to_string(c.decimas) + (c.lento ? " slow" : ""));
        const PasoBonus p = pasoBonus(c.decimas, c.nivel, c.lento);
        EXPECT_EQ(p.decimas, c.paso.decimas);
        EXPECT_EQ(p.puntos, c.paso.puntos);
        EXPECT_EQ(p.destellos, c.paso.destellos);
    }
    // Counted to the end, the bonus is 10 points a tenth times the level for whole seconds.
    long long total = 0;
    for (int d = 327; d > 0;) {
        const PasoBonus p = pasoBonus(d, 6, false);
        total += p.puntos;
        d = p.decimas;
    }
    EXPECT_EQ(total, 70 + 32 * 600);
}

}  // namespace
}  // namespace zelmor
