// The main menu: the logo under hanging bougainvillea, the name plate of the selected player,
// and the buttons to a run, to time attack, to the ranking and to the settings. Built once at
// start-up and then only shown and hidden.
#pragma once
#include <array>
#include <memory>

#include "engine/engine.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {

class Boton;
class Sparkle;

class Menu {
public:
    static constexpr float kAltoBotonPlay = 78;  // `altobotonplay`
    static constexpr int kPulsosNombre = 30;     // name pulses after each showing, one a second

    // Builds the menu into `glogo` and `gbotones` and moves both into `gmenu`. The menu is
    // shown by `mostrarmenu`.
    explicit Menu(const Contexto& c);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    eng::Node* capa = nullptr;  // `gmenu`
    float anchobotones = 180;   // chosen by the language at start-up, never again
    eng::Node* logo = nullptr;
    eng::Node* cintadeluxe = nullptr;
    std::array<std::unique_ptr<Sparkle>, 3> brillosdeluxe;
    eng::Node* placa = nullptr;  // the name plate, a tap opens the players screen
    eng::Node* nombrejugador = nullptr;
    std::unique_ptr<Boton> botonplay, botontimeattack, botonranking, botonsettings;
    float ybotonsettings = 0;  // where Settings stands when Ranking is shown

    // Shows the menu for the selected player; back from a run with no horseshoe left it opens
    // the lives window over it, unless that window is what is closing.
    void mostrarmenu(bool abrirVidas = true);
    void volverDeSettings();  // the settings screen closed
    // Hides it (for the players screen): transparent at once, hidden 700 ms later.
    void limpiarPantalla();
    // One pulse of the name on the plate.
    void animarNombre();
    // The plate name's size by language (the menu's part of `traducirinstrucciones`).
    void aplicarTamanoNombre();
    // The buttons' labels and sizes in the current language (the menu's part of `traducir`).
    void traducir();

private:
    void construirLogo();
    void construirPlaca();
    void construirCreditos();
    void construirBotones();
    void ocultarDespues(int ms);
    bool tocarPlay(const eng::TouchEvent& e);
    bool tocarTimeAttack(const eng::TouchEvent& e);
    bool tocarRanking(const eng::TouchEvent& e);
    bool tocarSettings(const eng::TouchEvent& e);

    Contexto c_;
    eng::TimerHandle tmranimarnombre_ = 0;
    eng::TimerHandle tmrocultar_ = 0;
};

}  // namespace zelmor
