// Per-platform settings, promotion addresses, menu geometry and the flags set at start.
#pragma once
#include <array>
#include <string>

#include "game/core/edicion.hpp"

namespace zelmor {

// Store, advert and game-network identifiers and links for the running platform. The values
// are ours to choose; none of them is a secret.
struct AjustesPlataforma {
    std::string idfree, iddeluxe, idshop, idshopdeluxe;
    std::string idAdmob, appIdAdmob, idInmobi, appIDChartboost, appSignatureChartboost;
    std::string referenceranking;
    std::string prefijologros;  // an achievement's Game Center id is this followed by its short name
    std::array<std::string, 13> idslogrosandroid;  // achievement n's Google Play id (1..12)
    std::string linkfree, linkdeluxe, linkstore, linkvotar;
    std::string urlitunes;  // a host used to test that the network is reachable
    std::string nombretienda, nombregamecenter;
    std::string AppIDFacebook;
    // The game's web page, sent with every shared record, and the networks' share pages, with
    // "{message}" and "{link}" where those go.
    std::string url = "https://zelmor.example";
    std::string paginafacebook = "https://www.facebook.com/sharer/sharer.php?u={link}&quote={message}";
    std::string paginatwitter = "https://twitter.com/intent/tweet?text={message}";
};
AjustesPlataforma ajustesPlataforma(const Edicion& e, bool tablet);

// The two promotion base addresses and what start-up builds from them.
struct Promocion {
    std::string urlbaseweb = "https://zelmor.example";
    std::string urlbasebanners = "https://banners.zelmor.example";
    std::string bannerfile, urlapplink, urlbanner;
    // The menu's credit line, after the sign: the makers, as the licence names them.
    std::string webcreditos = "The Zelmor developers";
};
Promocion promocion(const Edicion& e, int mes, int anio);

// Positions of the main menu, by edition and screen shape.
struct GeometriaMenu {
    float yseljugador = 130, ycristal = 145, posbotones = 240, posboton2 = 246, espacioentrebotones = 57;
};
GeometriaMenu ajustacoordenadabotones(bool isdeluxe, bool device_alargado);

// Flags set at the start of the start-up sequence.
struct Banderas {
    bool rankingactualizado = false;
    bool juegocargado = false;
    bool avisarversion = false;  // a version notice is due at the next Play
};

}  // namespace zelmor
