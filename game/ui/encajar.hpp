// Keeping a one-line text inside the panel or strip it sits on: a text wider than the room
// left for it (a long translation, a wide face) is shown smaller rather than spilling over.
#pragma once
#include <algorithm>

#include "engine/node.hpp"

namespace zelmor {

inline void encajar(eng::Node& texto, float ancho) {
    texto.xScale = texto.yScale = 1;
    const float medido = texto.contentSize().x;
    if (medido > ancho && medido > 0) texto.xScale = texto.yScale = std::max(0.5f, ancho / medido);
}

}  // namespace zelmor
