// The class banner `bannernivel` (a coloured pennant with the class name) and the banner pair
// `bannersnivel` that cross-fades from the old class to the new one on a promotion.
#pragma once
#include <functional>
#include <memory>

#include "engine/node.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {


class BannerNivel {
public:
    enum Modo { kNormal = 0, kInvertido = 1, kMiniatura = 3 };

    // `clase` 0..8 (above 8 counts as 8; 0 shows nothing). kInvertido turns the pennant upside
    // down; kMiniatura draws the same size from the small picture.
    BannerNivel(const Contexto& c, eng::Node& padre, int clase, int modo = kNormal);
    BannerNivel(const BannerNivel&) = delete;
    BannerNivel& operator=(const BannerNivel&) = delete;

    eng::Node& capa;
    eng::Node* imagen = nullptr;
    eng::Node* etiqueta = nullptr;
};

// A class name's size goes by its length in bytes, so a name in a script of several bytes a
// letter comes out smaller than its letters alone would say.
float tamanoEtiquetaClase(const std::string& nombre);

class BannersNivel {
public:
    BannersNivel(const Contexto& c, eng::Node& padre, int claseanterior, int clasenueva, int modo = BannerNivel::kNormal);
    BannersNivel(const BannersNivel&) = delete;
    BannersNivel& operator=(const BannersNivel&) = delete;

    eng::Node& capa;
    std::unique_ptr<BannerNivel> anterior;  // opaque
    std::unique_ptr<BannerNivel> nueva;     // transparent until `subir`

    // The promotion: the new banner fades in, the old one out, a harp, and glints along (x, y).
    void subir(float x, float y);

private:
    Contexto c_;
};

}  // namespace zelmor
