// The level card between levels: a panel with the next level's number and time that unfolds
// from its centre, and the transparent tap area in front of everything that starts the level.
#pragma once
#include "engine/node.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {


class TarjetaNivel {
public:
    // `creartarjetanivel`: the panel and its texts (kept in `marcador`) in `gmarcadornextlevel`,
    // and the tap area in `gfrentemax`; both hidden or disabled. Needs the scoreboard built.
    TarjetaNivel(const Contexto& c, int nivel, int tiempo);
    TarjetaNivel(const TarjetaNivel&) = delete;
    TarjetaNivel& operator=(const TarjetaNivel&) = delete;

    eng::Node* capa = nullptr;        // the card's layer, `gmarcadornextlevel`
    eng::Node* rectangulo = nullptr;  // the tap area, the card's size, in `gfrentemax`

    // Shows the card for `nivel` with `tiempo` seconds, its tap area disabled: it grows from a
    // tenth of its size over 500 ms, the level pops in at 200 ms and the time at 500 ms, each
    // with a chime. The caller enables the tap 500 ms later with Activabotrectangulo.
    void mostrartarjeta(int nivel, int tiempo);

    // Enables the tap area unless play is halted; from the horseshoe level on, preloads the
    // advert shown at the level start.
    void Activabotrectangulo();

    // The tap area takes touches only while its layer is fully opaque.
    void activar(bool on);
    bool activa() const;

private:
    void tocada();  // the tap that starts the level
    Contexto c_;
};

}  // namespace zelmor
