// Time attack: one full-size board raced against the player's best time. The run is the
// normal run's start and board; what differs lives here: the button's start, the stopwatch
// that leaves pauses out, the loss past the best time and the completed board.
#pragma once
#include "game/shell/contexto.hpp"

namespace zelmor {

class TimeAttack {
public:
    explicit TimeAttack(const Contexto& c) : c_(c) {}
    TimeAttack(const TimeAttack&) = delete;
    TimeAttack& operator=(const TimeAttack&) = delete;

    double cronometro = 0;         // seconds on the stopwatch, as last shown
    double cronometroinicial = 0;  // the engine's second the stopwatch counts from; 0 until its first tick
    bool cronometroresume = false; // play resumed since the last tick

    // The Time Attack button: locked below best level 8, the lives window without horseshoes,
    // a due version notice, else the race.
    void empezar();
    // The clock starts: the stopwatch from zero, a tick every 100 ms.
    void arrancar();
    void tictaccronometro();
    // The completing jump: a new best time or not, and the run's end either way.
    void completado();

private:
    void perder();
    Contexto c_;
};

}  // namespace zelmor
