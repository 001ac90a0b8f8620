// The effect pools: made once in their layers, no object made or freed by any effect, slots
// reused in turn, the pop-up's scale and length by board and level, and the cell sequence that
// sweeps the board row by row and keeps going, unseen, while play is halted.
#include <gtest/gtest.h>

#include <cmath>

#include "game/ui/efectos.hpp"
#include "tests/unit/juego_de_prueba.hpp"

namespace zelmor {
namespace {

using prueba::JuegoDePrueba;

// Every node under `n`, itself included.
int contarNodos(const eng::Node& n) {
    // A leaf gives 1 and a group 1 plus the counts of its children, so a group holding two leaves
    // gives 3.
    int c = 1;
    for (const auto& h : n.children()) c += contarNodos(*h);
    return c;
}

// The square (column, row from 0) under a point of the board.
std::array<int, 2> celdaBajo(const Tablero& t, const eng::Node& n) {
    // Floor, not a plain cast, keeps a point off the board apart from the first square: a quarter
    // of a square left of xinicio gives -1, where a cast would cut -0.25 to 0.
    return {int(std::floor((n.x - t.xinicio) / t.tamanocuadro)), int(std::floor((n.y - t.yinicio) / t.tamanocuadro))};
}

TEST(Efectos, PoolsAreMadeOnceAndNoEffectMakesOrFreesAnObject) {
    JuegoDePrueba e;
    // A glint slot is two nodes (color and blanco) and a pop-up slot three (texto, sombra,
    // brillo), hence the factors 2 and 3; a glow is a single node.
    EXPECT_EQ(e->gdestellos->children().size(), 2u * Destellos::_maxdestellos);
    EXPECT_EQ(e->gbrillos->children().size(), size_t(Brillos::_maxbrillos));
    EXPECT_EQ(e->gbrillosr->children().size(), size_t(Brillos::_maxbrillosr));
    EXPECT_EQ(e->gplus->children().size(), 3u * Brillos::_maxplus);
    for (eng::Node* capa : {e->gdestellos, e->gbrillos, e->gbrillosr, e->gplus})
        for (const auto& n : capa->children()) EXPECT_EQ(n->alpha, 0);

    Tablero& t = e.tablero(6);
    // showBrilloError takes its place from the board's xError and yError, so they are set to a
    // real square before any effect runs.
    t.xError = t.xinicio + t.tamanocuadro;
    t.yError = t.yinicio;
    // Counted once the board stands and before the first effect, so the board's own nodes are in
    // the figure and any difference later comes from an effect.
    const int antes = contarNodos(e.motor.root());
    Destellos& d = *e->destellos;
    Brillos& b = *e->brillos;
    d.showDestello(100, 100);
    e->showDestellos(5);
    d.showdestellosenCompartir();
    d.showdestellosenarea(160, 240, 50, 20);
    e->showBrillo();
    e->brillos->showBrilloError();
    e->BrillaTablero(3);
    b.brillacelda(2, 3);
    e->brillos->showPlus("600");
    // Four seconds in steps of 100 ms: counting during the effects as well as after them catches a
    // node added for one and dropped when it ends.
    for (int i = 0; i < 40; ++i) {
        e.avanzar(100);
        ASSERT_EQ(contarNodos(e.motor.root()), antes);
    }
    EXPECT_EQ(e.motor.nodesAwaitingRelease(), 0u);
}

TEST(Efectos, TheNinetyFirstGlintTakesOverTheFirstSlotInFlight) {
    JuegoDePrueba e;
    Destellos& d = *e->destellos;
    // Filling every slot of a fresh pool brings the cursor, which counts from 1, round to 1 again,
    // so the next call must take destellos[0].
    for (int i = 0; i < Destellos::_maxdestellos; ++i) d.showDestello(200, 100);
    EXPECT_EQ(d.cursor, 1);
    // The two asserts below make sure the first glint is still partly faded here; otherwise the
    // next call would only reuse an idle slot.
    e.avanzar(500);
    const Destellos::Destello& uno = d.destellos[0];
    const Destellos::Destello& dos = d.destellos[1];
    ASSERT_GT(uno.color->alpha, 0);
    ASSERT_LT(uno.color->alpha, 1);
    // The second glint is the control: restarting its neighbour must leave its alpha exactly where
    // the fade had brought it.
    const float enVuelo = dos.color->alpha;

    d.showDestello(10, 400);
    EXPECT_EQ(d.cursor, 2);
    EXPECT_FLOAT_EQ(uno.color->alpha, 1);
    // placed afresh a sixth of its flight from the new point
    EXPECT_NEAR(uno.color->x, 10, 25);
    EXPECT_NEAR(uno.color->y, 400, 25);
    EXPECT_GE(uno.blanco->xScale, 1.5f);
    EXPECT_FLOAT_EQ(dos.color->alpha, enVuelo);

    e.avanzar(1850);
    for (eng::Node* n : {uno.color, uno.blanco}) {
        EXPECT_FLOAT_EQ(n->alpha, 0);
        EXPECT_FLOAT_EQ(n->xScale, 0.2f);
        EXPECT_NEAR(n->x, 10, 150);
        EXPECT_NEAR(n->y, 400, 150 + 0.5 * 10);
    }
}

TEST(Efectos, PopUpScaleFollowsTheColumnsAndItsLengthTheLevel) {
    struct Caso {
        int nivel;
        float escala;
        int duracion;  // ms from the rise to the end of the fade
    };
    // In these rows the scale drops 0.08 a level down to 0.3 and the length 100 ms a level down to
    // 900: level 4 gives 0.6 - 3 * 0.08 = 0.36 and 1300 - 300 = 1000, while level 5 would give
    // 0.28 and stays at 0.3.
    const Caso casos[] = {{1, 0.6f, 1300}, {2, 0.52f, 1200}, {4, 0.36f, 1000}, {5, 0.3f, 900}, {7, 0.3f, 900}, {9, 0.3f, 900}};
    JuegoDePrueba e;
    Brillos& b = *e->brillos;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "level " << c.nivel);
        const Tablero& t = e.tablero(c.nivel);
        // Taken before the call, while the cursor still names the slot that showPlus is about to
        // use.
        const Brillos::Plus& p = b.plus[size_t(b.cursorplus - 1)];
        e->brillos->showPlus("1.000");
        EXPECT_EQ(p.texto->text, "1.000");
        EXPECT_FLOAT_EQ(p.texto->xScale, c.escala);
        EXPECT_FLOAT_EQ(p.sombra->yScale, c.escala);
        EXPECT_FLOAT_EQ(p.texto->x, t.caballero1->x + t.tamanocuadro / 2);
        EXPECT_FLOAT_EQ(p.sombra->x, p.texto->x + 1);
        EXPECT_FLOAT_EQ(p.sombra->alpha, 0.4f);
        EXPECT_FLOAT_EQ(p.brillo->alpha, 0);
        const int64_t inicio = e.motor.now();
        int64_t fin = -1;
        bool destello = false;
        // Stepping a frame at a time catches a flash that may be full for a moment only. If the
        // text never fades, the 3000 ms bound ends the loop with fin at -1 and the length check
        // fails.
        while (fin < 0 && e.motor.now() - inicio < 3000) {
            e.unCuadro();
            destello = destello || p.brillo->alpha == 1;
            if (p.texto->alpha == 0) fin = e.motor.now() - inicio;
        }
        EXPECT_TRUE(destello);
        EXPECT_FLOAT_EQ(p.brillo->alpha, 0);
        // it rises 50 ms after the call and lasts its length; one frame of slack
        EXPECT_GE(fin, 50 + c.duracion);
        EXPECT_LE(fin, 50 + c.duracion + 34);
        EXPECT_LT(p.texto->y, t.caballero1->y);
    }
}

