// A stopwatch over the game's clock: the play time of a level, with its pauses left out. A
// value that is told the time, so the same arithmetic runs in every test.
#pragma once
#include <cstdint>

namespace zelmor {

class Cronometro {
public:
    // From zero, running.
    void empezar(int64_t ahora) {
        *this = {};
        inicio_ = ahora;
        corriendo_ = true;
    }
    // Holds the time measured so far; nothing when already held.
    void parar(int64_t ahora) {
        if (!corriendo_) return;
        medido_ += ahora - inicio_;
        corriendo_ = false;
    }
    // Runs on from what it held.
    void seguir(int64_t ahora) {
        if (corriendo_) return;
        inicio_ = ahora;
        corriendo_ = true;
    }
    void reiniciar() { *this = {}; }
    bool corriendo() const { return corriendo_; }
    int64_t ms(int64_t ahora) const { return medido_ + (corriendo_ ? ahora - inicio_ : 0); }

private:
    int64_t inicio_ = 0;
    int64_t medido_ = 0;
    bool corriendo_ = false;
};

}  // namespace zelmor
