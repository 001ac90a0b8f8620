// The software renderer's blocks of pixels draw what triangles draw, and drawing only the
// damaged tiles leaves what drawing it all leaves, with the still nodes kept in layers or not:
// frames of the menu, a level with its hint, the pause screen, the level's card and the bonus
// count, each drawn four ways and compared.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/sdl/damage.hpp"
#include "engine/sdl/scene_renderer.hpp"
#include "engine/sdl/soft/damage_check.hpp"
#include "tests/unit/superficies.hpp"
#include "juego_de_prueba.hpp"

namespace zelmor {
namespace {

constexpr int kW = 640, kH = 960;
// Triangles on the software renderer take the nearest texel where blits filter between four,
// and land half a pixel off here and there: the two are compared as means of 8 x 8 pixels.
constexpr int kBlock = 8;
constexpr int kLevels = 32;
constexpr int kFewLevels = 6;

struct Target : ::prueba::Lienzo {
    Target() : Lienzo(kW, kH) {}
};

// Pixels not bit for bit the same.
long differing(const Target& a, const Target& b) {
    long n = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) n += a.at(x, y) != b.at(x, y);
    return n;
}

// Pixels off by more than a few levels in some colour (a kept layer is blended once where its
// nodes were blended one by one, and SDL's blending rounds down a little each time).
long farOff(const Target& a, const Target& b) {
    long n = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int s = 0; s < 24; s += 8)
                if (std::abs(int((a.at(x, y) >> s) & 0xff) - int((b.at(x, y) >> s) & 0xff)) > kFewLevels) {
                    ++n;
                    break;
                }
    return n;
}

// Blocks whose mean is off by more than kLevels in some channel.
long blocksOff(const Target& a, const Target& b) {
    long n = 0;
    for (int by = 0; by < kH; by += kBlock)
        for (int bx = 0; bx < kW; bx += kBlock) {
            int sum[2][3] = {};
            for (int y = by; y < by + kBlock; ++y)
                for (int x = bx; x < bx + kBlock; ++x)
                    for (int c = 0; c < 3; ++c) {
                        sum[0][c] += int((a.at(x, y) >> (8 * c)) & 0xff);
                        sum[1][c] += int((b.at(x, y) >> (8 * c)) & 0xff);
                    }
            bool off = false;
            for (int c = 0; c < 3; ++c) off = off || std::abs(sum[0][c] - sum[1][c]) > kLevels * kBlock * kBlock;
            n += off;
        }
    return n;
}

struct SoftDrawing : ::testing::Test, prueba::JuegoDePrueba {
    SoftDrawing() : prueba::JuegoDePrueba({.letrasDelSistema = true}) {
        lines.useBlits(false);
    }
    Target whole, tiles, asTriangles, kept;
    eng::SceneRenderer blits{whole.renderer, motor.assets(), letras.get()};
    eng::SceneRenderer partial{tiles.renderer, motor.assets(), letras.get()};
    eng::SceneRenderer lines{asTriangles.renderer, motor.assets(), letras.get()};
    eng::SceneRenderer layered{kept.renderer, motor.assets(), letras.get()};
    eng::Damage damage{16}, keptDamage{16};
    eng::DamageCheck check{kept.renderer};
    int frames = 0, partialFrames = 0;
    long worstOff = 0, worstKept = 0;

