// The effect pools of play: glints that burst and fly apart, glows that flash on board squares,
// red flashes on wrong taps, and the rising score pop-up. Every pool is made once at start-up
// in its own layer and reused slot by slot, so no effect makes or frees an object during play.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {


// The glint pool (`creaDestellos`, in `gdestellos`) and the bursts drawn from it.
class Destellos {
public:
    static constexpr int _maxdestellos = 90;

    // One slot: a white glow behind a coloured glint.
    struct Destello {
        eng::Node* blanco = nullptr;
        eng::Node* color = nullptr;
    };

    explicit Destellos(const Contexto& c);
    ~Destellos();
    Destellos(const Destellos&) = delete;
    Destellos& operator=(const Destellos&) = delete;

    std::array<Destello, _maxdestellos> destellos{};
    int cursor = 1;  // the next slot, 1 to 90
    eng::TimerHandle tmrdestellos = 0;  // the latest burst

    void showDestello(float x, float y);  // one glint flying out of (x, y)
    void showDestellos(int n);            // a chime and n glints at the scoreboard's points
    void showDestelloenMarcador();
    void showdestellosenCompartir();      // glints all round the screen's edges
    void showdestellosenarea(float x, float y, float dx, float dy);

private:
    void rafaga(int ms, int veces, std::function<void()> fn);
    Contexto c_;
    eng::Engine& motor_;
};

// The board glows (`creaBrillos`, in `gbrillos`), the error glows (`creaBrillosr`, in
// `gbrillosr`) and the score pop-ups (`creaPlus`, in `gplus`), all read off the board in play.
class Brillos {
public:
    static constexpr int _maxbrillos = 20;
    static constexpr int _maxbrillosr = 10;
    static constexpr int _maxplus = 15;
    static constexpr float _sizetiempo = 96;
    static constexpr float _sizepuntos = 33;

    // One pop-up, bottom to top.
    struct Plus {
        eng::Node* sombra = nullptr;
        eng::Node* texto = nullptr;
        eng::Node* brillo = nullptr;
    };

    explicit Brillos(const Contexto& c);
    ~Brillos();
    Brillos(const Brillos&) = delete;
    Brillos& operator=(const Brillos&) = delete;

    std::array<eng::Node*, _maxbrillos> brillos{};
    std::array<eng::Node*, _maxbrillosr> brillosr{};
    std::array<Plus, _maxplus> plus{};
    int cursorbrillos = 1, cursorbrillosr = 1, cursorplus = 1;

    void showBrillo();         // on the knight's square
    void showBrilloError();    // on the square of the last wrong tap
    void BrillaTablero(int k); // the cells of value k (3: every square) one after another
    void brillacelda(int fila, int columna);  // from 1; nothing while play is halted
    void showPlus(const std::string& texto);  // rising from the knight

    // The pop-up's starting scale for a board's columns, and its length at a level (ms).
    static float escalaPlus(int columnas);
    static int duracionPlus(int nivel);

private:
    void brillo(eng::Node& n, float x, float y, float alpha, int retraso, int duracion);
    Contexto c_;
    eng::Engine& motor_;
    // The cells of the running sequence and the next one to glow.
    std::vector<std::array<int, 2>> celdas_;
    size_t siguiente_ = 0;
    eng::TimerHandle tmrceldas_ = 0;  // the sequence's timer, also held by the run
};

}  // namespace zelmor
