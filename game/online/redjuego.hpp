// The game network: player 1's best score on one leaderboard and player 1's achievements,
// Game Center on iOS, Google Play game services on Android, nothing on Amazon. Nothing is read
// back; while nobody is signed in, scores and achievements are dropped, not queued.
#pragma once
#include <functional>
#include <string>

#include "engine/gamenet.hpp"
#include "game/core/datos.hpp"
#include "game/shell/ajustes.hpp"
#include "game/core/edicion.hpp"

namespace zelmor {

class RedDeJuego {
public:
    // `guardar` writes the saved state; `ajustes` is read when a request is made.
    RedDeJuego(eng::GameNetwork& red, const Edicion& edicion, const AjustesPlataforma& ajustes,
               DatosGuardados& datos, std::function<void()> guardar);

    bool loggedIntoGC = false;  // the local player was confirmed since this launch

    bool hayRed() const { return edicion_.isiOs || edicion_.isAndroid; }
    // Application start: the owner signed in once on this device, so the launch signs in again.
    void alArrancar();
    // Starts the sign-in; its result arrives later.
    void gameNetworkSetup();
    // The leaderboard gets `score` while signed in.
    void subirRecord(long long score);
    // One achievement, for player 1 only, while signed in.
    void desbloquearLogro(const std::string& refapple, const std::string& refgoogle);
    void flogrosactualizados();
    // The settings' game-network button: the network's own leaderboard view, or a sign-in.
    void verRankingOnline();

private:
    void resultadoSignIn(bool conDatos);

    eng::GameNetwork& red_;
    const Edicion& edicion_;
    const AjustesPlataforma& ajustes_;
    DatosGuardados& datos_;
    std::function<void()> guardar_;
};

}  // namespace zelmor