TEST(Efectos, HaltedPlayShowsNoCellGlowButTheSequenceGoesOn) {
    JuegoDePrueba e;
    Brillos& b = *e->brillos;
    const Tablero& t = e.tablero(3);
    int celdas = 0;
    // The sequence spends one frame on each square above 0, so this is also its length in frames.
    for (int i = 1; i <= t.laberinto.celdas(); ++i) celdas += t.laberinto[i] > 0;

    e->juegodetenido = true;
    const int cursor = b.cursorbrillos;
    e->BrillaTablero(3);
    for (int i = 0; i < celdas; ++i) {
        e.unCuadro();
        for (eng::Node* n : b.brillos) ASSERT_EQ(n->alpha, 0);
    }
    // The timer is gone after that many frames, so the sequence ran to its end while halted; the
    // unmoved cursor shows that it took no slot.
    EXPECT_FALSE(e.motor.timers().exists(e->relojes.tmrbrilloceldas));
    EXPECT_EQ(b.cursorbrillos, cursor);

    // halted for the first three cells only: the rest glow, the first three never
    e->BrillaTablero(3);
    for (int i = 0; i < 3; ++i) e.unCuadro();
    e->juegodetenido = false;
    for (int i = 3; i < celdas; ++i) e.unCuadro();
    // The cursor runs from 1 to _maxbrillos, so it is shifted to 0 for the remainder and back
    // again: from 1, seven glows give (0 + 7) % _maxbrillos + 1, which is 8 if the pool has more
    // than seven slots.
    EXPECT_EQ(b.cursorbrillos, (cursor - 1 + celdas - 3) % Brillos::_maxbrillos + 1);
}

