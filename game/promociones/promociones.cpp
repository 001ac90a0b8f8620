// The veil that presents a window, the deluxe promotion with its call to buy, the store's page
// and the version notice.
#include "game/promociones/promociones.hpp"

#include "game/promociones/bannerdeluxe.hpp"
#include "game/ui/velo.hpp"

namespace zelmor {

Promociones::Promociones(const Contexto& c) : c_(c) {
    // a group of its own in the dark layer, which holds the run's last tap area too
    capa_ = &eng::newGroup(*c_.capas.gfondonegro);
    capa_->name = "capa1";
    newVelo(*capa_, c_.perfil._W, c_.perfil._H, c_.perfil._WT, {0, 0, 0, 200});
    capa_->alpha = 0;
    capa_->visible = false;
}

Promociones::~Promociones() {
    *vivo_ = false;
    c_.eng.timers().cancel(tmrcomprar_);
    bannerdeluxe.reset();
}

void Promociones::showCapa1(eng::Node& grupo) {
    eng::Node& capa = *capa_;
    c_.acciones.ocultarbanner2();
    capa.insert(grupo);
    c_.eng.tweens().cancelAll(grupo);
    grupo.alpha = 0;
    grupo.xScale = grupo.yScale = 1.3f;
    grupo.x = -c_.perfil._W / 2;
    grupo.y = 0;
    grupo.rotation = -20;
    grupo.visible = true;
    // a veil still fading out from the last window must not hide this one
    c_.eng.tweens().cancelAll(capa);
    capa.visible = true;
    capa.alpha = 0;
    c_.eng.to(capa, {.alpha = 1.f}, {.time = 500});
    c_.eng.to(grupo, {.x = c_.perfil._W / 2, .y = c_.perfil._H / 2, .xScale = 0.9f, .yScale = 0.9f, .rotation = 0.f, .alpha = 1.f},
             {.time = 400});
}

void Promociones::hideCapa1(eng::Node& grupo, eng::Node* principal) {
    if (principal) principal->hitTestable = false;
    c_.eng.tweens().cancelAll(grupo);
    c_.eng.to(grupo, {.x = c_.perfil._W, .y = c_.perfil._H * 0.75f, .xScale = 0.2f, .yScale = 0.4f, .rotation = 20.f, .alpha = 0.f},
             {.time = 300});
    eng::Node& capa = *capa_;
    c_.eng.tweens().cancelAll(capa);
    c_.eng.to(capa, {.alpha = 0.f}, {.time = 500, .onComplete = [&capa] { capa.visible = false; }});
}

// ---- The deluxe promotion ----

void Promociones::showbannerdeluxe(const std::string& precio) {
    if (c_.edicion.isdeluxe()) return;
    c_.eng.timers().cancel(tmrcomprar_);
    bannerdeluxe.reset();  // one left hidden after a tap on the poster
    bannerdeluxe = std::make_unique<BannerDeluxe>(c_, *capa_, precio);
    BannerDeluxe& b = *bannerdeluxe;
    b.poster->onTouch = [this](eng::Node&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended && bannerdeluxe && bannerdeluxe->poster->hitTestable) {
            goAppstore(c_.ajustes.iddeluxe);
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
    tmrcomprar_ = c_.eng.timers().start(kCadaComprar, kRepeticionesComprar, [this] { animacomprar(); }, &b.capa);
}

void Promociones::animacomprar() {
    if (bannerdeluxe) bannerdeluxe->animar();
}

bool Promociones::animandocomprar() const { return c_.eng.timers().exists(tmrcomprar_); }

// The close button: the call to buy stops at once (nothing of it may act on a poster on its
// way out), the poster leaves and is removed once out of sight.
void Promociones::cerrarbannerdeluxe() {
    if (!bannerdeluxe || !bannerdeluxe->cerrar->hitTestable) return;
    c_.eng.timers().cancel(tmrcomprar_);
    tmrcomprar_ = 0;
    BannerDeluxe& b = *bannerdeluxe;
    b.parar();
    b.cerrar->hitTestable = false;
    hideCapa1(b.capa, b.poster);
    c_.eng.timers().after(500, [this] { bannerdeluxe.reset(); }, &b.capa);
}

bool Promociones::atras() {
    if (!capa_->visible) return false;
    if (bannerdeluxe && bannerdeluxe->capa.visible && bannerdeluxe->cerrar->hitTestable) {
        cerrarbannerdeluxe();
        return true;
    }
    if (eng::Node* cerrar = c_.capas.ganuncios->children().empty() ? nullptr : c_.capas.ganuncios->children().back().get();
        cerrar && c_.capas.ganuncios->visible && cerrar->hitTestable && c_.capas.ganuncios->parent() == capa_) {
        cerrar->hitTestable = false;
        hideCapa1(*c_.capas.ganuncios, c_.capas.ganuncios->children()[1].get());
        return true;
    }
    return true;  // a window on its way out: the veil still takes everything
}

// ---- The store's page and the version notice ----

void Promociones::goAppstore(const std::string& id) {
    c_.eng.services().links().storePage(id, [](bool abierta) {
        if (!abierta) std::fprintf(stderr, "zelmor: the store page could not be opened\n");
    });
}


void Promociones::actualizarVersion() {
    c_.datos.newversion = int(std::min<long long>(c_.datos.newversion + 1LL, kMaxContador));
    c_.acciones.saveJugadores();
    std::vector<std::string> botones{c_.textos[Texto::Upgrade]};
    if (c_.datos.newversion < 10) botones.push_back(c_.textos[Texto::Disregard]);
    // Escape disregards the notice; the last one, which only upgrades, waits for the tap
    const int cancelar = botones.size() > 1 ? 2 : 0;
    c_.eng.platform().alert(
        c_.textos[Texto::NewVersion], c_.textos[Texto::UpgradeToPlay], botones,
        [this, alive = vivo_](int boton) {
            if (*alive && boton == 1) goAppstore(c_.ajustes.idshop);
        },
        cancelar);
}

}  // namespace zelmor
