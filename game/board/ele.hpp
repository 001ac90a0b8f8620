// The hint outlines (`ele`): for each of the eight knight moves, the L-shaped border from the
// knight's cell along the jump to its target. Drawn once per board for a knight on cell (0, 0)
// and moved by whole squares to wherever the knight stands.
#pragma once
#include <array>

#include "engine/engine.hpp"

namespace zelmor {

class Ele {
public:
    // `new`: the eight outlines of a `columnas`-wide board at (xinicio, yinicio) with squares
    // `tamano` wide, hidden, in their own layer inside `grupo`.
    Ele(eng::Engine& engine, eng::Node& grupo, int columnas, float xinicio, float yinicio, float tamano);

    // Shows outline k (the move number, 1..8) for a knight on (col, fila) and pulses it once:
    // up to full opacity over 500 ms, and after 700 ms down to 0.3 over 300 ms.
    void mostrar(int k, int col, int fila, float tamano);
    // Hides every outline.
    void borrar();

    eng::Node* capa = nullptr;
    std::array<eng::Node*, 8> formas{};  // one closed line each, by move number - 1

private:
    eng::Engine& eng_;
    std::array<std::array<eng::TweenHandle, 2>, 8> pulsos_{};  // the running pulse of each outline
};

}  // namespace zelmor
