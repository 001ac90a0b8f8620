// The record and share screens' owner: the small captures of the screen taken at the record's
// moments, the record screen shown after a run that beat a best, and the share window that
// sends a picture of them. Built at start-up; the screens exist only while they are open.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "game/shell/contexto.hpp"

namespace zelmor {

class PantallaCompartir;
class VentanaShare;

// The share window shows a capture at three tenths of the screen's size, so it is drawn so.
inline constexpr float kCapturaMostrada = 0.3f;

class Compartir {
public:
    explicit Compartir(const Contexto& c);
    ~Compartir();
    Compartir(const Compartir&) = delete;
    Compartir& operator=(const Compartir&) = delete;

    // capture1 at a game over with a new best score, capture2 of the record screen itself,
    // capture3 when a best time is beaten: the picture's name, empty while there is none.
    std::array<std::string, 4> capture{};
    bool haycapture(int n) const { return n >= 1 && n <= 3 && !capture[size_t(n)].empty(); }

    std::unique_ptr<PantallaCompartir> objcompartir;  // the record screen, while it is up
    std::unique_ptr<VentanaShare> objshare;           // the latest share window, until the next run

    // `tirarfoto`: the top of the screen (the logical 320 by 480) as capture n, kept small.
    void tirarfoto(int n);
    // `mostrarCompartir`: the record screen of the score record, else of the time record.
    void mostrarCompartir();
    // The record screen is gone: the end of the run goes on (`desactivaCompartir`).
    void desactivaCompartir();
    // The Share button: player 1's share window, anyone else's alert.
    void compartir(int tipo);
    // The desktop's Escape: the share window closes as its close button does; false when none shows.
    bool atras();
    // A run starts: the record screen and the share window go.
    void quitar();

private:
    Contexto c_;
};

}  // namespace zelmor
