// The kept layers' plan over frames of marks: a layer is drawn again when what it holds
// changes, not each time a node beside it rests for a moment.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/node.hpp"
#include "engine/sdl/soft/layers.hpp"

namespace {

constexpr int kW = 64, kH = 64;

struct Plan : ::testing::Test {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    eng::Node root{eng::Kind::Group};
    eng::Node* nodes[6] = {&eng::newGroup(root), &eng::newGroup(root), &eng::newGroup(root),
                           &eng::newGroup(root), &eng::newGroup(root), &eng::newGroup(root)};
    ~Plan() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Builds every layer due this frame, as the renderer does; returns how many were built.
    size_t frame(eng::Layers& layers, const std::vector<eng::Damage::Mark>& marks) {
        const size_t before = layers.builds();
        layers.plan(marks, kW, kH, {0, 0, 0, 255});
        for (size_t i = 0; i < layers.count(); ++i) {
            eng::Layers::Layer& l = layers.layer(i);
            if (l.active && !l.ready && layers.beginBuilding(l)) layers.endBuilding(l);
        }
        layers.settle();
        return layers.builds() - before;
    }
    std::vector<eng::Damage::Mark> marks(uint64_t middleLooks, uint64_t topLooks = 0) {
        std::vector<eng::Damage::Mark> m;
        for (int i = 0; i < 6; ++i) {
            const uint64_t looks = i == 2 ? middleLooks : i == 5 ? topLooks : uint64_t(i);
            m.push_back({nodes[i], looks, {0, 0, kW, kH}});
        }
        return m;
    }
};

TEST_F(Plan, ANodeRestingNowAndThenDoesNotDrawTheLayersBesideItAgain) {
    eng::Layers layers(renderer);
    // the middle node changes for a frame every twelve: it rests long enough to count as still
    size_t built = 0;
    for (int f = 0; f < 240; ++f) built += frame(layers, marks(uint64_t(100 + f / 12)));
    EXPECT_LE(built, 4u) << "drawn again each time the middle node rested";
    EXPECT_EQ(layers.role(0), eng::Layers::FirstOfLayer);
    EXPECT_EQ(layers.role(3), eng::Layers::FirstOfLayer);
}

TEST_F(Plan, ALayerGrowsOnceTheNodesBesideItHaveSettledAndIsDrawnAgainWhenItChanges) {
    eng::Layers layers(renderer);
    for (int f = 0; f < 120; ++f) frame(layers, marks(uint64_t(100 + f / 12)));
    // the middle node stops for good: after a while one layer holds the three bottom nodes
    for (int f = 0; f < 200; ++f) frame(layers, marks(7));
    EXPECT_EQ(layers.role(0), eng::Layers::FirstOfLayer);
    EXPECT_EQ(layers.role(2), eng::Layers::InLayer);
    // a node inside a layer changes: it is drawn as itself, the layer goes
    frame(layers, marks(7, 9));
    EXPECT_EQ(layers.role(5), eng::Layers::Draw);
}

}  // namespace