TEST(Efectos, CompletedBoardGlowsEveryPaintedSquareRowByRow) {
    JuegoDePrueba e;
    Brillos& b = *e->brillos;
    Tablero& t = e.tablero(5);
    std::vector<std::array<int, 2>> esperadas;
    for (int i = 1; i <= t.laberinto.celdas(); ++i) {
        // The second test sees what the first has just changed, so squares that held 1 and squares
        // that already held 2 are both expected, in index order.
        if (t.laberinto[i] == 1) t.laberinto[i] = 2;
        if (t.laberinto[i] == 2) {
            const Cord c = getCordenTabla(t.laberinto, i);
            esperadas.push_back({c.col, c.fila});
        }
    }
    e->BrillaTablero(2);
    std::vector<std::array<int, 2>> vistas;
    // The three extra frames give a surplus glow time to appear and spoil the comparison.
    for (size_t i = 0; i < esperadas.size() + 3; ++i) {
        const int cursor = b.cursorbrillos;
        e.unCuadro();
        // A cursor that did not move means no glow in this frame; one that moved leaves its old
        // value, less 1, as the index of the slot just used.
        if (b.cursorbrillos == cursor) continue;
        const eng::Node& g = *b.brillos[size_t(cursor - 1)];
        EXPECT_FLOAT_EQ(g.alpha, 0.7f);
        EXPECT_FLOAT_EQ(g.width, t.tamanocuadro);
        vistas.push_back(celdaBajo(t, g));
    }
    EXPECT_EQ(vistas, esperadas);
}

TEST(Efectos, GlowsSitOnTheKnightAndOnTheWrongTap) {
    JuegoDePrueba e;
    Brillos& b = *e->brillos;
    Tablero& t = e.tablero(4);
    // The knight's x and y are the top left corner of its square, here column 2, row 3, while a
    // glow is placed by its centre, half a square further.
    t.caballero1->x = t.xinicio + 2 * t.tamanocuadro;
    t.caballero1->y = t.yinicio + 3 * t.tamanocuadro;
    t.xError = t.xinicio + t.tamanocuadro;
    t.yError = t.yinicio;
    e->showBrillo();
    e->brillos->showBrilloError();
    const eng::Node& blanco = *b.brillos[0];
    const eng::Node& rojo = *b.brillosr[0];
    EXPECT_EQ(celdaBajo(t, blanco), (std::array<int, 2>{2, 3}));
    EXPECT_FLOAT_EQ(blanco.x, t.caballero1->x + t.tamanocuadro / 2);
    EXPECT_FLOAT_EQ(blanco.alpha, 0.8f);
    EXPECT_EQ(celdaBajo(t, rojo), (std::array<int, 2>{1, 0}));
    EXPECT_FLOAT_EQ(rojo.alpha, 0.5f);
    e.avanzar(200);
    EXPECT_FLOAT_EQ(rojo.alpha, 0);
    EXPECT_FLOAT_EQ(blanco.alpha, 0.8f);  // the knight's glow waits 200 ms
    e.avanzar(350);
    EXPECT_FLOAT_EQ(blanco.alpha, 0);
}

}  // namespace
}  // namespace zelmor
