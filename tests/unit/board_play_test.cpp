// The board in play, driven through the engine's touch delivery: building a level's board,
// jumps and wrong taps, completion, the broken board, and the move hints.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/board/ele.hpp"
#include "game/board/tablero.hpp"
#include "tests/unit/juego_de_prueba.hpp"

namespace zelmor {
namespace {

// A fresh game with a board of the level asked for in `tablero1`, its clock moved to exact
// moments (`avanzarJusto`).
struct Mesa : prueba::JuegoDePrueba {
    Mesa() : JuegoDePrueba({.semilla = 11, .arrancar = false}) {}

    Tablero& nuevo(int nivel) {
        juego.timeattack = nivel == 0;
        tablero(nivel);
        avanzarJusto(1100);  // past every fade-in
        audio.take();
        return *juego.tablero1;
    }
    Tablero& t() { return *juego.tablero1; }
    eng::Vec2 centro(int col, int fila) { return t().centroCelda(col, fila); }
    void tocarCelda(int col, int fila) {
        const eng::Vec2 c = centro(col, fila);
        tap(c.x, c.y);
    }
    void tocarCelda(int indice) {
        const Cord c = getCordenTabla(t().laberinto, indice);
        tocarCelda(c.col, c.fila);
    }
    int celdaCaballo() { return getPosenTabla(t().laberinto, t().colcaballo, t().filacaballo); }
    int sonidosDeSalto() {
        const auto s = audio.take();
        return int(std::count(s.begin(), s.end(), "mov.mp3"));
    }
    // The wrong tap reached the run as this kind: the board still holds it, or the run has
    // already counted it and set it back to 0.
    bool falloDeTipo(int tipo) { return t().error == tipo || (t().error == 0 && juego.fallos[std::size_t(tipo)] > 0); }

