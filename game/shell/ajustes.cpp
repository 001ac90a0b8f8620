// Settings of each store, the promotion addresses and the menu geometry table.
#include "game/shell/ajustes.hpp"

#include <cctype>
#include <cstdio>

namespace zelmor {

// Computes start-up values from the edition, the device's shape and the date, keeping no state
// between calls. In ajustesPlataforma the ids are set first, because the store links are joined
// from them and the rating link from the store link. promocion derives the banner's file name and
// then the addresses, one of which ends in that name.
AjustesPlataforma ajustesPlataforma(const Edicion& e, bool tablet) {
    AjustesPlataforma a;
    if (e.isiOs) {
        a.idfree = "100000001";
        a.iddeluxe = "100000002";
        a.idshop = e.isdeluxe() ? a.iddeluxe : a.idfree;
        a.linkfree = "itms-apps://itunes.apple.com/app/id" + a.idfree;
        a.linkdeluxe = "itms-apps://itunes.apple.com/app/id" + a.iddeluxe;
        a.linkstore = e.isdeluxe() ? a.linkdeluxe : a.linkfree;
        a.linkvotar = a.linkstore + "?action=write-review";
        a.urlitunes = "itunes.apple.com";
        a.nombretienda = "App Store";
        a.nombregamecenter = "Game Center";
        a.referenceranking = "grp.zelmor.bestscore";
        a.prefijologros = "grp.zelmor.";
    } else {
        a.idfree = "com.zelmor.knight";
        a.iddeluxe = "com.zelmor.knight.deluxe";
        a.idshop = e.isdeluxe() ? a.iddeluxe : a.idfree;
        // Set in this branch only; on iOS it stays empty.
        a.idshopdeluxe = a.iddeluxe;
        a.linkfree = "market://details?id=" + a.idfree;
        a.linkdeluxe = "market://details?id=" + a.iddeluxe;
        a.linkstore = e.isdeluxe() ? a.linkdeluxe : a.linkfree;
        a.linkvotar = a.linkstore;
        a.urlitunes = e.isAmazon ? "www.amazon.com" : "play.google.com";
        a.nombretienda = e.isAmazon ? "Amazon Appstore" : "Google Play Store";
        a.nombregamecenter = e.isAmazon ? "Game Center" : "Google Play G.S.";
        a.referenceranking = "zelmor-bestscore";
        // the ids the Play console gives each achievement
        for (int n = 1; n <= 12; ++n) a.idslogrosandroid[size_t(n)] = std::string("CgkIzelmorEAIQ") + std::to_string(n);
    }
    a.idAdmob = tablet ? "zelmor-banner-tablet" : "zelmor-banner";
    a.appIdAdmob = "com.zelmor.knight";
    a.idInmobi = "zelmor-inmobi";
    // On Amazon both Chartboost fields stay empty.
    if (!e.isAmazon) {
        a.appIDChartboost = "zelmor-chartboost";
        a.appSignatureChartboost = "zelmor-chartboost-signature";
    }
    a.AppIDFacebook = "0";
    return a;
}

Promocion promocion(const Edicion& e, int mes, int anio) {
    Promocion p;
    std::string plataforma = e.plataforma;
    // The cast is needed because tolower is undefined for negative char values other than EOF.
    for (auto& c : plataforma) c = char(std::tolower(static_cast<unsigned char>(c)));
    char anio4[8];
    std::snprintf(anio4, sizeof anio4, "%04d", anio);
    // The month is not padded: month 3 of 2024 gives banner-3-2024.png in the free edition.
    p.bannerfile = std::string(e.isdeluxe() ? "bannerdeluxe-" : "banner-") + std::to_string(mes) + "-" + anio4 + ".png";
    p.urlapplink = p.urlbaseweb + "/applink/" + e.version() + "/" + plataforma + (e.isdeluxe() ? "/deluxe" : "");
    p.urlbanner = p.urlbasebanners + "/banners/" + e.version() + "/" + plataforma + "/" + p.bannerfile;
    return p;
}

GeometriaMenu ajustacoordenadabotones(bool isdeluxe, bool alargado) {
    // The numbers follow the field order of GeometriaMenu, so reordering the struct would silently
    // move the menu.
    if (isdeluxe) return alargado ? GeometriaMenu{140, 167, 252, 254, 57} : GeometriaMenu{125, 148, 228, 232, 57};
    return alargado ? GeometriaMenu{150, 160, 260, 266, 57} : GeometriaMenu{130, 145, 240, 246, 57};
}

}  // namespace zelmor
