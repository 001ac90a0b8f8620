// The deluxe promotion `bannerdeluxe`: a poster of the deluxe edition with what it adds, its
// price when the store gave one, a "Buy Now" board, the whistling knight and a close button.
// Built anew at each showing, centred on its group's origin; the veil presents it.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/node.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {

class Sparkle;

class BannerDeluxe {
public:
    static constexpr float kAncho = 325, kAlto = 487.5f;

    BannerDeluxe(const Contexto& c, eng::Node& padre, const std::string& precio);
    ~BannerDeluxe();
    BannerDeluxe(const BannerDeluxe&) = delete;
    BannerDeluxe& operator=(const BannerDeluxe&) = delete;

    eng::Node& capa;
    eng::Node* poster = nullptr;
    std::array<eng::Node*, 3> lineas{}, sombraslineas{};
    eng::Node* precio = nullptr;
    eng::Node* sombraprecio = nullptr;
    eng::Node* tablon = nullptr;
    eng::Node* comprar = nullptr;  // "Buy Now"
    eng::Node* sombracomprar = nullptr;
    eng::Node* caballo = nullptr;
    eng::Node* cerrar = nullptr;
    std::unique_ptr<Sparkle> brillo1, brillo2;

    // One run of the call to buy: the price, the three lines and "Buy Now" grow in turn.
    void animar();
    // Every animation of the poster stops where it is.
    void parar();

private:
    Contexto c_;
};

}  // namespace zelmor
