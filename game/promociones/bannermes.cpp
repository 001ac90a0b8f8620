// The banner of the month: one picture fetched at start-up from the game's file store. A tiny
// one is a signal that retunes the blacksmith or asks for the version notice; a larger one is
// a poster that links to the game's web site, shown when the lives window closes.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/links.hpp"
#include "engine/picture_size.hpp"
#include "game/promociones/promociones.hpp"

namespace zelmor {

namespace {
constexpr int kAnchoSenal = 50;  // narrower than this: a signal, never shown
constexpr int kLado = 4096;      // pixels a side at most

std::string minusculas(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

void Promociones::descargarBanner() {
    if (!c_.edicion.testmisbanners || pedido_) return;
    pedido_ = true;
    archivobanner_ = c_.eng.platform().tempDir() / "banner-inicio.png";
    c_.eng.services().http().get(c_.promo.urlbanner, archivobanner_, [this, alive = vivo_](const eng::HttpAnswer& a) {
        if (*alive) bannerDescargado(a);
    });
}

// Only a success carries the picture: an error page (a 502 from a proxy, say) is no banner. The
// file must also be a whole PNG or JPEG of a sane size; anything else leaves all as it was.
void Promociones::bannerDescargado(const eng::HttpAnswer& a) {
    if (a.transportError() || a.status < 200 || a.status > 299) return;
    const auto tam = eng::pictureSize(archivobanner_, kLado);
    if (!tam) return;
    c_.capas.ganuncios->visible = false;
    if (tam->width < kAnchoSenal) senal(tam->width, tam->height);
    else cartel(tam->width, tam->height);
}

// The values reach the saved file with the next save; each is kept inside what the file takes.
void Promociones::senal(int w, int h) {
    const auto segundos = [](long long s) { return int(std::clamp<long long>(s, 1, kMaxSegundos)); };
    switch (w) {
    case 1: c_.banderas.avisarversion = true; break;
    case 2: c_.datos.reltiempoparavida = h / 10.0; break;
    case 3: c_.datos.tiempoparavidamaximo = segundos(h * 3600LL); break;
    case 4: c_.datos.topevidas = std::min(h, kMaxNivel); break;
    case 5: c_.datos.tiempoparavidaminimo = segundos(h * 900LL); break;
    case 6:
        c_.datos.tiempoparavidamaximo = 36000;
        c_.datos.reltiempoparavida = h;
        break;
    case 7:
        c_.datos.tiempoparavidamaximo = 7200;
        c_.datos.reltiempoparavida = h / 10.0;
        break;
    default: break;
    }
}

// The poster, fitted to the screen as the veil will show it, with an invisible touch area of
// its size and a close button inside its top right corner; centred on the layer's origin.
void Promociones::cartel(int w, int h) {
    float ancho = float(w), alto = float(h);
    if (alto > ancho && alto > c_.perfil._H + 20) {
        ancho = std::round(ancho * (c_.perfil._H + 20) / alto);
        alto = c_.perfil._H + 20;
    } else if (ancho > c_.perfil._W + 10) {
        alto = std::round(alto * (c_.perfil._W + 10) / ancho);
        ancho = c_.perfil._W + 10;
    }
    eng::Node& capa = *c_.capas.ganuncios;
    capa.removeChildren();
    eng::Node& imagen = eng::newImage(capa, archivobanner_.string(), ancho, alto);
    imagen.name = "banner.imagen";
    eng::Node& area = eng::newRect(capa, 0, 0, ancho, alto);
    area.alpha = 0;
    area.hitTestable = true;
    area.name = "banner.area";
    eng::Node& cerrar = eng::newImage(capa, "closewindow.png", 45, 45);
    cerrar.x = ancho / 2 - 10 - 22.5f;
    cerrar.y = -alto / 2 + 10 + 22.5f;
    cerrar.hitTestable = true;
    cerrar.name = "banner.cerrar";
    area.onTouch = [this, &area](eng::Node&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended && area.hitTestable) {
            c_.eng.services().links().open(enlaceCartel(), {});
            hideCapa1(*c_.capas.ganuncios, &area);
        }
        return true;
    };
    cerrar.onTouch = [this, &area, &cerrar](eng::Node&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended && cerrar.hitTestable) {
            cerrar.hitTestable = false;
            hideCapa1(*c_.capas.ganuncios, &area);
        }
        return true;
    };
    bannerlisto = true;
}

// The language and the country come from the device or the saved file: encoded, so neither can
// add a parameter or leave the address.
std::string Promociones::enlaceCartel() const {
    return c_.promo.urlapplink + "/?l=" + eng::percentEncode(minusculas(c_.datos.idioma)) + "&p=" +
           eng::percentEncode(minusculas(c_.perfil.pais));
}

void Promociones::alCerrarVidas() {
    if (bannerlisto) {
        bannerlisto = false;
        c_.capas.ganuncios->visible = true;
        showCapa1(*c_.capas.ganuncios);
    } else if (!mostrobannerdeluxe && c_.datos.vidas == 0) {
        showbannerdeluxe(c_.tienda.preciodeluxe);
    }
}

}  // namespace zelmor