    // The app's next frame, drawn with blits whole and in damaged tiles, and as triangles when
    // `both` (a screen that has settled: the software renderer's triangles draw some of the
    // zooms of a transition wrongly, a picture blown up past the target among them).
    void frame(const std::string& where, bool both) {
        unCuadro();
        const eng::Viewport vp = motor.viewport();
        whole.clear();
        blits.draw(motor.root(), vp);
        if (both) {
            asTriangles.clear();
            lines.draw(motor.root(), vp);
        }
        if (damage.look(motor.root(), vp, kW, kH, &partial)) {
            ++partialFrames;
            if (!damage.rects().empty()) partial.redraw(motor.root(), vp, damage.rects(), {0, 0, 0, 255});
        } else {
            tiles.clear();
            partial.draw(motor.root(), vp);
        }
        if (keptDamage.look(motor.root(), vp, kW, kH, &layered)) {
            if (!keptDamage.rects().empty()) layered.redraw(motor.root(), vp, keptDamage, {0, 0, 0, 255});
            EXPECT_EQ(check.afterPartial(layered, motor.root(), vp, {0, 0, 0, 255}), 0) << where;
        } else {
            kept.clear();
            layered.draw(motor.root(), vp);
        }
        for (Target* t : {&whole, &tiles, &asTriangles, &kept}) SDL_RenderPresent(t->renderer);
        ++frames;
        ASSERT_EQ(differing(tiles, whole), 0) << "the damaged tiles missed a change, frame " << frames << " (" << where
                                              << ")";
        const long far = farOff(kept, whole);
        worstKept = std::max(worstKept, far);
        ASSERT_LE(far, long(kW) * kH / 10000) << "the kept layers differ, frame " << frames << " (" << where << ")";
        if (!both) return;
        const long off = blocksOff(whole, asTriangles);
        worstOff = std::max(worstOff, off);
        EXPECT_LT(off, long(kW / kBlock) * (kH / kBlock) / 100)
            << "blits and triangles differ, frame " << frames << " (" << where << ")";
    }
    // n frames; the last is drawn as triangles too
    void frames_(int n, const std::string& where) {
        for (int i = 0; i < n && !HasFatalFailure(); ++i) frame(where, i == n - 1);
    }
    void press(const std::string& text) {
        const eng::Node* found = nullptr;
        find(motor.root(), text, found);
        ASSERT_NE(found, nullptr) << text;
        const eng::Vec2 s = found->contentSize();
        const eng::Vec2 c = found->worldTransform().apply({s.x / 2, s.y / 2});
        tap(c.x, c.y);
    }
    static void find(const eng::Node& n, const std::string& text, const eng::Node*& found) {
        if (!n.visible || n.alpha <= 0) return;
        if (n.kind() == eng::Kind::Text && n.text == text) found = &n;
        for (const auto& c : n.children()) find(*c, text, found);
    }
};

TEST_F(SoftDrawing, BlitsDrawAsTrianglesAndTilesAsTheWhole) {
    ASSERT_TRUE(blits.blits());
    ASSERT_FALSE(lines.blits());
    frames_(45, "the menu, clouds drifting");
    ASSERT_NO_FATAL_FAILURE(press("Play"));
    frames_(60, "level 1 starting");
    ASSERT_TRUE(juego.tablero1);
    juego.tablero1->mostrarflechas();
    frames_(30, "the hint");
    juego.hacerpausa();
    frames_(40, "the pause screen");
    juego.mostrartarjetanivel();
    frames_(40, "the level's card");
    motor.timers().cancel(juego.relojes.tmrreloj);
    juego.decimasrestantes = 300;
    juego.relojes.tmrbonus = motor.timers().every(10, [this] { juego.sumarbonus(); });
    frames_(30, "the bonus count");
    EXPECT_GT(partialFrames, 50);  // frames that drew only their damaged tiles
    EXPECT_GT(blits.sizedPictureBytes(), 0u);
    EXPECT_GT(layered.layerBuilds(), 2u);
    EXPECT_GT(check.checked(), 3);
    RecordProperty("worst_blocks_off", int(worstOff));
    RecordProperty("worst_pixels_off_with_layers", int(worstKept));
}

// The debug mode sees a change nobody drew: the whole menu moved, the window left as it was.
TEST_F(SoftDrawing, TheDamageCheckFindsAChangeLeftUndrawn) {
    frames_(5, "the menu");
    eng::DamageCheck every{whole.renderer, 1};
    const eng::Viewport vp = motor.viewport();
    EXPECT_EQ(every.afterPartial(blits, motor.root(), vp, {0, 0, 0, 255}), 0);
    motor.root().x += 40;
    EXPECT_GT(every.afterPartial(blits, motor.root(), vp, {0, 0, 0, 255}), 100);
    EXPECT_EQ(every.checked(), 2);
    EXPECT_EQ(every.missed(), 1);
}

}  // namespace
}  // namespace zelmor
