// The game's alert screen `aviso`: every alert the game asks of the platform ("Delete Player",
// "Your name", no horseshoe left...) shown in the game's own style, modal over everything: a
// veil that takes every touch, a blue panel like the pause screen's, the title, the message,
// and one or two plank buttons. The platform keeps the alerts and their answers (it gives the
// desktop's Enter and Escape to the last and the first button); this screen only shows the open
// one and tells the platform which plank was pressed (engine/alerts.hpp).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/alerts.hpp"
#include "engine/node.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {

class Boton;

class Aviso : public eng::AlertView {
public:
    // Builds the screen in its own group, hidden, and hands it to the platform.
    explicit Aviso(const Contexto& c);
    ~Aviso() override;
    Aviso(const Aviso&) = delete;
    Aviso& operator=(const Aviso&) = delete;

    void show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons) override;
    void hide() override;

    eng::Node* capa = nullptr;  // `aviso`
    eng::Node* velo = nullptr;  // the veil over the screens beneath
    eng::Node* panel = nullptr;
    eng::Node* titulo = nullptr;
    eng::Node* mensaje = nullptr;
    std::unique_ptr<Boton> boton1, boton2;  // left and right; a lone button stands in the middle

private:
    Contexto c_;
};

}  // namespace zelmor
