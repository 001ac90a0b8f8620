// Adverts of the free edition: a banner at the bottom during runs, once the player has some
// experience of the game and is not holding a bought or given stock, hidden whenever a window
// or screen would be covered; and full-screen requests at a few places, under their own gate.
// The deluxe edition shows and hides nothing.
#pragma once
#include <string>

#include "engine/adverts.hpp"
#include "game/core/datos.hpp"
#include "game/shell/ajustes.hpp"
#include "game/core/edicion.hpp"
#include "game/shell/perfil.hpp"

namespace zelmor {

class Publicidad {
public:
    static constexpr float kAltoBanner = 48;
    static constexpr int kGastadasParaPantallaCompleta = 6;  // charged starts before full-screen requests
    static constexpr int kCreditosSinAnuncios = 3;           // more try-again credits than this: no adverts

    Publicidad(eng::Adverts& anuncios, const Edicion& edicion, const Perfil& perfil, const DatosGuardados& datos,
               const AjustesPlataforma& ajustes);

    bool anunciovisible = false;

    // Through the mediation package and its AdMob adapter on Android and Amazon; through the
    // platform's own service on iOS.
    bool adMob() const { return edicion_.isAndroid || edicion_.isAmazon; }

    void preparar();                                  // once, during start-up
    bool puedeMostrarBanner() const;                  // the banner's gate
    float ybanner() const;                            // the banner's top
    void showbannerextra();
    void ocultarbanner2();
    void showfullscreenAD(const std::string& lugar);  // "Leaderboard", "Main Menu", "Level Start"
    void cargafullscreenAD(const std::string& lugar);

private:
    bool conAnuncios() const { return edicion_.anuncios && edicion_.posicionbanner == 2; }

    eng::Adverts& anuncios_;
    const Edicion& edicion_;
    const Perfil& perfil_;
    const DatosGuardados& datos_;
    const AjustesPlataforma& ajustes_;
};

}  // namespace zelmor
