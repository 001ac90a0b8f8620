// The level table, the cell arithmetic and the geometry of the grid and hint outlines.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "game/core/nivel.hpp"
#include "game/core/trazos.hpp"
#include "game/core/aleatorio.hpp"

namespace zelmor {
namespace {

// Copies the targets into a vector, so a test can compare cell numbers and their order with a
// plain list.
std::vector<int> lista(const Saltos& s) { return {s.begin(), s.end()}; }

struct FilaNivel {
    int nivel;
    bool tablet;
    int tiempo;
    std::string color;
    int columnas, filas;
};

// Seconds stay at 45 up to level 8, drop by 5 a level to 30 at level 11, then by 1 a level: level
// 27 has 41 - 27 = 14. The floor is 1, reached at level 40. Phone and tablet rows differ only from
// level 8 on, 9 x 11 against 10 x 10. Past level 40 the colour is that of the level's remainder by
// 13: 53 leaves 1 and has level 1's cuadro3, 1000 leaves 12 and has level 12's cuadro4.
TEST(DatosNivel, LevelTable) {
    const std::vector<FilaNivel> tabla{
        {1, false, 45, "cuadro3.png", 3, 3},     {1, true, 45, "cuadro3.png", 3, 3},
        {2, false, 45, "cuadro7.png", 4, 4},     {7, false, 45, "cuadro1.png", 9, 9},
        {7, true, 45, "cuadro1.png", 9, 9},      {8, false, 45, "cuadro6.png", 9, 11},
        {8, true, 45, "cuadro6.png", 10, 10},    {9, false, 40, "cuadro13.png", 9, 11},
        {10, true, 35, "cuadro10.png", 10, 10},  {11, false, 30, "cuadro2.png", 9, 11},
        {12, false, 29, "cuadro4.png", 9, 11},   {14, false, 27, "cuadro9.png", 9, 11},
        {27, false, 14, "cuadro3.png", 9, 11},   {40, false, 1, "cuadro9.png", 9, 11},
        // Past level 40: full board, one second, colours round the list again.
        {41, false, 1, "cuadro7.png", 9, 11},    {41, true, 1, "cuadro7.png", 10, 10},
        {52, false, 1, "cuadro14.png", 9, 11},   {53, false, 1, "cuadro3.png", 9, 11},
        {1000, false, 1, "cuadro4.png", 9, 11},
    };
    Aleatorio azar(7);
    for (const FilaNivel& f : tabla) {
        SCOPED_TRACE(testing::Message() << "level " << f.nivel << (f.tablet ? " tablet" : " phone"));
        // A new module for each row, so a field that datosNivel failed to write could not pass on
        // the previous row's value.
        ModuloTablero modulo;
        const PerfilNivel p = datosNivel(modulo, f.nivel, f.tablet, 45, azar);
        // The profile comes back as the result and its size and colour are also written into the
        // module; both must agree.
        EXPECT_EQ(p, (PerfilNivel{f.nivel, f.tiempo, f.color, f.columnas, f.filas}));
        EXPECT_EQ(modulo.columnas, f.columnas);
        EXPECT_EQ(modulo.filas, f.filas);
        EXPECT_EQ(modulo.color, f.color);
    }
}

// The fourth argument is the time of levels 1 to 8 only. From level 9 the table's own times apply,
// so passing 5 still gives 40 there.
TEST(DatosNivel, ShortLevelsOfTheSimulatorBuildEndAtLevelEight) {
    Aleatorio azar(1);
    ModuloTablero modulo;
    EXPECT_EQ(datosNivel(modulo, 8, false, 5, azar).tiempo, 5);
    EXPECT_EQ(datosNivel(modulo, 9, false, 5, azar).tiempo, 40);
}

// Each call overwrites the module, so the board's own profile has to be computed last. In the
// opposite order level 4's size and colour would stay behind for a level 3 board.
TEST(DatosNivel, LastProfileComputedIsTheCurrentSize) {
    Aleatorio azar(1);
    ModuloTablero modulo;
    datosNivel(modulo, 4, false, 45, azar);  // the next level's card
    datosNivel(modulo, 3, false, 45, azar);  // the board being built
    EXPECT_EQ(modulo.columnas, 5);
    EXPECT_EQ(modulo.color, "cuadro8.png");
}

// Level 0 asks for time attack. Even turns play as a tablet and odd ones as a phone, so both board
// sizes are met along with the colours.
TEST(DatosNivel, TimeAttackHasNoClockAndARandomColourOfTheFirstThirteen) {
    const std::set<std::string> primeros13{"cuadro3.png", "cuadro7.png",  "cuadro8.png",  "cuadro11.png",
                                           "cuadro12.png", "cuadro5.png", "cuadro1.png",  "cuadro6.png",
                                           "cuadro13.png", "cuadro10.png", "cuadro2.png", "cuadro4.png",
                                           "cuadro14.png"};
    Aleatorio azar(3);
    std::set<std::string> vistos;
    for (int i = 0; i < 500; ++i) {
        ModuloTablero modulo;
        const PerfilNivel p = datosNivel(modulo, 0, i % 2 == 0, 45, azar);
        EXPECT_EQ(p.tiempo, 0);
        EXPECT_EQ(std::pair(p.columnas, p.filas), i % 2 == 0 ? std::pair(10, 10) : std::pair(9, 11));
        EXPECT_EQ(modulo.color, p.color);
        vistos.insert(p.color);
    }
    // Equality of the sets checks both directions: no colour outside the thirteen, and none of
    // them missing. With 500 draws over 13 colours an even choice would practically never leave
    // one out.
    EXPECT_EQ(vistos, primeros13);  // every one of them turns up, colour 9 never
}

// A square's side is 320 divided by the columns, whatever the number of rows: nine columns give
// 35.56, and eleven rows of that make a board 391.1 high, taller than it is wide.
TEST(Geometria, SquareSizeMakesEveryBoardTheContentWidth) {
    EXPECT_NEAR(tamanocuadro(9), 35.56, 0.005);
    EXPECT_NEAR(tamanocuadro(9) * 11, 391.1, 0.05);
    EXPECT_DOUBLE_EQ(tamanocuadro(10), 32);
    EXPECT_DOUBLE_EQ(tamanocuadro(10) * 10, 320);
    EXPECT_DOUBLE_EQ(tamanocuadro(3) * 3, kW);
}

// Cells count from 1 along each row, and Cord holds the row first, both parts from 0: {10, 8} is
// 10 * 9 + 8 + 1 = 99. getPosenTabla takes the column first instead. On a square board a mix-up of
// rows and columns could go unnoticed, hence 9 x 11.
TEST(Geometria, CellIndexAndCoordinatesOnANonSquareBoard) {
    const Laberinto t(9, 11);
    for (int i = 1; i <= t.celdas(); ++i) {
        const Cord c = getCordenTabla(t, i);
        ASSERT_TRUE(esCordValida(t, c)) << i;
        ASSERT_EQ(getPosenTabla(t, c.col, c.fila), i);
    }
    EXPECT_EQ(getCordenTabla(t, 1), (Cord{0, 0}));
    EXPECT_EQ(getCordenTabla(t, 9), (Cord{0, 8}));
    EXPECT_EQ(getCordenTabla(t, 10), (Cord{1, 0}));
    EXPECT_EQ(getCordenTabla(t, 99), (Cord{10, 8}));
}

// The limits differ by axis: column 9 is already outside while row 10 is still inside.
TEST(Geometria, CoordinatesOutsideTheBoard) {
    const Laberinto t(9, 11);
    EXPECT_FALSE(esCordValida(t, {0, -1}));
    EXPECT_FALSE(esCordValida(t, {-1, 0}));
    EXPECT_FALSE(esCordValida(t, {0, 9}));
    EXPECT_FALSE(esCordValida(t, {11, 0}));
    EXPECT_TRUE(esCordValida(t, {10, 8}));
}

TEST(Geometria, KnightTargetsStayOnTheBoardInMoveOrder) {
    // From the top-left cell only moves 6 and 8 stay on any board.
    for (auto [c, f] : std::vector<std::pair<int, int>>{{3, 3}, {4, 4}, {9, 9}, {9, 11}, {10, 10}}) {
        const Laberinto t(c, f);
        // c + 3 is row 1, column 2, and 2 * c + 2 is row 2, column 1; on 9 columns these are cells
        // 12 and 20.
        EXPECT_EQ(lista(getPosdeSaltosPosibles(t, 1)), (std::vector<int>{c + 3, 2 * c + 2})) << c << "x" << f;
    }
    // The centre of 3 x 3 is the one cell there with no jump at all, so the list must come back
    // empty.
    EXPECT_TRUE(getPosdeSaltosPosibles(Laberinto(3, 3), 5).empty());
    // The centre of 5 x 5 reaches all eight, in the order of the move numbers.
    EXPECT_EQ(lista(getPosdeSaltosPosibles(Laberinto(5, 5), 13)),
              (std::vector<int>{2, 4, 6, 10, 16, 20, 22, 24}));
    // The right edge must not wrap round into the next row: top-right of 9 x 11.
    EXPECT_EQ(lista(getPosdeSaltosPosibles(Laberinto(9, 11), 9)), (std::vector<int>{16, 26}));
    // Bottom-right of 9 x 11 (row 10, column 8): moves 1 and 3.
    EXPECT_EQ(lista(getPosdeSaltosPosibles(Laberinto(9, 11), 99)), (std::vector<int>{80, 88}));
}

TEST(Geometria, TargetsFilteredByValueKeepTheirOrder) {
    Laberinto t(5, 5);
    // The list holds cell numbers, not their values, so it can be taken before the table is
    // filled; the filters read the values when they are called.
    const Saltos todos = getPosdeSaltosPosibles(t, 13);  // 2 4 6 10 16 20 22 24
    t[2] = 2, t[6] = 1, t[16] = 2, t[24] = 1;
    EXPECT_EQ(lista(getconValorenPosibles(t, todos, 1)), (std::vector<int>{6, 24}));
    EXPECT_EQ(lista(getconValorenPosibles(t, todos, 2)), (std::vector<int>{2, 16}));
    // The comparison is strict: above 0 keeps both 1 and 2, above 1 keeps only 2, and the empty
    // cells 4, 10, 20 and 22 drop out of both.
    EXPECT_EQ(lista(getconValorMayorPosibles(t, todos, 0)), (std::vector<int>{2, 6, 16, 24}));
    EXPECT_EQ(lista(getconValorMayorPosibles(t, todos, 1)), (std::vector<int>{2, 16}));
}

// Move numbers run from 1 while kSaltos is indexed from 0. The loop only shows that getidele
// agrees with that table; the literal cases after it pin moves 1 and 8 themselves, and 0 as the
// answer for anything that is not a knight's jump.
TEST(Geometria, MoveNumbers) {
    for (int k = 1; k <= 8; ++k) {
        const Salto s = kSaltos[std::size_t(k - 1)];
        EXPECT_EQ(getidele(2, 2, 2 + s.dc, 2 + s.dr), k);
        EXPECT_EQ(Salto_valido(2, 2, 2 + s.dc, 2 + s.dr), 1);
    }
    EXPECT_EQ(getidele(2, 2, 1, 0), 1);
    EXPECT_EQ(getidele(2, 2, 3, 4), 8);
    EXPECT_EQ(getidele(2, 2, 3, 3), 0);
    EXPECT_EQ(getidele(2, 2, 2, 2), 0);
    EXPECT_EQ(getidele(2, 2, 4, 2), 0);

    // Staying on the same square has its own answer, 2, apart from the 0 of an impossible jump.
    EXPECT_EQ(Salto_valido(4, 7, 4, 7), 2);
    EXPECT_EQ(Salto_valido(0, 0, 2, 0), 0);  // two straight
    EXPECT_EQ(Salto_valido(0, 0, 1, 1), 0);
    EXPECT_EQ(Salto_valido(0, 0, 2, 2), 0);
    EXPECT_EQ(Salto_valido(0, 0, 4, 0), 0);  // |dc| x |dr| is 0, not 2
}

// Grid lines are 8 minus the columns wide but at least 1, and the L outline 9 minus the columns
// but at least 3: four columns give 4 and 5, nine give 1 and 3.
TEST(Cuadricula, LineWidthByColumns) {
    const std::vector<std::pair<int, double>> anchos{{3, 5}, {4, 4}, {5, 3}, {6, 2}, {7, 1}, {9, 1}, {10, 1}};
    for (auto [columnas, w] : anchos) EXPECT_EQ(grosorCuadricula(columnas), w) << columnas;
    const std::vector<std::pair<int, double>> eles{{3, 6}, {4, 5}, {5, 4}, {6, 3}, {9, 3}, {10, 3}};
    for (auto [columnas, w] : eles) EXPECT_EQ(grosorEle(columnas), w) << columnas;
}

// Compares end points in order, so the same line drawn backwards would fail. The tolerance absorbs
// the rounding of sides such as 320 / 3.
void casi(const Segmento& a, const Segmento& b) {
    EXPECT_NEAR(a.x1, b.x1, 1e-9);
    EXPECT_NEAR(a.y1, b.y1, 1e-9);
    EXPECT_NEAR(a.x2, b.x2, 1e-9);
    EXPECT_NEAR(a.y2, b.y2, 1e-9);
}

TEST(Cuadricula, LinesAndFrameOfAShadowGrid) {
    // The 3 x 3 shadow at (2, 2) with the board at (0, 90): lines 5 wide.
    const Cuadricula g = cuadricula(2, 2, 3, 3, 0, 90);
    EXPECT_EQ(g.grosor, 5);
    ASSERT_EQ(g.lineas.size(), 8u);
    const double s = 320.0 / 3;
    // Vertical lines come first, at 0 to 3, and horizontal ones follow at 4 to 7. The shadow's
    // offset adds to the board's, 90 + 2 = 92, and each line is shortened by half its width, 2.5,
    // at both ends: the verticals run from 94.5 to 409.5.
    for (int i = 0; i <= 3; ++i) {
        casi(g.lineas[std::size_t(i)], {2 + i * s, 94.5, 2 + i * s, 92 + 320 - 2.5});
        casi(g.lineas[std::size_t(4 + i)], {4.5, 92 + i * s, 2 + 320 - 2.5, 92 + i * s});
    }
    // Unlike the lines, the frame keeps the full size of the grid; half the line width serves as
    // its corner radius.
    EXPECT_EQ(g.marco.x, 2);
    EXPECT_EQ(g.marco.y, 92);
    EXPECT_EQ(g.marco.ancho, 320);
    EXPECT_NEAR(g.marco.alto, 320, 1e-9);
    EXPECT_EQ(g.marco.radio, 2.5);
}

TEST(Cuadricula, TallBoardHasMoreRowsThanColumns) {
    const Cuadricula g = cuadricula(0, 0, 9, 11, 0, 88);
    // Nine columns need ten vertical lines and eleven rows twelve horizontal ones, so index 9 is
    // the right edge and the last entry the bottom.
    ASSERT_EQ(g.lineas.size(), 10u + 12u);
    EXPECT_NEAR(g.marco.alto, 391.1, 0.05);
    EXPECT_NEAR(g.lineas.back().y1, 88 + 391.1, 0.05);           // bottom line
    EXPECT_NEAR(g.lineas[9].x1, 320, 1e-9);                      // right line
    EXPECT_NEAR(g.lineas[9].y2, 88 + g.marco.alto - 0.5, 1e-9);  // stops half a line short
}

// Is point (x, y) inside the closed polygon traced by the segments (even-odd rule)?
bool dentro(const std::array<Segmento, 6>& lados, double x, double y) {
    bool in = false;
    // Each side crossed to the right of the point flips the answer. A horizontal side fails the
    // first test, so the division by its zero height is never reached.
    for (const Segmento& s : lados)
        if ((s.y1 > y) != (s.y2 > y) && x < s.x1 + (y - s.y1) * (s.x2 - s.x1) / (s.y2 - s.y1)) in = !in;
    return in;
}

// Offsets in the table are column then row, counted from the knight's cell. Besides covering the
// right cells, the six sides must join end to start, the last back to the first.
TEST(FormaEle, EachOutlineClosesRoundItsFourCells) {
    // Cells outlined per move: the knight's, two along the long leg, the target beside the last.
    const std::array<std::vector<std::pair<int, int>>, 8> celdas{{
        {{0, 0}, {0, -1}, {0, -2}, {-1, -2}},
        {{0, 0}, {0, -1}, {0, -2}, {1, -2}},
        {{0, 0}, {-1, 0}, {-2, 0}, {-2, -1}},
        {{0, 0}, {1, 0}, {2, 0}, {2, -1}},
        {{0, 0}, {-1, 0}, {-2, 0}, {-2, 1}},
        {{0, 0}, {1, 0}, {2, 0}, {2, 1}},
        {{0, 0}, {0, 1}, {0, 2}, {-1, 2}},
        {{0, 0}, {0, 1}, {0, 2}, {1, 2}},
    }};
    const double x0 = 0, y0 = 88, s = 32;
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(testing::Message() << "shape " << k);
        const auto lados = formaEle(k, x0, y0, s);
        for (std::size_t i = 0; i < lados.size(); ++i) {
            const Segmento& a = lados[i];
            const Segmento& b = lados[(i + 1) % lados.size()];
            // Exact equality, with no tolerance: neighbouring sides have to share the very same
            // corner value.
            EXPECT_EQ(a.x2, b.x1);  // a closed outline
            EXPECT_EQ(a.y2, b.y1);
            EXPECT_TRUE(a.x1 == a.x2 || a.y1 == a.y2);  // along the grid
        }
        std::set<std::pair<int, int>> esperadas(celdas[std::size_t(k - 1)].begin(), celdas[std::size_t(k - 1)].end());
        std::set<std::pair<int, int>> cubiertas;
        // Sampling the centres keeps the points off the sides, which lie on the grid lines. An
        // outline reaches two cells from the knight, so the window of three on each side also
        // catches one that spills over.
        for (int c = -3; c <= 3; ++c)
            for (int f = -3; f <= 3; ++f)
                if (dentro(lados, x0 + (c + 0.5) * s, y0 + (f + 0.5) * s)) cubiertas.insert({c, f});
        EXPECT_EQ(cubiertas, esperadas);
    }
}

}  // namespace
}  // namespace zelmor
