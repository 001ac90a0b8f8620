// The class banner's picture and label, and the pair's promotion.
#include "game/ui/bannernivel.hpp"

#include <algorithm>

#include "game/ui/efectos.hpp"

namespace zelmor {

// The size falls in steps and never below 46: up to 9 bytes gives 64, 10 gives 61, 12 gives 55, 13
// or more gives 46. Five letters of three bytes each count as 15 and get 46.
float tamanoEtiquetaClase(const std::string& nombre) {
    const size_t bytes = nombre.size();
    if (bytes <= 9) return 64;
    if (bytes == 10) return 61;
    if (bytes == 11) return 58;
    if (bytes == 12) return 55;
    return 46;
}

BannerNivel::BannerNivel(const Contexto& c, eng::Node& padre, int clase, int modo) : capa(eng::newGroup(padre)) {
    // Class 0 borrows picture 1, so both nodes exist and only their visibility, set at the end,
    // hides them.
    clase = std::clamp(clase, 0, 8);
    const int b = std::max(clase, 1);
    const std::string archivo = "bannerlevel" + std::to_string(b) + ".png";
    // Both branches come out at 512 by 182.25: 256 x 2 or 1024 x 0.5 across, 101.25 x 1.8 or 405 x
    // 0.45 down.
    if (modo == kMiniatura) {
        imagen = &eng::newImage(capa, archivo, 256, 101.25f);
        imagen->xScale = 2;
        imagen->yScale = 1.8f;
    } else {
        imagen = &eng::newImage(capa, archivo, 1024, 405);
        imagen->xScale = 0.5f;
        imagen->yScale = 0.45f;
    }
    const std::string& nombre = c.textos[tituloClase(clase)];
    etiqueta = &eng::newText(capa, nombre, 0, modo == kInvertido ? 50 : -48, tamanoEtiquetaClase(nombre));
    if (modo == kInvertido) imagen->rotation = 180;
    etiqueta->color = b > 2 ? eng::Color{255, 255, 255, 255} : eng::Color{0, 0, 0, 255};
    imagen->visible = etiqueta->visible = clase != 0;
}

BannersNivel::BannersNivel(const Contexto& c, eng::Node& padre, int claseanterior, int clasenueva, int modo)
    : capa(eng::newGroup(padre)), c_(c) {
    anterior = std::make_unique<BannerNivel>(c_, capa, claseanterior, modo);
    nueva = std::make_unique<BannerNivel>(c_, capa, clasenueva, modo);
    nueva->capa.alpha = 0;
}

void BannersNivel::subir(float x, float y) {
    // The new banner is fully opaque at 2000 ms, just when the old one starts to fade, so the
    // pennant never thins out midway.
    c_.eng.to(anterior->capa, {.alpha = 0.f}, {.time = 1000, .delay = 2000});
    c_.eng.to(nueva->capa, {.alpha = 1.f}, {.time = 2000});
    c_.play("arpa1.mp3");
    // glints all along the banner, just above its middle
    if (c_.pantallas.destellos) c_.pantallas.destellos->showdestellosenarea(x, y - 30, 300, 20);
}

}  // namespace zelmor
