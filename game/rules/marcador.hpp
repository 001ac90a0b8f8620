// The scoreboard `marcador` over the board: the level clock, the level and the run's points,
// the falling horseshoes, the "Game over" pennant, and the two record strips that slide down
// from the top edge. It also keeps the level card's panel and texts, which the card fills.
#pragma once
#include <string>

#include "engine/node.hpp"
#include "engine/timers.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {


// One record strip: its coloured band and its text.
struct MascaraAlerta {
    eng::Node* recuadro = nullptr;
    eng::Node* texto = nullptr;
};

class Marcador {
public:
    // `creamarcador`: the band, clock, level, points, horseshoes and pennant in `gmarcadores`.
    explicit Marcador(const Contexto& c);
    Marcador(const Marcador&) = delete;
    Marcador& operator=(const Marcador&) = delete;

    // The strips in `galerta` and `galerta2`, parked above the screen. Built later in the
    // start-up than the scoreboard itself.
    void crearalertas();

    eng::Node* fondo = nullptr;   // the band behind the texts
    eng::Node* tiempo = nullptr;  // the clock: drawn large and shown at a quarter of its size
    eng::Node* nivel = nullptr;   // "Level 1", its left end at x = 5
    eng::Node* puntos = nullptr;  // the points, their right end 5 from the right edge
    eng::Node* herradurafall = nullptr;
    eng::Node* herradurafall2 = nullptr;
    eng::Node* herradurafall3 = nullptr;
    eng::Node* herradurafall4 = nullptr;
    eng::Node* gbannergameover = nullptr;  // the pennant's group
    eng::Node* textogameover = nullptr;
    // The level card, set by TarjetaNivel.
    eng::Node* fondonextlevel = nullptr;
    eng::Node* nl1 = nullptr;
    eng::Node* nl2 = nullptr;
    eng::Node* nt1 = nullptr;
    eng::Node* nt2 = nullptr;
    MascaraAlerta mascaraalerta;   // the first strip (new best score)
    MascaraAlerta mascaraalerta2;  // the second strip (time record)

    // The session's news, drawn from its state: a new square's points pop; a bonus step's clock
    // and points, with its tick; the clock run out drops the pennant over the final score.
    void mostrarPuntos();
    void pasoBonus();
    void tiempoAgotado();

    // The pennant drops with a small bounce, or fades and goes back up.
    void showgameover();
    void hidegameover();

    // The first strip with `texto` at `size` on a band of `color`: down, "4bells.mp3", up.
    void alertarecord(const std::string& texto, float size, eng::Color color);
    // The second strip: `titulo` at `size`, then `valor` at `valorsize`, "2bells.mp3".
    void alertarecordtiempo(const std::string& titulo, float size, const std::string& valor, float valorsize);

    // The language switch: the pennant's text and size, and the level label's size.
    void traducir(const std::string& idioma);
    void traducirinstrucciones(const std::string& idioma);

    static constexpr float kYPennantParked = -250;
    static constexpr float kYAlertaParked = -50;

private:
    MascaraAlerta crearalerta(eng::Node& capa);
    Contexto c_;
    eng::TimerHandle tmrbandera_ = 0;  // the pennant's sound, 200 ms into its drop
};

}  // namespace zelmor
