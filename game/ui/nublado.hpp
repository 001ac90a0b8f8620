// The cloud cover `nublado` that sweeps over the screen between scenes: a blue veil and eight
// big clouds that fly in, swirl, and fly out again. One object per cover; the game keeps the
// latest one and `transicionconnubes` replaces it.
#pragma once
#include <array>
#include <string>

#include "engine/engine.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {


class Nublado {
public:
    static constexpr int kPasoRemolino = 50;     // ms between swirl steps
    static constexpr int kPasosRemolino = 50;

    // A transparent group on top of `padre` holding the veil and the clouds, its swirl started.
    Nublado(const Contexto& c, eng::Node& padre);
    // Stops this cover's timers and removes its group, wherever a screen has put it.
    ~Nublado();
    Nublado(const Nublado&) = delete;
    Nublado& operator=(const Nublado&) = delete;

    eng::Node& capa;
    eng::Node* panel = nullptr;
    std::array<eng::Node*, 8> nubes{};  // clouds 1 to 8
    float transparencia = 1;            // the veil's opacity once it has come in
    const std::string vientoenlasnubes = "nubes.mp3";

    void nublar();    // the wind, the clouds fly in, the veil and the group fade in
    void despejar();  // the clouds fly out and fade, the group fades away; the swirl stops
    void borrar() {}  // the next cover removes this one
    // Clears after `ms`: the cover's own timer, so a newer cover is never cleared by it.
    void despejarDespues(int ms);

private:
    void remolino();
    eng::Engine& motor_;
    eng::TimerHandle tmrremolino_ = 0, tmrdespejar_ = 0;
};

}  // namespace zelmor
