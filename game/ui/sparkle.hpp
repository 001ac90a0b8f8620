// The sparkle field `sparkle`: twenty stars that flare one at a time at random places of an
// area, a step every 400 ms. Its step timer belongs to its group, so removing the group stops it.
#pragma once
#include <array>

#include "engine/engine.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {

class Sparkle {
public:
    static constexpr int kEstrellas = 20;
    static constexpr int kPaso = 400;  // ms between steps

    // An area of `ancho` by `alto` centred on (x, y) of `padre`; stars `tamano` units wide.
    Sparkle(const Contexto& c, eng::Node& padre, float x, float y, float ancho, float alto, float tamano);
    ~Sparkle();
    Sparkle(const Sparkle&) = delete;
    Sparkle& operator=(const Sparkle&) = delete;

    const float x, y, ancho, alto, tamano;
    int contador = 1;  // the next star to flare, 1..20
    std::array<eng::Node*, kEstrellas> sparkles{};
    eng::Node& capa;  // placed at (x, y), so turning it turns the field about its centre

    void animar();        // 100 steps (40 s)
    void animarindef();   // steps until stopped
    void pararanimacion();  // no more steps; stars in flight finish their flare
    bool animando() const;

private:
    void empezar(int pasos);
    void paso();
    Contexto c_;
    eng::TimerHandle tmr_ = 0;
};

}  // namespace zelmor
