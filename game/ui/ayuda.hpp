// The help overlays of the first levels: the rule card (the rule in a speech bubble, once near
// the start of a run) and the L lesson (a looping animation of a hand tapping the knight's
// jumps, when a player struggles). Each is built afresh when it opens, on top of every layer,
// halts the level while it is open and is taken down when it closes.
#pragma once
#include <vector>

#include "engine/node.hpp"
#include "engine/timers.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {


class Ayuda {
public:
    explicit Ayuda(const Contexto& c);
    Ayuda(const Ayuda&) = delete;
    Ayuda& operator=(const Ayuda&) = delete;

    static constexpr int kBucle = 9800;     // ms of one loop of the lesson (`tmrayuda3`)
    static constexpr int kCierreBloqueado = 8000;  // the lesson cannot be closed before
    static constexpr float _ret = 2;         // the divisor of the lesson background's scales

    // The overlay's parts while it is open (all null when closed).
    struct ObjAyuda {
        eng::Node *closewindow3 = nullptr, *fondoanimacion = nullptr, *animacion3 = nullptr, *elanim3 = nullptr,
                  *mano3 = nullptr, *texto3 = nullptr, *texto5 = nullptr, *el1 = nullptr, *el3 = nullptr,
                  *closewindow5 = nullptr;
    } objayuda;
    eng::Node* gayuda = nullptr;   // the backdrop and the thinking knight; it holds the other two
    eng::Node* gayuda3 = nullptr;  // the L lesson
    eng::Node* gayuda5 = nullptr;  // the rule card
    bool sonidoleccion = true;     // the lesson's step sounds may play
    int mostradas5 = 0;            // rule cards shown in this run

    bool abierta() const { return gayuda != nullptr; }

    void PlayAyuda5();  // the rule card
    void PlayAyuda3();  // the lesson
    // Closes the overlay: play goes on unless the level is paused.
    void escondeayuda();
    // Takes the overlay down at once, as a run left from the pause does.
    void borrarAyuda();
    // The pause screen stands in front of the level: an open overlay steps aside while it is
    // up and comes back as it was on Resume.
    void ocultar();
    void mostrar();
    void nuevaPartida() { mostradas5 = 0; }

private:
    void crearAyuda();
    void showFondoAyuda();
    void pausarRelojes();
    void PlayBucleAyuda3();
    void ReiniciaBucleAyuda3();
    void nextel1();
    void nextel3();
    void nextmovimiento(eng::Node& forma);
    void nextAyuda3();
    void sonidoPaso();
    bool cerrar(const eng::TouchEvent& e, bool bloqueada);

    Contexto c_;
    eng::TimerHandle tmrayuda3 = 0;
    int64_t abiertaDesde_ = 0;
    bool cerrando_ = false;
};

}  // namespace zelmor
