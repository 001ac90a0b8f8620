// The stamp's picture, number and sparkles, chosen by the position.
#include "game/ui/sello.hpp"

#include <cstdlib>

#include "game/ui/sparkle.hpp"

namespace zelmor {

// Chooses the picture by the position's absolute value, so 2 and -2 both get medal 2 while 0 and
// 12 get seal 4; the number shows only from 1 up, and the sparkles run only over a medal.
Sello::Sello(const Contexto& c, eng::Node& padre, int n) : capa(eng::newGroup(padre)) {
    int m = std::abs(n);
    const bool medalla = m >= 1 && m <= 3;
    if (!medalla) m = 4;
    imagen = &eng::newImage(capa, "sello" + std::to_string(m) + ".png", 256, 256);

    numero = &eng::newText(capa, "#" + std::to_string(n), -10, -25, n > 9 ? 105 : 110);
    numero->color = {0, 0, 0, 255};
    numero->visible = n >= 1;

    brillo = std::make_unique<Sparkle>(c, capa, -1.f, -28.f, 190.f, 185.f, 40.f);
    if (medalla) brillo->animar();
    else brillo->capa.visible = false;
}

Sello::~Sello() = default;

}  // namespace zelmor
