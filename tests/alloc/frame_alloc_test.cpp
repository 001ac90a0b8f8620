// A frame in the steady state allocates nothing, loads no picture and draws no text into a
// picture again: many frames of level 8 in play, with jumps, wrong taps and the board's glow
// setting every effect going, are run and drawn while this program's own global operator new
// counts allocations. The steady state starts once every effect has played once (a text that
// grows or shrinks is drawn at the sizes it is shown at); from then on a frame that shows a
// picture, or a text content at a size, for the first time may load or rasterise it, and so
// allocate, and every other frame must not.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <set>
#include <string>
#include <utility>

#include "app/headless/sin_ventana.hpp"
#include "engine/engine.hpp"
#include "engine/sdl/scene_renderer.hpp"
#include "engine/sdl/ttf_fonts.hpp"
#include "game/board/tablero.hpp"

// The allocation counter. Operator new can only be replaced for the whole program, so its
// switch and count are the one global state here, and the reason this test is a program apart.
namespace {
std::atomic<bool> contando{false};
std::atomic<long> asignaciones{0};

void* reservar(std::size_t n) {
    if (contando.load(std::memory_order_relaxed)) asignaciones.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* reservarAlineado(std::size_t n, std::align_val_t a) {
    if (contando.load(std::memory_order_relaxed)) asignaciones.fetch_add(1, std::memory_order_relaxed);
    const std::size_t al = std::size_t(a);
    return std::aligned_alloc(al, (n + al - 1) / al * al);
}
}  // namespace

// These are the replaced global operators themselves, so their free() matches their malloc();
// GCC cannot see that and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    if (void* p = reservar(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return reservar(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return reservar(n); }
void* operator new(std::size_t n, std::align_val_t a) {
    if (void* p = reservarAlineado(n, a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return ::operator new(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace zelmor {
namespace {

constexpr int kAncho = 160, kAlto = 240;

eng::DeviceInfo dispositivo() {
    eng::DeviceInfo d;
    d.pixelWidth = kAncho;
    d.pixelHeight = kAlto;
    return d;
}

std::filesystem::path carpetaTemporal() {
    std::string t = (std::filesystem::temp_directory_path() / "zelmor-asignaciones-XXXXXX").string();
    return ::mkdtemp(t.data());
}

// Silence that keeps no list of what was played, so that the test's own double allocates nothing.
struct Silencio : eng::Audio {
    void reserveChannels(int) override {}
    void load(const std::string&) override {}
    void play(const std::string&, int) override {}
    void setMasterVolume(float v) override { volumen = v; }
    float masterVolume() const override { return volumen; }
    float volumen = 1;
};

// The game drawn by the software renderer into a picture, as a screenshot is: a small one, for
// what a frame allocates does not depend on its size, and the time it takes to draw does.
struct FrameAlloc : ::testing::Test {
    std::filesystem::path docs = carpetaTemporal();
    Silencio audio;
    eng::Viewport vista = eng::Viewport::fit(kAncho, kAlto);
    eng::TtfFonts fonts{vista.scale};
    JuegoSinVentana app{{.dispositivo = dispositivo(), .documentos = docs, .semilla = 8, .arrancar = false},
                        audio, fonts, eng::Assets{ZELMOR_ASSET_DIR}};
    eng::Engine& engine = app.motor;
    Juego& juego = app.juego;
    SDL_Surface* superficie = SDL_CreateRGBSurfaceWithFormat(0, kAncho, kAlto, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* pintor = SDL_CreateSoftwareRenderer(superficie);
    eng::SceneRenderer escena{pintor, engine.assets(), &fonts};
    int64_t frame = 0;
    std::set<std::pair<std::string, float>> vistos;  // pictures (size 0) and texts shown so far

    ~FrameAlloc() override {
        juego.tablero1.reset();
        SDL_DestroyRenderer(pintor);
        SDL_FreeSurface(superficie);
        std::error_code ec;
        std::filesystem::remove_all(docs, ec);
    }

    // True when a visible picture, or a text's content at its size, was shown by no earlier frame.
    bool contenidoNuevo(const eng::Node& n, float alpha = 1) {
        if (!n.visible || alpha * n.alpha <= 0) return false;
        bool nuevo = false;
        if (n.kind() == eng::Kind::Text && !n.text.empty()) nuevo = vistos.insert({n.text, n.fontSize}).second;
        if (n.kind() == eng::Kind::Image) nuevo = vistos.insert({n.image, 0.f}).second;
        if (n.kind() == eng::Kind::Frames && !n.frames.empty())
            nuevo = vistos.insert({n.frames[size_t(n.frame) % n.frames.size()], 0.f}).second;
        for (const auto& c : n.children()) nuevo = contenidoNuevo(*c, alpha * n.alpha) || nuevo;
        return nuevo;
    }

    struct Cuenta {
        long asignaciones = 0;
        bool nuevo = false;  // it showed something for the first time
    };
    // One frame as the window runs it: the engine's frame, then the drawing.
    Cuenta unFrame() {
        Cuenta c;
        const long antes = asignaciones.load();
        contando = true;
        engine.frame(eng::frameTime(++frame));
        contando = false;
        c.nuevo = contenidoNuevo(engine.root());  // not counted: the test's own bookkeeping
        contando = true;
        SDL_RenderClear(pintor);
        escena.draw(engine.root(), vista);
        SDL_RenderPresent(pintor);
        contando = false;
        c.asignaciones = asignaciones.load() - antes;
        return c;
    }
    void avanzar(int frames) {
        for (int i = 0; i < frames; ++i) unFrame();
    }

    void tocarCelda(int col, int fila) {
        const Tablero& t = *juego.tablero1;
        const eng::Vec2 c = t.centroCelda(col, fila);
        engine.touch(eng::Phase::Began, c.x, c.y);
        engine.touch(eng::Phase::Ended, c.x, c.y);
    }
    // A jump to a square a knight's move away, unpainted if there is one.
    void saltar() {
        const Tablero& t = *juego.tablero1;
        const Laberinto& lab = t.laberinto;
        int destino = 0;
        for (int c : getPosdeSaltosPosibles(lab, getPosenTabla(lab, t.colcaballo, t.filacaballo)))
            if (lab[c] != 0 && (!destino || lab[c] == 1)) destino = c;
        ASSERT_NE(destino, 0) << "the knight has nowhere to jump";
        const Cord celda = getCordenTabla(lab, destino);
        tocarCelda(celda.col, celda.fila);
    }
};

TEST_F(FrameAlloc, AFrameOfALevelInPlayAllocatesNothingAndLoadsNothingAgain) {
    ASSERT_NE(pintor, nullptr) << SDL_GetError();
    engine.systemEvent(eng::SystemEvent::ApplicationStart);
    avanzar(10);
    juego.gmenu->visible = false;
    juego.partida.nivel = 8;
    juego.empezarpartida();
    avanzar(60);  // the board fades in; every picture of the level is loaded

    int contados = 0, nuevos = 0;
    size_t transiciones = 0;  // the most transitions running at once: proof the effects are up
    for (int ronda = 0; ronda < 9; ++ronda) {  // round 0 gets every effect going once
        // a jump (glow on the knight, glints, the score pop-up), a wrong tap on the knight's own
        // square (the error glow), and every other round the whole board's glow
        saltar();
        if (juego.tablero1->estaCompletado) break;
        tocarCelda(juego.tablero1->colcaballo, juego.tablero1->filacaballo);
        if (ronda % 2 == 0) juego.BrillaTablero(3);
        for (int i = 0; i < 45; ++i) {
            const size_t rasters = escena.textRasters(), dibujos = escena.pictureLoads();
            const Cuenta c = unFrame();
            if (ronda == 0) continue;
            if (c.nuevo) {
                ++nuevos;
                continue;
            }
            ++contados;
            transiciones = std::max(transiciones, engine.tweens().count());
            EXPECT_EQ(c.asignaciones, 0) << "round " << ronda << ", frame " << i << " of it";
            EXPECT_EQ(escena.textRasters(), rasters) << "a text was drawn again in round " << ronda << ", frame " << i;
            EXPECT_EQ(escena.pictureLoads(), dibujos) << "a picture was loaded again in round " << ronda;
        }
    }
    EXPECT_GT(transiciones, 20u);
    EXPECT_GT(contados, 300);
    EXPECT_LT(nuevos, contados / 4);  // firsts are the exception: the new score, the clock's seconds
}

}  // namespace
}  // namespace zelmor
