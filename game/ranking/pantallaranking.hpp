// The ranking screen: the list of the local players who scored and the ghosts in play, under
// the bougainvillea frame. It owns the current list view, the frame, the selected player's
// rank and the achievements that the latest ranking earned.
#pragma once
#include <memory>
#include <vector>

#include "game/shell/contexto.hpp"

namespace zelmor {

class Ranking;
class MarcoBugambilias;

class PantallaRanking {
public:
    explicit PantallaRanking(const Contexto& c);
    ~PantallaRanking();
    PantallaRanking(const PantallaRanking&) = delete;
    PantallaRanking& operator=(const PantallaRanking&) = delete;

    std::unique_ptr<Ranking> ranking1;       // the current list view, or none
    std::unique_ptr<MarcoBugambilias> marco;  // built at first need (its group: `gmarco`)
    int posicionjugador = 0;                 // the selected player's rank over all sixteen records
    std::vector<int> logrosaactivar;         // earned and not yet shown

    // The selected player's rank over every record, worked out now.
    int getposicion() const;
    // The pending list from the selected player's bests at `posicion`; true when it is not empty.
    bool consiguioLogros(int posicion);

    // Refreshes the ghosts, ranks, works out the earned achievements and rebuilds the list.
    void preparaRanking();
    // Shows the screen: rebuilds the list behind the clouds unless it is up to date.
    void mostrarRanking();
    // Scrolls the list to the highlighted slot, when the list has one.
    void mostrarslot();
    // A run starts: the list goes.
    void quitar();

private:
    MarcoBugambilias& crearMarco();
    Contexto c_;
};

}  // namespace zelmor
