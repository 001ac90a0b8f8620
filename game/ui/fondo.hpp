// The scenery `fondo1` behind every screen: sky, rainbow, drifting clouds and sea; the churches
// and bougainvilleas that the poses zoom; the terrace of the near poses; and the ambient sounds
// of the seaside. Built once into `gfondo`, its two timers run for the life of the app.
#pragma once
#include <array>
#include <string>

#include "engine/engine.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {


class Fondo {
public:
    static constexpr int kPasoNubes = 30;      // ms between cloud and rainbow steps
    static constexpr int kPasoSonidos = 1000;  // ms between steps of the ambient cycle
    static constexpr int kPasosCiclo = 45;     // steps of the ambient cycle

    // One drifting cloud: anchored at its left edge, it moves left `deriva` a step and comes
    // back at `reentrada` once it is 500 past the left edge.
    struct Nube {
        eng::Node* imagen = nullptr;
        float deriva = 0;
        float reentrada = 0;
    };

    // `new`: the four groups into `padre` (the layer `gfondo`), and the two timers started.
    Fondo(const Contexto& c, eng::Node& padre);
    ~Fondo();
    Fondo(const Fondo&) = delete;
    Fondo& operator=(const Fondo&) = delete;

    eng::Node& capa;
    // The sky group
    eng::Node* capacielo = nullptr;
    eng::Node* cielo = nullptr;
    eng::Node* arcoiris = nullptr;
    eng::Node* mar = nullptr;
    std::array<Nube, 4> nubes{};
    // The churches, the part that zooms
    eng::Node* capaiglesias = nullptr;
    eng::Node* iglesia1 = nullptr;
    eng::Node* iglesia2 = nullptr;
    std::array<eng::Node*, 3> bugambilias{};  // numbers 1 to 3
    // The terrace, hidden at start
    eng::Node* capaterraza = nullptr;
    eng::Node* terraza = nullptr;
    eng::Node* bugambilia4 = nullptr;
    eng::Node* bugambilia5 = nullptr;
    // Empty, on top
    eng::Node* capafrente = nullptr;

    // The sounds handed to the scenery.
    const std::string sonidomar = "sea.mp3";
    const std::string gaviotas = "gaviotaslejos.mp3";
    const std::string pajaros1 = "birds2.mp3";
    const std::string pajaros2 = "birds3.mp3";

    float alphaarcoiris = 0.7f;  // the rainbow's own opacity, walked by the steps
    int contadorsonidos = 0;     // the ambient cycle's step, 0 to 44
    bool oirgaviotas = true;      // the gull switch: gulls and birds heard (off during a level)

    // Poses.
    void mostrarIglesias();     // the menu
    void segundonivel();        // near, for the early boards
    void ocultarIglesias(int d);  // far, for the tall boards and the overlay screens

    void escuhargaviotas(int f);  // 1 on, anything else off
    void pausarsonidos();
    void reanudarsonidos();

    // One step of each timer; the timers call them, and so may a test.
    void moverNubes();
    void sonidos();

private:
    void moverA(eng::Node& n, const eng::Props& p, int ms);
    Contexto c_;
    eng::Engine& motor_;  // held apart: at exit the game's own members go before its screens
    eng::TimerHandle tmrnubes_ = 0, tmrsonidos_ = 0;
};

}  // namespace zelmor
