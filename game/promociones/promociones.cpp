// The veil that presents a window, the deluxe promotion with its call to buy, the store's page
// and the version notice.
#include "game/promociones/promociones.hpp"

#include "game/promociones/bannerdeluxe.hpp"
#include "game/shell/juego.hpp"
#include "game/ui/velo.hpp"

namespace zelmor {

Promociones::Promociones(Juego& juego) : juego_(juego) {
    Juego& j = juego;
    // a group of its own in the dark layer, which holds the run's last tap area too
    capa_ = &eng::newGroup(*j.gfondonegro);
    capa_->name = "capa1";
    newVelo(*capa_, j._W, j._H, j._WT, {0, 0, 0, 200});
    capa_->alpha = 0;
    capa_->visible = false;
}

Promociones::~Promociones() {
    *vivo_ = false;
    juego_.eng.timers().cancel(tmrcomprar_);
    bannerdeluxe.reset();
}

void Promociones::showCapa1(eng::Node& grupo) {
    Juego& j = juego_;
    eng::Node& capa = *capa_;
    j.ocultarbanner2();
    capa.insert(grupo);
    j.eng.tweens().cancelAll(grupo);
    grupo.alpha = 0;
    grupo.xScale = grupo.yScale = 1.3f;
    grupo.x = -j._W / 2;
    grupo.y = 0;
    grupo.rotation = -20;
    grupo.visible = true;
    // a veil still fading out from the last window must not hide this one
    j.eng.tweens().cancelAll(capa);
    capa.visible = true;
    capa.alpha = 0;
    j.eng.to(capa, {.alpha = 1.f}, {.time = 500});
    j.eng.to(grupo, {.x = j._W / 2, .y = j._H / 2, .xScale = 0.9f, .yScale = 0.9f, .rotation = 0.f, .alpha = 1.f},
             {.time = 400});
}

void Promociones::hideCapa1(eng::Node& grupo, eng::Node* principal) {
    Juego& j = juego_;
    if (principal) principal->hitTestable = false;
    j.eng.tweens().cancelAll(grupo);
    j.eng.to(grupo, {.x = j._W, .y = j._H * 0.75f, .xScale = 0.2f, .yScale = 0.4f, .rotation = 20.f, .alpha = 0.f},
             {.time = 300});
    eng::Node& capa = *capa_;
    j.eng.tweens().cancelAll(capa);
    j.eng.to(capa, {.alpha = 0.f}, {.time = 500, .onComplete = [&capa] { capa.visible = false; }});
}

// ---- The deluxe promotion ----

void Promociones::showbannerdeluxe(const std::string& precio) {
    Juego& j = juego_;
    if (j.isdeluxe()) return;
    j.eng.timers().cancel(tmrcomprar_);
    bannerdeluxe.reset();  // one left hidden after a tap on the poster
    bannerdeluxe = std::make_unique<BannerDeluxe>(j, *capa_, precio);
    BannerDeluxe& b = *bannerdeluxe;
    b.poster->onTouch = [this](eng::Node&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended && bannerdeluxe && bannerdeluxe->poster->hitTestable) {
            goAppstore(juego_.ajustes.iddeluxe);
            hideCapa1(bannerdeluxe->capa, bannerdeluxe->poster);
        }
        return true;
    };
    b.cerrar->onTouch = [this](eng::Node&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended) cerrarbannerdeluxe();
        return true;
    };
    showCapa1(b.capa);
    mostrobannerdeluxe = true;
    animacomprar();
    tmrcomprar_ = j.eng.timers().start(kCadaComprar, kRepeticionesComprar, [this] { animacomprar(); }, &b.capa);
}

void Promociones::animacomprar() {
    if (bannerdeluxe) bannerdeluxe->animar();
}

bool Promociones::animandocomprar() const { return juego_.eng.timers().exists(tmrcomprar_); }

// The close button: the call to buy stops at once (nothing of it may act on a poster on its
// way out), the poster leaves and is removed once out of sight.
void Promociones::cerrarbannerdeluxe() {
    Juego& j = juego_;
    if (!bannerdeluxe || !bannerdeluxe->cerrar->hitTestable) return;
    j.eng.timers().cancel(tmrcomprar_);
    tmrcomprar_ = 0;
    BannerDeluxe& b = *bannerdeluxe;
    b.parar();
    b.cerrar->hitTestable = false;
    hideCapa1(b.capa, b.poster);
    j.eng.timers().after(500, [this] { bannerdeluxe.reset(); }, &b.capa);
}

bool Promociones::atras() {
    Juego& j = juego_;
    if (!capa_->visible) return false;
    if (bannerdeluxe && bannerdeluxe->capa.visible && bannerdeluxe->cerrar->hitTestable) {
        cerrarbannerdeluxe();
        return true;
    }
    if (eng::Node* cerrar = j.ganuncios->children().empty() ? nullptr : j.ganuncios->children().back().get();
        cerrar && j.ganuncios->visible && cerrar->hitTestable && j.ganuncios->parent() == capa_) {
        cerrar->hitTestable = false;
        hideCapa1(*j.ganuncios, j.ganuncios->children()[1].get());
        return true;
    }
    return true;  // a window on its way out: the veil still takes everything
}

// ---- The store's page and the version notice ----

void Promociones::goAppstore(const std::string& id) {
    juego_.eng.services().links().storePage(id, [](bool abierta) {
        if (!abierta) std::fprintf(stderr, "zelmor: the store page could not be opened\n");
    });
}

void Juego::actualizarVersion() { promociones->actualizarVersion(); }

void Promociones::actualizarVersion() {
    Juego& j = juego_;
    j.newversion = int(std::min<long long>(j.newversion + 1LL, kMaxContador));
    j.saveJugadores();
    std::vector<std::string> botones{j.textos[Texto::Upgrade]};
    if (j.newversion < 10) botones.push_back(j.textos[Texto::Disregard]);
    j.eng.platform().alert(j.textos[Texto::NewVersion], j.textos[Texto::UpgradeToPlay], botones, [this, alive = vivo_](int boton) {
        if (*alive && boton == 1) goAppstore(juego_.ajustes.idshop);
    });
}

}  // namespace zelmor
