// The game talking to the player about itself: the veil that presents a window, the deluxe
// promotion, the store's page, the version notice, the banner of the month and rate-us. One
// object made at start-up holds what these keep between a showing and the next.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/http.hpp"
#include "engine/node.hpp"
#include "engine/timers.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {

class BannerDeluxe;

class Promociones {
public:
    static constexpr int kRepeticionesComprar = 20;  // runs of the call to buy after the first
    static constexpr int kCadaComprar = 3500;        // ms between two runs

    explicit Promociones(const Contexto& c);
    ~Promociones();
    Promociones(const Promociones&) = delete;
    Promociones& operator=(const Promociones&) = delete;

    // The veil (a group in `gfondonegro`), and a window flown in over it and out again. `principal` is
    // the window's picture that takes its touches; it stops taking them as the window leaves.
    void showCapa1(eng::Node& grupo);
    void hideCapa1(eng::Node& grupo, eng::Node* principal);

    // The deluxe promotion (free edition only). `preciodeluxe` comes from the store.
    bool mostrobannerdeluxe = false;
    std::unique_ptr<BannerDeluxe> bannerdeluxe;
    void showbannerdeluxe(const std::string& precio);
    bool animandocomprar() const;  // the call-to-buy series still has runs to come

    // The running platform's store page of an app.
    void goAppstore(const std::string& id);

    // The version notice, instead of a run.
    void actualizarVersion();

    // The banner of the month: fetched once at start-up when the build asks for it; a poster
    // waits in `ganuncios` (`bannerlisto`) until the lives window closes.
    bool bannerlisto = false;
    void descargarBanner();
    // The lives window closed: the waiting poster, else the deluxe promotion for a player with
    // no horseshoe left.
    void alCerrarVidas();

    // The desktop's Escape: closes the window the veil presents; false when there is none.
    bool atras();

    // Rate-us: the question, and the reward of a review.
    void RateUs();
    void goRateUs();

private:
    void animacomprar();
    void respuestaRate(int boton);
    void cerrarbannerdeluxe();
    void bannerDescargado(const eng::HttpAnswer& a);
    void senal(int ancho, int alto);
    void cartel(int ancho, int alto);
    std::string enlaceCartel() const;

    Contexto c_;
    eng::Node* capa_ = nullptr;  // the veil and the window it presents
    eng::TimerHandle tmrcomprar_ = 0;
    std::filesystem::path archivobanner_;
    bool pedido_ = false;                         // the banner was asked for in this launch
    std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);  // answers after the end go nowhere
};

}  // namespace zelmor