    // The first jump of a shortest path over squares to the nearest unpainted one.
    int siguientePaso() { return pasoHaciaSinPintar(t().laberinto, celdaCaballo()); }
};

int cuenta(const Laberinto& lab, int valor) {
    int n = 0;
    for (int i = 1; i <= lab.celdas(); ++i) n += lab[i] == valor;
    return n;
}

TEST(BoardPlay, BuildsTheLayerBackToFront) {
    struct Caso {
        int nivel, columnas, filas, cuadriculas, nexttiempo;
        float tinta;  // the hint outlines' line width
    };
    for (const Caso c : {Caso{1, 3, 3, 3, 45, 6}, Caso{3, 5, 5, 3, 45, 4}, Caso{8, 9, 11, 2, 40, 3}}) {
        SCOPED_TRACE(c.nivel);
        Mesa m;
        Tablero& b = m.nuevo(c.nivel);
        EXPECT_EQ(b.columnas, c.columnas);
        EXPECT_EQ(b.filas, c.filas);
        EXPECT_EQ(b.nexttiempo, c.nexttiempo);
        EXPECT_EQ(m.juego.tablero.columnas, c.columnas);  // the module's size is this board's, not the next
        EXPECT_FLOAT_EQ(b.tamanocuadro, 320.f / float(c.columnas));
        EXPECT_EQ(b.pintados, 1);
        EXPECT_EQ(int(b.cuadros.size()), b.pasos + 1);
        EXPECT_EQ(cuenta(b.laberinto, 1), b.pasos);
        EXPECT_EQ(b.laberinto[1], 2);
        EXPECT_EQ(b.capa->parent(), m.juego.gtablero);

        const auto& hijos = b.capa->children();
        ASSERT_EQ(hijos.size(), 7u);
        const eng::Node& fondo = *hijos[0];
        EXPECT_EQ(fondo.kind(), eng::Kind::Rect);
        EXPECT_TRUE(fondo.hitTestable);
        EXPECT_GT(fondo.color.a * fondo.alpha, 0);  // a faint shade over the empty cells
        EXPECT_FLOAT_EQ(fondo.height, b.tamanocuadro * float(c.filas));
        EXPECT_EQ(hijos[1]->children().size(), b.cuadros.size());
        EXPECT_EQ(hijos[2]->children().size(), size_t(c.cuadriculas * (c.columnas + c.filas + 3)));
        EXPECT_EQ(hijos[3].get(), b.capacrash);
        EXPECT_FALSE(b.capacrash->visible);
        EXPECT_EQ(b.capacrash->children().size(), b.cuadros.size());
        EXPECT_EQ(hijos[4].get(), b.caballero1);
        EXPECT_EQ(hijos[5].get(), b.ele().capa);
        for (const eng::Node* forma : b.ele().formas) EXPECT_EQ(forma->lineWidth, c.tinta);
        EXPECT_EQ(hijos[6].get(), b.capaflechas);
        EXPECT_EQ(b.flechas.size(), 8u);

        // Squares in cell order, a unit larger than their cell; the start square painted
        // but white until the run shows its colour.
        size_t orden = 0;
        for (const auto& [id, q] : b.cuadros) {
            EXPECT_EQ(q.imagen, hijos[1]->children()[orden++].get());
            EXPECT_FLOAT_EQ(q.imagen->width, b.tamanocuadro + 1);
            EXPECT_FLOAT_EQ(q.imagen->x, b.xinicio + float(q.columna) * b.tamanocuadro);
            EXPECT_FLOAT_EQ(q.imagen->y, b.yinicio + float(q.fila) * b.tamanocuadro);
            EXPECT_EQ(q.imagen->frames, (std::vector<std::string>{"cuadro0.png", b.color}));
            EXPECT_EQ(q.imagen->frame, 0);
            EXPECT_EQ(q.pintado(), id == 1);
            EXPECT_FLOAT_EQ(q.imagen->alpha, id == 1 ? 1.f : 0.9f);
        }
        b.pintaPrimerCuadro();
        EXPECT_EQ(b.cuadros.at(1).imagen->frame, 1);
    }
}

TEST(BoardPlay, FadesInAndTakesTapsAtOnce) {
    struct Caso {
        int nivel;
        int aun0, ya1;  // ms after which the layer is still clear, and fully shown
    };
    for (const Caso c : {Caso{1, 450, 1000}, Caso{0, 450, 1000}, Caso{4, 0, 320}}) {
        SCOPED_TRACE(c.nivel);
        Mesa m;
        m.juego.tablero1 = std::make_unique<Tablero>(m.juego, c.nivel);
        EXPECT_TRUE(m.t().activo);
        EXPECT_EQ(m.t().capa->alpha, 0);
        m.avanzarJusto(c.aun0);
        if (c.aun0 > 0) {
            EXPECT_EQ(m.t().capa->alpha, 0);
        }
        m.avanzarJusto(c.ya1 - c.aun0);
        EXPECT_EQ(m.t().capa->alpha, 1);
    }
}

TEST(BoardPlay, AJumpOntoANewSquarePaintsItAndScoresTheLevelTimesAHundred) {
    for (const int nivel : {1, 6, 8, 0}) {
        SCOPED_TRACE(nivel);
        Mesa m;
        m.juego.partida.score = 1000;
        Tablero& b = m.nuevo(nivel);
        // The walk's second cell is always one jump from the corner.
        const Saltos nuevos = getconValorenPosibles(b.laberinto, getPosdeSaltosPosibles(b.laberinto, 1), 1);
        ASSERT_FALSE(nuevos.empty());
        const int destino = nuevos[0];
        Cuadro& q = b.cuadros.at(destino);
        m.tocarCelda(destino);
        EXPECT_EQ(m.juego.partida.score, 1000 + nivel * 100);
        EXPECT_EQ(b.pintados, 2);
        EXPECT_EQ(b.laberinto[destino], 2);
        EXPECT_TRUE(q.pintado());
        EXPECT_EQ(q.imagen->frame, 1);
        EXPECT_TRUE(q.imagen->alpha == 0.9f || q.imagen->alpha == 0.8f);
        EXPECT_EQ(m.celdaCaballo(), destino);
        EXPECT_EQ(b.caballero1->x, q.imagen->x);  // at once: no animation
        EXPECT_EQ(b.caballero1->y, q.imagen->y);
        EXPECT_EQ(m.sonidosDeSalto(), 1);

        // Back onto the painted corner: the knight goes, the sound plays, nothing is scored.
        m.tocarCelda(0, 0);
        EXPECT_EQ(m.celdaCaballo(), 1);
        EXPECT_EQ(b.caballero1->x, b.xinicio);
        EXPECT_EQ(m.juego.partida.score, 1000 + nivel * 100);
        EXPECT_EQ(b.pintados, 2);
        EXPECT_EQ(m.sonidosDeSalto(), 1);
        EXPECT_FALSE(b.estaCompletado);
    }
}

TEST(BoardPlay, TapsThatAreNoJump) {
    Mesa m;
    Tablero& b = m.nuevo(6);
    // Something behind the board that would take any tap the board lets through.
    int detras = 0;
    eng::Node& red = eng::newRect(*m.juego.gfondo, 160, 240, 2000, 2000);
    red.onTouch = [&](eng::Node&, const eng::TouchEvent& e) {
        detras += e.phase == eng::Phase::Began;
        return true;
    };

    int lejos = 0, vacia = 0;
    for (const auto& [id, q] : b.cuadros)
        if (Salto_valido(0, 0, q.columna, q.fila) == 0) lejos = id;
    for (int i = 1; i <= b.laberinto.celdas() && !vacia; ++i)
        if (b.laberinto[i] == 0) vacia = i;
    ASSERT_TRUE(lejos && vacia);
    const int destino = getconValorenPosibles(b.laberinto, getPosdeSaltosPosibles(b.laberinto, 1), 1)[0];
    const eng::Vec2 cd = m.centro(getCordenTabla(b.laberinto, destino).col, getCordenTabla(b.laberinto, destino).fila);

    struct Caso {
        const char* que;
        std::function<void()> tap;
        int tipo;    // wrong-tap kind the run hears of; 0 for none
        int square;  // the tapped square whose corner is the error's place
        int detras;  // taps that reach the layers behind
    };
    const std::vector<Caso> casos{
        {"the knight's own square", [&] { m.tocarCelda(1); }, 2, 1, 0},
        {"a square out of reach", [&] { m.tocarCelda(lejos); }, 1, lejos, 0},
        {"an empty cell", [&] { m.tocarCelda(vacia); }, 0, 0, 0},
        {"above the board", [&] { m.tap(160, b.yinicio - 20); }, 0, 0, 1},
        {"a jump's square touched only after the touch began elsewhere",
         [&] {
             const eng::Vec2 v = m.centro(getCordenTabla(b.laberinto, vacia).col, getCordenTabla(b.laberinto, vacia).fila);
             m.motor.touch(eng::Phase::Began, v.x, v.y);
             m.motor.touch(eng::Phase::Moved, cd.x, cd.y);
             m.motor.touch(eng::Phase::Ended, cd.x, cd.y);
         },
         0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        b.error = 0;
        b.xError = b.yError = -1;
        m.juego.fallos = {};
        detras = 0;
        c.tap();
        EXPECT_EQ(m.celdaCaballo(), 1);
        EXPECT_EQ(b.pintados, 1);
        EXPECT_EQ(m.juego.partida.score, 0);
        EXPECT_EQ(m.sonidosDeSalto(), 0);
        EXPECT_EQ(detras, c.detras);
        if (c.tipo) {
            EXPECT_TRUE(m.falloDeTipo(c.tipo)) << "error " << b.error;
            EXPECT_EQ(b.xError, b.cuadros.at(c.square).imagen->x);
            EXPECT_EQ(b.yError, b.cuadros.at(c.square).imagen->y);
        } else {
            EXPECT_EQ(b.error, 0);
            EXPECT_EQ(b.xError, -1);
        }
    }
}

TEST(BoardPlay, TheLastSquareCompletesTheBoardOnceWithTheClocksStopped) {
    for (const int nivel : {1, 8}) {
        SCOPED_TRACE(nivel);
        Mesa m;
        m.juego.partida.score = 0;
        Tablero& b = m.nuevo(nivel);
        // The level clock runs from here, as the run would have started it.
        eng::Timers& timers = m.motor.timers();
        m.juego._parado = false;
        m.juego.relojes.tmrreloj = timers.every(1000, [] {});
        m.juego.relojes.juego.empezar(m.motor.now());
        const int64_t arranque = m.motor.now();
        m.avanzarJusto(2500);

        int saltos = 0, nuevas = 0;
        while (!b.estaCompletado) {
            ASSERT_LT(saltos, 1000);
            const int paso = m.siguientePaso();
            ASSERT_NE(paso, 0);
            nuevas += b.laberinto[paso] == 1;
            EXPECT_FALSE(timers.paused(m.juego.relojes.tmrreloj));
            m.tocarCelda(paso);
            ++saltos;
            m.avanzarJusto(100);
        }
        EXPECT_EQ(nuevas, b.pasos);  // level 1: seven new squares, the corner was painted already
        EXPECT_EQ(b.pintados, b.pasos + 1);
        EXPECT_EQ(cuenta(b.laberinto, 1), 0);
        EXPECT_EQ(m.juego.partida.score, b.pasos * nivel * 100);  // the last square's points too
        ASSERT_TRUE(timers.paused(m.juego.relojes.tmrreloj));
        ASSERT_FALSE(m.juego.relojes.juego.corriendo());
        EXPECT_EQ(b.rest, *timers.pause(m.juego.relojes.tmrreloj));
        EXPECT_GT(b.rest, 0);
        EXPECT_LE(b.rest, 1000);
        const int corrido = int(m.motor.now() - arranque - 100);  // the last frame came after the jump
        EXPECT_EQ(b.resttotal, corrido);
        EXPECT_EQ(b.resttotal, m.juego.relojes.juego.ms(m.motor.now()));

        // A complete board takes no more taps: not a jump, not a wrong tap.
        const int caballo = m.celdaCaballo();
        const long long score = m.juego.partida.score;
        m.audio.take();
        for (int n : getPosdeSaltosPosibles(b.laberinto, caballo))
            if (b.laberinto[n] == 2) m.tocarCelda(n);
        m.tocarCelda(caballo);
        EXPECT_EQ(m.celdaCaballo(), caballo);
        EXPECT_EQ(m.juego.partida.score, score);
        EXPECT_EQ(m.sonidosDeSalto(), 0);
        EXPECT_EQ(b.xError, 0);
        EXPECT_TRUE(b.estaCompletado);
        timers.cancel(m.juego.relojes.tmrreloj);
        m.juego.relojes.juego.reiniciar();
    }
}

// The session tells what happened in the order it happened, and what a listener reads of it is
// already true: a wrong tap of its kind, the points of a square once they are in the score, the
// completion before the last square's points.
TEST(BoardPlay, TheSessionTellsEachJumpWrongTapAndCompletionInOrder) {
    Mesa m;
    m.juego.partida.score = 0;
    Tablero& b = m.nuevo(1);
    std::vector<std::string> oido;
    Noticias& n = m.juego.noticias;
    n.salto.escuchar([&] { oido.push_back("salto"); });
    n.fallo.escuchar([&](int tipo) { oido.push_back("fallo " + std::to_string(tipo)); });
    n.puntos.escuchar([&] { oido.push_back("puntos " + std::to_string(m.juego.partida.score)); });
    n.tableroCompletado.escuchar([&] { oido.push_back("completado " + std::to_string(b.pintados)); });

    m.tocarCelda(1);  // the knight's own square
    int lejos = 0;
    for (const auto& [id, q] : b.cuadros)
        if (Salto_valido(0, 0, q.columna, q.fila) == 0) lejos = id;
    ASSERT_NE(lejos, 0);
    m.tocarCelda(lejos);
    std::vector<std::string> esperado{"fallo 2", "fallo 1"};
    for (int k = 1; !b.estaCompletado; ++k) {
        ASSERT_LE(k, 50);
        const int paso = m.siguientePaso();
        const bool nueva = b.laberinto[paso] == 1;
        m.tocarCelda(paso);
        if (nueva && b.estaCompletado) {
            // the run's own answer to the completion shows the points before the last square's
            esperado.push_back("puntos " + std::to_string(100 * (b.pintados - 2)));
            esperado.push_back("completado " + std::to_string(b.pintados));
        }
        if (nueva) esperado.push_back("puntos " + std::to_string(100 * (b.pintados - 1)));
        esperado.push_back("salto");
        m.avanzarJusto(100);
    }
    EXPECT_EQ(oido, esperado);
}

TEST(BoardPlay, ABrokenBoardIgnoresTaps) {
    Mesa m;
    Tablero& b = m.nuevo(6);
    b.romper();
    EXPECT_FALSE(b.activo);
    EXPECT_TRUE(b.capacrash->visible);
    EXPECT_FLOAT_EQ(b.capacrash->alpha, 0.5f);
    const int destino = getconValorenPosibles(b.laberinto, getPosdeSaltosPosibles(b.laberinto, 1), 1)[0];
    m.tocarCelda(destino);
    m.tocarCelda(1);
    EXPECT_EQ(m.celdaCaballo(), 1);
    EXPECT_EQ(b.pintados, 1);
    EXPECT_EQ(b.error, 0);
    EXPECT_EQ(m.sonidosDeSalto(), 0);
}

TEST(BoardPlay, HidingShowingAndFadingOut) {
    Mesa m;
    Tablero& b = m.nuevo(5);
    b.ocultar();
    EXPECT_FALSE(b.capa->visible);
    m.avanzarJusto(150);
    EXPECT_EQ(b.capa->alpha, 0);
    b.mostrar();
    EXPECT_TRUE(b.capa->visible);
    m.avanzarJusto(150);
    EXPECT_EQ(b.capa->alpha, 1);
    b.borrar();
    m.avanzarJusto(200);
    EXPECT_GT(b.capa->alpha, 0);
    m.avanzarJusto(150);
    EXPECT_EQ(b.capa->alpha, 0);
    EXPECT_TRUE(b.capa->visible);
    EXPECT_EQ(b.capa->parent(), m.juego.gtablero);  // the layer stays until the board goes
}

// ---- hints ----

// Where the hint points: the finger's cell, and the outline shown (0 none, -1 more than one).
struct Pista {
    int celda;
    int forma;
};

Pista pista(Tablero& b) {
    const eng::Node& dedo = *b.flechas[0];
    const int col = int(std::lround((dedo.x - b.xinicio) / b.tamanocuadro - 2.6f));
    const int fila = int(std::lround((dedo.y - b.yinicio) / b.tamanocuadro - 2.25f));
    int forma = 0;
    for (int k = 1; k <= 8; ++k)
        if (b.ele().formas[size_t(k - 1)]->visible) forma = forma ? -1 : k;
    return {getPosenTabla(b.laberinto, col, fila), forma};
}

TEST(BoardPlay, AHintFromTheCornerPointsAtANewSquareWhenThereIsOne) {
    Mesa m;
    Tablero& b = m.nuevo(8);
    const int c6 = getPosenTabla(b.laberinto, 2, 1), c8 = getPosenTabla(b.laberinto, 1, 2);
    struct Caso {
        int v6, v8;  // what the corner's two targets hold
        std::set<int> elegibles;
    };
    for (const Caso& c : {Caso{1, 1, {c6, c8}}, Caso{2, 1, {c8}}, Caso{1, 0, {c6}}}) {
        SCOPED_TRACE(testing::Message() << c.v6 << "," << c.v8);
        b.laberinto[c6] = int8_t(c.v6);
        b.laberinto[c8] = int8_t(c.v8);
        std::set<int> vistas;
        for (int i = 0; i < 40; ++i) {
            b.mostrarflechas();
            const Pista p = pista(b);
            EXPECT_EQ(p.forma, p.celda == c6 ? 6 : 8);
            vistas.insert(p.celda);
        }
        EXPECT_EQ(vistas, c.elegibles);
    }
    eng::Node& dedo = *b.flechas[0];
    EXPECT_FLOAT_EQ(dedo.width, 2.2f * b.tamanocuadro);
    EXPECT_EQ(dedo.anchorX, 1);
    EXPECT_EQ(dedo.anchorY, 1);
    EXPECT_TRUE(b.capaflechas->visible);
}

TEST(BoardPlay, WithEveryTargetPaintedTheHintPointsWhereANewSquareIsNearest) {
    Mesa m;
    Tablero& b = m.nuevo(8);
    // Move 6 leads to (2, 1), a dead end among painted squares; move 8 to (1, 2), one jump
    // from the square still to paint at (0, 4).
    llenarTabla(b.laberinto, 0);
    for (auto [col, fila] : {std::pair{0, 0}, {2, 1}, {1, 2}}) b.laberinto[getPosenTabla(b.laberinto, col, fila)] = 2;
    b.laberinto[getPosenTabla(b.laberinto, 0, 4)] = 1;
    for (int i = 0; i < 20; ++i) {
        b.mostrarflechas();
        const Pista p = pista(b);
        EXPECT_EQ(p.celda, getPosenTabla(b.laberinto, 1, 2));
        EXPECT_EQ(p.forma, 8);
    }
}

TEST(BoardPlay, TheHintTapsAndPulsesEverySecondUntilHidden) {
    Mesa m;
    Tablero& b = m.nuevo(8);
    const int destino = getconValorenPosibles(b.laberinto, getPosdeSaltosPosibles(b.laberinto, 1), 1)[0];
    m.tocarCelda(destino);
    b.mostrarflechas();
    const Pista p = pista(b);
    ASSERT_GT(p.forma, 0);
    // The outline is drawn for the corner and moved under the knight by whole squares.
    eng::Node& forma = *b.ele().formas[size_t(p.forma - 1)];
    EXPECT_FLOAT_EQ(forma.x, float(b.colcaballo) * b.tamanocuadro);
    EXPECT_FLOAT_EQ(forma.y, float(b.filacaballo) * b.tamanocuadro);
    EXPECT_EQ(getidele(b.colcaballo, b.filacaballo, getCordenTabla(b.laberinto, p.celda).col,
                       getCordenTabla(b.laberinto, p.celda).fila),
              p.forma);

    eng::Node& dedo = *b.flechas[0];
    EXPECT_EQ(dedo.alpha, 0);
    EXPECT_EQ(dedo.rotation, -7);
    m.avanzarJusto(120);
    EXPECT_EQ(dedo.alpha, 1);
    m.avanzarJusto(400);
    EXPECT_EQ(forma.alpha, 1);
    m.avanzarJusto(300);
    EXPECT_EQ(dedo.alpha, 0);  // the finger has lifted
    m.avanzarJusto(170);
    EXPECT_LT(forma.alpha, 0.4f);
    m.avanzarJusto(150);
    EXPECT_EQ(dedo.alpha, 1);  // the next tap
    m.avanzarJusto(400);
    EXPECT_EQ(forma.alpha, 1);  // and the next pulse

    b.ocultarflechas();
    EXPECT_FALSE(b.capaflechas->visible);
    EXPECT_EQ(pista(b).forma, 0);
    EXPECT_FALSE(m.motor.timers().exists(m.juego.tmreles));
    EXPECT_TRUE(m.motor.timers().exists(m.juego.tmrflechas));  // tapping on unseen
    b.borrarayuda();
    EXPECT_FALSE(m.motor.timers().exists(m.juego.tmrflechas));
}

TEST(BoardPlay, TheFingerShowsOnlyBelowLevelFifty) {
    for (const auto& [nivel, dedo] : {std::pair{49, true}, {50, false}}) {
        Mesa m;
        Tablero& b = m.nuevo(nivel);
        b.mostrarflechas();
        EXPECT_EQ(b.capaflechas->visible, dedo) << nivel;
        EXPECT_GT(pista(b).forma, 0);
    }
}

TEST(BoardPlay, ABoardThatGoesTakesItsLayerAndItsHintTimers) {
    Mesa m;
    m.nuevo(8).mostrarflechas();
    const eng::Node* capa = m.t().capa;
    m.juego.tablero1 = std::make_unique<Tablero>(m.juego, 9);  // the next level's board
    EXPECT_FALSE(m.motor.timers().exists(m.juego.tmrflechas));
    EXPECT_FALSE(m.motor.timers().exists(m.juego.tmreles));
    const auto& capas = m.juego.gtablero->children();
    EXPECT_EQ(std::count_if(capas.begin(), capas.end(), [&](auto& c) { return c.get() == capa; }), 0);
    m.avanzarJusto(2000);
    m.tocarCelda(1);

    // The run may remove the layer itself before it lets the board go.
    m.t().capa->removeSelf();
    m.avanzarJusto(50);
    m.juego.tablero1.reset();
    m.avanzarJusto(50);
    m.tap(160, 200);
}

}  // namespace
}  // namespace zelmor
