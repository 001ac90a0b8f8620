// The scenery, the cloud cover and the ray sets: the poses on ordinary, tall, wide and iPad
// screens, the ambient cycle with the gull switch, the rainbow's walk toward its bounds, the
// clouds' re-entry, two covers in quick succession, and the rays' turning and breathing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/ui/felicidades.hpp"
#include "game/ui/fondo.hpp"
#include "game/ui/nublado.hpp"
#include "tests/unit/juego_de_prueba.hpp"

namespace zelmor {
namespace {

using prueba::JuegoDePrueba;
using prueba::kAlargado;

void esperarGrupo(const eng::Node& n, float x, float y, float escala) {
    EXPECT_FLOAT_EQ(n.x, x);
    EXPECT_FLOAT_EQ(n.y, y);
    EXPECT_FLOAT_EQ(n.xScale, escala);
    EXPECT_FLOAT_EQ(n.yScale, escala);
}

TEST(Fondo, FarPoseShowsTheTerraceBelowFiftyAndBougainvilleaFromFifty) {
    struct Caso {
        int d;
        bool terraza;
    };
    for (bool alargado : {false, true}) {
        JuegoDePrueba e({.alto = alargado ? kAlargado : 960});
        Fondo& f = *e->fondo1;
        const float H = e->_H;
        ASSERT_EQ(e->device_alargado, alargado);
        for (auto [d, terraza] : {Caso{30, true}, Caso{49, true}, Caso{50, false}, Caso{55, false}, Caso{60, false}}) {
            SCOPED_TRACE(testing::Message() << "tall " << alargado << ", d " << d);
            e->ocultarIglesias(d);
            e.avanzar(1100);
            EXPECT_EQ(f.terraza->visible, terraza);
            EXPECT_EQ(f.bugambilia4->visible, !terraza);
            if (terraza) {
                EXPECT_FLOAT_EQ(f.terraza->x, 70 + e->originX);
                EXPECT_FLOAT_EQ(f.terraza->y, H + 37);
                EXPECT_FLOAT_EQ(f.terraza->xScale, 1);
            } else {
                EXPECT_FLOAT_EQ(f.bugambilia4->y, H + 32);
                EXPECT_FLOAT_EQ(f.terraza->xScale, 0.5f);
            }
            // a tall screen keeps the sea at one height, whatever the screen asks for
            EXPECT_FLOAT_EQ(f.mar->y, alargado ? H - 80 : H - 90 + float(d));
            esperarGrupo(*f.capaiglesias, -200, 100 - H, 2.5f);
            EXPECT_TRUE(f.capaterraza->visible);
            EXPECT_FLOAT_EQ(f.capaterraza->alpha, 1);
        }
    }
}

TEST(Fondo, NearPosePlacesTheTerraceByScreen) {
    struct Caso {
        const char* nombre;
        prueba::Opciones pantalla;
        float dy;  // the terrace below the screen height; NAN: twice the negative origin
    };
    const Caso casos[] = {
        {"phone", {640, 960}, 45},
        {"wide tablet", {768, 1024}, NAN},
        {"iPad", {768, 1024, "iPad"}, 60},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        JuegoDePrueba e(c.pantalla);
        Fondo& f = *e->fondo1;
        const float H = e->_H, origen = e->originX;
        e->segundonivel();
        e.avanzar(1100);
        esperarGrupo(*f.capaiglesias, -200, -380, 2.5f);
        EXPECT_FLOAT_EQ(f.capaterraza->x, 40);
        EXPECT_FLOAT_EQ(f.capaterraza->y, -80);
        EXPECT_FLOAT_EQ(f.capaterraza->alpha, 1);
        EXPECT_TRUE(f.terraza->visible);
        EXPECT_TRUE(f.bugambilia4->visible);
        EXPECT_FLOAT_EQ(f.terraza->x, 80 + origen);
        if (std::isnan(c.dy)) {
            ASSERT_LT(origen, 0);
            EXPECT_FLOAT_EQ(f.terraza->y, H - 2 * origen);
        } else {
            EXPECT_FLOAT_EQ(f.terraza->y, H + c.dy);
        }
        EXPECT_FLOAT_EQ(f.bugambilia4->x, e->_W - 100);
        EXPECT_FLOAT_EQ(f.bugambilia4->y, H + 115);
        EXPECT_FLOAT_EQ(f.bugambilia5->y, H + 85);
        EXPECT_FLOAT_EQ(f.bugambilia5->xScale, 1.3f);
    }
}

TEST(Fondo, LastPoseStartedWins) {
    for (bool alargado : {false, true}) {
        SCOPED_TRACE(alargado ? "tall" : "phone");
        JuegoDePrueba e({.alto = alargado ? kAlargado : 960});
        Fondo& f = *e->fondo1;
        // the near pose's terrace would come back at 1000 ms; the menu pose comes first
        e->segundonivel();
        e.avanzar(300);
        e->mostrarIglesias();
        e.avanzar(1500);
        if (alargado) esperarGrupo(*f.capaiglesias, -57, -235, 1.42f);
        else esperarGrupo(*f.capaiglesias, -40, -150, 1.32f);
        EXPECT_FLOAT_EQ(f.mar->y, e->_H - (alargado ? 100 : 90));
        EXPECT_FLOAT_EQ(f.capaterraza->alpha, 0);
    }
}

// The ambient sounds of one step, driven by hand with a copy of the generator that tells what
// the step will draw.
TEST(Fondo, GullSwitchOffLeavesTheSeaAndFarGullsOnAOneInFourDraw) {
    JuegoDePrueba e;
    Fondo& f = *e->fondo1;
    f.pausarsonidos();
    e->escuhargaviotas(0);
    int gaviotas = 0;
    for (int paso = 0; paso < 4 * Fondo::kPasosCiclo; ++paso) {
        const int c = paso % Fondo::kPasosCiclo;
        ASSERT_EQ(f.contadorsonidos, c);
        Aleatorio copia = e->aleatorio;
        bool b1 = false;
        if (c == 3 || c == 26) {
            copia.random(1, 3);
            b1 = copia.random(1, 4) == 1;
        }
        std::vector<std::string> esperado;
        if (c == 0 || c == 8 || c == 21) esperado.push_back("sea.mp3");
        if (b1) esperado.push_back("gaviotaslejos.mp3");
        e.audio.take();
        f.sonidos();
        EXPECT_EQ(e.audio.take(), esperado) << "step " << c;
        gaviotas += b1;
    }
    EXPECT_GT(gaviotas, 0);  // the draw did come up
    EXPECT_LT(gaviotas, 8);
}

// With the switch on, over the real timer: the sea at 0, 8, 21 and 30, birds and gulls only at
// 3, 26 and 35, and the cycle lasting 45 s.
TEST(Fondo, AmbientCycleWithGullsOnTakesFortyFiveSeconds) {
    JuegoDePrueba e;
    std::set<int> mar, aves;
    e.audio.take();
    for (int s = 1; s <= 4 * Fondo::kPasosCiclo; ++s) {
        e.avanzar(1000);
        const int paso = (s - 1) % Fondo::kPasosCiclo;  // the first step sounds after a second
        for (const std::string& sonido : e.audio.take()) {
            if (sonido == "sea.mp3") mar.insert(paso);
            else if (sonido == "gaviotaslejos.mp3" || sonido == "birds2.mp3" || sonido == "birds3.mp3")
                aves.insert(paso);
        }
    }
    EXPECT_EQ(mar, (std::set<int>{0, 8, 21, 30}));
    for (int p : aves) EXPECT_TRUE(p == 3 || p == 26 || p == 35) << p;
    EXPECT_FALSE(aves.empty());
}

TEST(Fondo, RainbowOutsideItsBoundsOnlyMovesTowardThemInSteps) {
    struct Caso {
        float minimo, maximo, inicio, paso;
    };
    for (const Caso& c : {Caso{0, 0.2f, 0.7f, -0.03f}, Caso{0.6f, 0.9f, 0.1f, +0.03f}}) {
        SCOPED_TRACE(testing::Message() << "from " << c.inicio);
        JuegoDePrueba e;
        Fondo& f = *e->fondo1;
        e->_minimoalphaarcoiris = c.minimo;
        e->_maximoalphaarcoiris = c.maximo;
        f.alphaarcoiris = c.inicio;
        auto dentro = [&] { return f.alphaarcoiris >= c.minimo - 1e-4f && f.alphaarcoiris <= c.maximo + 1e-4f; };
        float antes = f.alphaarcoiris;
        int cuadros = 0;
        while (!dentro() && cuadros++ < 3000) {
            e.unCuadro();
            const float d = f.alphaarcoiris - antes;
            EXPECT_TRUE(std::fabs(d) < 1e-5f || std::fabs(d - c.paso) < 1e-5f) << d;
            antes = f.alphaarcoiris;
        }
        ASSERT_TRUE(dentro());
        for (int i = 0; i < 1000; ++i) {
            e.unCuadro();
            ASSERT_TRUE(dentro()) << f.alphaarcoiris;
            ASSERT_FLOAT_EQ(f.arcoiris->alpha, f.alphaarcoiris);
        }
    }
}

TEST(Fondo, CloudPastTheLeftEdgeReentersHiddenUntilItDriftsOnScreen) {
    JuegoDePrueba e;
    Fondo& f = *e->fondo1;
    const float reentradas[4] = {700, 1000, 900, 1200};
    for (size_t i = 0; i < f.nubes.size(); ++i) {
        Fondo::Nube& n = f.nubes[i];
        EXPECT_FLOAT_EQ(n.reentrada, reentradas[i]);
        n.imagen->x = -500 + n.deriva / 2;  // half a step from leaving
    }
    e.unCuadro();
    for (Fondo::Nube& n : f.nubes) {
        EXPECT_FLOAT_EQ(n.imagen->x, n.reentrada);
        EXPECT_FALSE(n.imagen->visible);
    }
    const eng::Node& nube = *f.nubes[0].imagen;
    bool vista = false;
    for (int i = 0; i < 2000 && !vista; ++i) {
        e.unCuadro();
        vista = nube.visible;
        EXPECT_EQ(vista, nube.x <= e->_W) << nube.x;
    }
    EXPECT_TRUE(vista);
    EXPECT_GT(nube.x, e->_W - 1);  // seen the very step it reached the right edge
}

TEST(Nublado, SecondCoverRemovesTheFirstAtOnceAndPlaysFully) {
    JuegoDePrueba e;
    const float W = e->_W, H = e->_H;
    e.audio.take();
    e->transicionconnubes(0.8f, 800);
    const eng::Node* primera = &e->nublado->capa;
    e.avanzar(300);
    EXPECT_FLOAT_EQ(primera->alpha, 1);

    e->transicionconnubes(0.5f, 1000);
    EXPECT_TRUE(primera->removed());  // before the frame that releases it
    Nublado& segunda = *e->nublado;
    EXPECT_EQ(e.motor.root().children().back().get(), &segunda.capa);  // on top of every layer
    EXPECT_EQ(e.audio.take(), (std::vector<std::string>{"nubes.mp3", "nubes.mp3"}));

    // the first cover's clearing was due at 800 ms: it must not clear the second
    e.avanzar(900);
    EXPECT_FLOAT_EQ(segunda.capa.alpha, 1);
    EXPECT_FLOAT_EQ(segunda.panel->alpha, 0.5f);
    EXPECT_LT(segunda.nubes[4]->rotation, 0);  // swirling
    // still flying in, to land on their places at 1000 ms
    const float x1 = segunda.nubes[0]->x, x6 = segunda.nubes[5]->x;
    e.avanzar(34);
    EXPECT_GT(segunda.nubes[0]->x, x1);
    EXPECT_GT(segunda.nubes[5]->x, x6);
    EXPECT_LE(segunda.nubes[0]->x, W / 2);
    EXPECT_LE(segunda.nubes[0]->y, H / 2 - 300);

    e.avanzar(1666);  // cleared at 1000 ms; gone by 2500
    EXPECT_FLOAT_EQ(segunda.capa.alpha, 0);
    EXPECT_FLOAT_EQ(segunda.panel->alpha, 0);
    EXPECT_FLOAT_EQ(segunda.nubes[4]->alpha, 0);
    EXPECT_FLOAT_EQ(segunda.nubes[7]->alpha, 0);
    EXPECT_FLOAT_EQ(segunda.nubes[0]->x, -400);
    EXPECT_FLOAT_EQ(segunda.nubes[0]->y, -200);
    EXPECT_FLOAT_EQ(segunda.nubes[6]->x, 1200);
    // the swirl stopped when the cover cleared
    const float giro = segunda.nubes[4]->rotation;
    e.avanzar(500);
    EXPECT_FLOAT_EQ(segunda.nubes[4]->rotation, giro);
    EXPECT_FLOAT_EQ(segunda.nubes[7]->rotation, giro - 2);
}

TEST(Felicidades, SetsTurnAtTheirOwnPaceAndBreatheBetweenBounds) {
    JuegoDePrueba e;
    eng::Node& pantalla = eng::newGroup(*e->gfondonegro);
    Felicidades f(*e, pantalla, 160, 240, 0.3f);
    EXPECT_FLOAT_EQ(f.capa.x, 160);
    EXPECT_FLOAT_EQ(f.capa.xScale, 3);
    EXPECT_FLOAT_EQ(f.capa.yScale, 2.5f);
    EXPECT_FLOAT_EQ(f.capa.alpha, 0.3f);
    const size_t rayos[4] = {10, 10, 20, 6};
    const float pasos[4] = {0.5f, 0.25f, 0.05f, -0.025f};
    for (size_t s = 0; s < 4; ++s) EXPECT_EQ(f.rayos[s].capa->children().size(), 2 * rayos[s]);  // two wedges each

    f.pararRayos();
    for (int i = 1; i <= 300; ++i) {
        std::array<float, 4> antes{};
        for (size_t s = 0; s < 4; ++s) antes[s] = f.rayos[s].alpha;
        f.paso();
        for (size_t s = 0; s < 4; ++s) {
            const Felicidades::Rayos& r = f.rayos[s];
            ASSERT_NEAR(r.capa->rotation, float(i - 1) * pasos[s], 1e-3f);
            ASSERT_GE(r.alpha, 0.1f - 1e-4f);
            ASSERT_LE(r.alpha, 0.6f + 1e-4f);
            ASSERT_LE(std::fabs(r.alpha - antes[s]), 0.05f + 1e-4f);
            ASSERT_FLOAT_EQ(r.capa->alpha, r.alpha);
        }
    }

    f.moverRayos();
    e.avanzar(300);
    EXPECT_TRUE(f.moviendo());
    pantalla.removeSelf();  // the screen goes, and its rays stop with it
    e.avanzar(100);
    EXPECT_FALSE(f.moviendo());
}

}  // namespace
}  // namespace zelmor
