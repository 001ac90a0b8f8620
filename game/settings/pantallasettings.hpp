// The settings screen `objsettings`: the sound switch (shared with the pause screen), the
// language chooser, the game network's leaderboards, a review link (deluxe edition) or the
// deluxe promotion (free edition), and Ok back to the menu. Built at each opening in the
// language in force, destroyed at its close.
#pragma once
#include <memory>
#include <string>

#include "engine/node.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {

class Boton;

class PantallaSettings {
public:
    static constexpr float yprimerboton = 200, separacionentrebot = 68, altobotones = 38;

    // `crearSettings`: the screen in `gsettingsfijo`, transparent, in the language in force.
    explicit PantallaSettings(const Contexto& c);
    ~PantallaSettings();
    PantallaSettings(const PantallaSettings&) = delete;
    PantallaSettings& operator=(const PantallaSettings&) = delete;

    eng::Node* capa = nullptr;  // `gsettings`
    eng::Node* titulo = nullptr;
    eng::Node* idea = nullptr;  // the credit's words, kept hidden
    eng::Node* textoidioma = nullptr;
    eng::Node* textoidiomas = nullptr;  // its dark copy beneath
    std::unique_ptr<Boton> botonsonido, botonidiomaback, botonidiomafront, botonadsfree, botongamecenter, botonclose;
    int ididioma = 1;  // where the language in force stands in the chooser, 1 to 16
    bool cerrando = false;

    // The screen's texts and their sizes in the language in force.
    void traducirsettings();
    // Ok: back to the menu, the state saved.
    void cerrar();

private:
    void cambiarIdioma(int paso);
    void gotraducir(const std::string& code);
    void tocarAdsfree();
    void tocarGamecenter();
    Contexto c_;
};

}  // namespace zelmor
