// The window `ventana`: the wooden frame with a hanging title signboard and the bougainvillea
// roof, in which the achievements window and other boards are laid out.
#pragma once
#include <string>

#include "engine/node.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {


class Ventana {
public:
    // Builds into `padre`; the caller changes `titulo` and `subtitulo` later as it needs.
    Ventana(const Contexto& c, eng::Node& padre, const std::string& titulo, const std::string& subtitulo);
    Ventana(const Ventana&) = delete;
    Ventana& operator=(const Ventana&) = delete;

    eng::Node& capa;
    eng::Node* titulo = nullptr;
    eng::Node* subtitulo = nullptr;
};

// The frame picture and the roof, shared with the ranking frame.
eng::Node& newMarco(eng::Node& padre, float anchopantalla);
eng::Node& newTecho(eng::Node& padre, float anchopantalla);

}  // namespace zelmor
