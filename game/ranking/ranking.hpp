// The ranking list `ranking`: a tinted backdrop and a vertical scroll list of one slot per
// entry with points, best first; the selected player's slot is highlighted, scrolled into view
// and made to blink. Built hidden; its owner shows it.
#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/engine.hpp"
#include "game/core/jugador.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {

class BannerNivel;
class Sello;

// `fotofb`: a slot's avatar, 50 by 50 in its photo frame, with the class banner across the top
// (none for class 0) and the position stamp at the lower right (none for position 0). A ghost
// (id 9..16) shows its own portrait; every local player the anonymous one, whatever its saved
// avatar says: no picture is ever named after a saved value.
class FotoFb {
public:
    FotoFb(const Contexto& c, eng::Node& padre, const Jugador& jugador, int clase, int posicion);
    ~FotoFb();
    FotoFb(const FotoFb&) = delete;
    FotoFb& operator=(const FotoFb&) = delete;

    eng::Node& capa;
    eng::Node* foto = nullptr;
    std::unique_ptr<BannerNivel> banner;
    std::unique_ptr<Sello> sello;
};

class Ranking {
public:
    static constexpr float alturaslot = 72;
    static constexpr float kAncho = 300, kAlto = 345, kArriba = 45;

    // `ranking.new`: the slots of `lista` (sorted again here) with points, inside `padre`.
    Ranking(const Contexto& c, eng::Node& padre, std::span<const Jugador> lista, int idseleccionado);
    ~Ranking();
    Ranking(const Ranking&) = delete;
    Ranking& operator=(const Ranking&) = delete;

    eng::Node& capa;
    eng::Node* scroll = nullptr;                // the scroll view
    std::vector<Jugador> jugadoresamostrar;     // the entries shown, in order
    int njugadoresamostrar = 0;
    int posicion = 0;                           // the slot to highlight and scroll to (1-based)
    bool resaltado = false;                     // whether a shown slot is the selected player's
    std::vector<eng::Node*> slots;              // slot i at index i - 1

    // The content offset that brings the highlighted slot into view.
    float destinoScroll() const;
    // `mostrarslot`: after 10 ms the list scrolls there over 1000 ms and the slot blinks.
    void mostrarslot();

private:
    Contexto c_;
    std::vector<std::unique_ptr<FotoFb>> fotos_;
};

}  // namespace zelmor
