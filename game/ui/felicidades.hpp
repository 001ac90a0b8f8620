// The turning light rays `felicidades` behind celebration screens: four sets of yellow double
// wedges through one point, each set turning at its own pace and breathing its own opacity.
// One object per screen; its timer belongs to its group, so removing the screen stops it.
#pragma once
#include <array>

#include "engine/engine.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {


class Felicidades {
public:
    static constexpr int kPaso = 30;  // ms between animation steps

    // One set: its group, its current turn and opacity, and its turn per step.
    struct Rayos {
        eng::Node* capa = nullptr;
        float giro = 0;
        float alpha = 0;
        float pasogiro = 0;
    };

    // `newFelicidades`: the sets in a group of `padre` placed at (x, y) at `opacidad`, turning.
    Felicidades(const Contexto& c, eng::Node& padre, float x, float y, float opacidad);
    ~Felicidades();
    Felicidades(const Felicidades&) = delete;
    Felicidades& operator=(const Felicidades&) = delete;

    eng::Node& capa;
    std::array<Rayos, 4> rayos{};

    void moverRayos();  // (re)starts the animation
    void pararRayos();  // holds the rays where they are
    bool moviendo() const;

    void paso();  // one step; the timer calls it

private:
    Contexto c_;
    eng::Engine& motor_;
    eng::TimerHandle tmr_ = 0;
};

}  // namespace zelmor
