// The ranking frame `marcobugambilias`: the wooden frame under the bougainvillea roof, with a
// hanging "Ranking" signboard, a cup signboard that drops in and opens the achievements, and
// the Play button of a new run. Built the first time the ranking opens, kept ever after.
#pragma once
#include <functional>
#include <memory>

#include "engine/engine.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {

class Boton;

class MarcoBugambilias {
public:
    static constexpr float kCartel2Arriba = -150;  // the cup signboard out of sight

    // `marcodebugambilias`: builds the frame into `padre` and returns it as this object.
    MarcoBugambilias(const Contexto& c, eng::Node& padre);
    ~MarcoBugambilias();
    MarcoBugambilias(const MarcoBugambilias&) = delete;
    MarcoBugambilias& operator=(const MarcoBugambilias&) = delete;

    eng::Node& capa;  // the frame's group (`gmarco`)
    eng::Node* titulo = nullptr;
    eng::Node* botonlogros = nullptr;  // the cup
    std::unique_ptr<Boton> botonmenu;  // Play
    eng::Node* cartel1 = nullptr;      // the title signboard
    eng::Node* cartel2 = nullptr;      // the cup signboard

    // Whether achievements are waiting to be shown; the achievements connect it (none until then).
    std::function<bool()> logrosenespera = [] { return false; };

    void subeCarteles();  // the cup signboard up out of sight
    void bajarCartel2();  // it drops in with a small bounce, the cup wiggles for waiting achievements
    // The title's size by language, applied each time the ranking opens.
    void aplicarTamanoTitulo();

private:
    bool tocarCopa(const eng::TouchEvent& e);
    bool tocarPlay(const eng::TouchEvent& e);
    void menearCopa();
    Contexto c_;
    eng::Engine& motor_;
    eng::TimerHandle tmrcopa_ = 0;
};

}  // namespace zelmor
