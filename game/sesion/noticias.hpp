// What the run tells whoever shows it: a jump, a wrong tap and its kind, the points of a new
// square, a completed board, a step of the time bonus, the clock run out. Listeners are
// connected once at start-up, in the order they are to hear; telling news allocates nothing, and
// each listener reads what it draws from the session.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace zelmor {

template <class... A>
class Noticia {
public:
    void escuchar(std::function<void(A...)> oyente) { oyentes_.push_back(std::move(oyente)); }
    void operator()(A... a) const {
        for (const auto& oyente : oyentes_) oyente(a...);
    }

private:
    std::vector<std::function<void(A...)>> oyentes_;
};

struct Noticias {
    Noticia<> salto;              // the knight jumped, onto a new square or a painted one
    Noticia<int> fallo;           // a wrong tap: 1 out of reach, 2 the knight's own square
    Noticia<> puntos;             // the score went up by a new square (`partida.score`, `puntosnivel`)
    Noticia<> tableroCompletado;  // the completing jump, before its square is painted
    Noticia<int> pasoBonus;       // a step of the time bonus (`decimasrestantes`, the score); its glints
    Noticia<> tiempoAgotado;      // the clock ran out: the run is over
};

}  // namespace zelmor
