// The banner's gate and place, and the full-screen requests.
#include "game/store/publicidad.hpp"

namespace zelmor {

Publicidad::Publicidad(eng::Adverts& anuncios, const Edicion& edicion, const Perfil& perfil,
                       const DatosGuardados& datos, const AjustesPlataforma& ajustes)
    : anuncios_(anuncios), edicion_(edicion), perfil_(perfil), datos_(datos), ajustes_(ajustes) {}

void Publicidad::preparar() {
    if (!edicion_.anuncios) return;
    eng::AdvertSettings s;
    s.mediation = adMob();
    s.publisherId = ajustes_.idAdmob;
    s.appId = ajustes_.appIdAdmob;
    s.storeId = ajustes_.idfree;  // iAd is given the free edition's id in both editions
    anuncios_.setup(s);
}

bool Publicidad::puedeMostrarBanner() const {
    return !anunciovisible && conAnuncios() && datos_.herradurasgastadas > edicion_.herradurasparaanuncios &&
           !edicion_.flags.simulador && datos_.vidas <= datos_.topevidas && datos_.vidasretry <= kCreditosSinAnuncios;
}

// At the bottom; a tall device keeps it at the foot of the 480-unit board area.
float Publicidad::ybanner() const { return perfil_.device_alargado ? 480 : perfil_._H - kAltoBanner; }

void Publicidad::showbannerextra() {
    if (!puedeMostrarBanner()) return;
    // the mediation spans the screen from 0; the platform's own banner starts at the visible left edge
    anuncios_.showBanner(adMob() ? 0 : perfil_.originX, ybanner());
    anunciovisible = true;
}

void Publicidad::ocultarbanner2() {
    if (!conAnuncios() || !anunciovisible) return;
    anuncios_.hideBanner();
    anunciovisible = false;
}

void Publicidad::showfullscreenAD(const std::string& lugar) {
    if (!edicion_.anuncios || datos_.herradurasgastadas <= kGastadasParaPantallaCompleta ||
        datos_.vidas > datos_.topevidas || datos_.vidasretry > kCreditosSinAnuncios)
        return;
    anuncios_.requestInterstitial(lugar);
}

// Pre-loading is the interstitial provider's, and no build enables one: nothing to ask.
void Publicidad::cargafullscreenAD(const std::string&) {}

}  // namespace zelmor
