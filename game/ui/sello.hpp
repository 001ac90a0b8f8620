// The ranking stamp `sello`: a medal for the first three places, a plain wax seal for the
// rest, with the place written on it ("#12") and sparkles over a medal.
#pragma once
#include <memory>

#include "engine/node.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {

class Sparkle;

class Sello {
public:
    // `n` is a ranking position; below 1 the seal shows no number.
    Sello(const Contexto& c, eng::Node& padre, int n);
    ~Sello();
    Sello(const Sello&) = delete;
    Sello& operator=(const Sello&) = delete;

    eng::Node& capa;
    eng::Node* imagen = nullptr;  // "sello1.png" .. "sello4.png"
    eng::Node* numero = nullptr;
    std::unique_ptr<Sparkle> brillo;
};

}  // namespace zelmor
