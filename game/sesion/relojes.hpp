// The run's timers under one owner. Which of them a pause holds and which the end of a run
// cancels is said once, here, by the group each handle is declared in.
#pragma once
#include <array>
#include <cstdint>

#include "engine/engine.hpp"
#include "game/core/cronometro.hpp"

namespace zelmor {

class RelojesPartida {
public:
    explicit RelojesPartida(eng::Engine& motor) : motor_(motor) {}
    RelojesPartida(const RelojesPartida&) = delete;
    RelojesPartida& operator=(const RelojesPartida&) = delete;

    // Play's own: the wait before the clock starts, the level clock's second, the first
    // levels' help. A pause holds them.
    eng::TimerHandle tmrinicio = 0, tmrreloj = 0, tmrayuda5 = 0;
    // The move hint and what follows a completed board or a lost run: they need no holding,
    // as each checks the run is not halted when it fires, but they end with the run.
    eng::TimerHandle tmrayuda = 0, tmrlevelCompleted = 0, tmrbonus = 0, tmrnextlevel = 0, tmrgameover = 0,
                     tmrbrilloceldas = 0, tmrtarjeta = 0;
    // Time attack's stopwatch tick, every 100 ms: it reads `juego`, which a pause holds, so the
    // tick itself needs no holding.
    eng::TimerHandle tmrcronometro = 0;
    // The level's play time, from the clock's start to the completing jump, pauses left out.
    Cronometro juego;

    // Holds play's timers and the stopwatch, but none already held (the clock of a completed
    // board stays held after a resume); a second pause over the first holds nothing more.
    void pausar();
    // Releases what the pause held.
    void reanudar();
    // A help overlay halts the level's clock and stopwatch while it is open (none already held).
    void retenerParaAyuda();
    // The overlay closed: what it held runs on, or, under a pause, is the pause's to release.
    void soltarAyuda();
    // Cancels every timer of the run and clears the stopwatch: the waits before the bonus,
    // before the next card and before the card takes taps too, so that a run left from the pause
    // screen in the moment after its board was completed counts no bonus into the next run and
    // leaves no card's tap area to come alive over the menu.
    void parar();
    bool enPausa() const { return enPausa_; }

private:
    eng::Engine& motor_;
    std::array<eng::TimerHandle, 4> retenidos_{};  // what this pause is to release, kept in place
    int nretenidos_ = 0;
    bool cronometroRetenido_ = false;
    bool enPausa_ = false;
    eng::TimerHandle relojDeAyuda_ = 0;  // what an open help overlay holds
    bool cronometroDeAyuda_ = false;
};

}  // namespace zelmor
