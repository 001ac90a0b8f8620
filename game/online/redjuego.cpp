// Sign-in, the leaderboard and the achievements on the platform's game network.
#include "game/online/redjuego.hpp"

namespace zelmor {

RedDeJuego::RedDeJuego(eng::GameNetwork& red, const Edicion& edicion, const AjustesPlataforma& ajustes,
                       DatosGuardados& datos, std::function<void()> guardar)
    : red_(red), edicion_(edicion), ajustes_(ajustes), datos_(datos), guardar_(std::move(guardar)) {}

void RedDeJuego::alArrancar() {
    if (datos_.conectogamecenter == 1 && hayRed()) gameNetworkSetup();
}

void RedDeJuego::gameNetworkSetup() {
    if (edicion_.isiOs) {
        // Game Center signs in as it starts: its answer carries the player when signed in
        red_.init(eng::GameNetworkProvider::GameCenter, [this](bool conDatos) { resultadoSignIn(conDatos); });
    } else if (edicion_.isAndroid) {
        // Google Play: started, then a sign-in marked as the player's own, then the local
        // player, each whatever the step before it answered
        red_.init(eng::GameNetworkProvider::GooglePlay, [this](bool) {
            red_.signIn(true, [this] {
                red_.loadLocalPlayer([this](bool conDatos) { resultadoSignIn(conDatos); });
            });
        });
    }
}

// A refused or failed sign-in shows nothing; `conectogamecenter` keeps its value, so the next
// launch tries again when a sign-in ever succeeded.
void RedDeJuego::resultadoSignIn(bool conDatos) {
    loggedIntoGC = conDatos;
    if (!conDatos) return;
    if (datos_.conectogamecenter != 1) {
        datos_.conectogamecenter = 1;
        guardar_();  // at once: a quit before the next save would lose the sign-in
    }
    subirRecord(datos_.jugadores[1].bestscore);
}

void RedDeJuego::subirRecord(long long score) {
    if (loggedIntoGC) red_.submitScore(ajustes_.referenceranking, score);
}

void RedDeJuego::desbloquearLogro(const std::string& refapple, const std::string& refgoogle) {
    if (datos_.jugadorseleccionado != 1 || !loggedIntoGC) return;
    if (edicion_.isiOs) red_.unlockAchievement(ajustes_.prefijologros + refapple);
    else if (edicion_.isAndroid) red_.unlockAchievement(refgoogle);
}

void RedDeJuego::flogrosactualizados() {
    if (datos_.logrosactualizados == 1) return;
    zelmor::flogrosactualizados(datos_);
    guardar_();
}

void RedDeJuego::verRankingOnline() {
    if (loggedIntoGC) red_.showLeaderboards();
    else gameNetworkSetup();
}

}  // namespace zelmor
