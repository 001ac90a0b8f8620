// Holding, releasing and ending the run's timers.
#include "game/sesion/relojes.hpp"

namespace zelmor {

// Keeps two separate records of stopped clocks, one for a pause and one for an open help overlay,
// each listing only what it stopped itself. When the overlay closes under a pause, its record is
// merged into the pause's, so nothing runs until reanudar. parar cancels the handles and empties
// both records.
void RelojesPartida::pausar() {
    if (enPausa_) return;  // a suspend over the pause screen
    enPausa_ = true;
    eng::Timers& t = motor_.timers();
    nretenidos_ = 0;
    for (eng::TimerHandle h : {tmrreloj, tmrinicio, tmrayuda5}) {
        // A clock the overlay already holds is skipped, so reanudar does not start what this pause
        // did not stop.
        if (!t.exists(h) || t.paused(h)) continue;
        t.pause(h);
        retenidos_[std::size_t(nretenidos_++)] = h;
    }
    cronometroRetenido_ = juego.corriendo();
    juego.parar(motor_.now());
}

void RelojesPartida::reanudar() {
    if (!enPausa_) return;
    enPausa_ = false;
    eng::Timers& t = motor_.timers();
    for (int i = 0; i < nretenidos_; ++i) t.resume(retenidos_[std::size_t(i)]);
    nretenidos_ = 0;
    if (cronometroRetenido_) juego.seguir(motor_.now());
    cronometroRetenido_ = false;
}

void RelojesPartida::retenerParaAyuda() {
    eng::Timers& t = motor_.timers();
    relojDeAyuda_ = 0;
    if (t.exists(tmrreloj) && !t.paused(tmrreloj)) {
        t.pause(tmrreloj);
        relojDeAyuda_ = tmrreloj;
    }
    cronometroDeAyuda_ = juego.corriendo();
    juego.parar(motor_.now());
}

void RelojesPartida::soltarAyuda() {
    if (enPausa_) {
        // pausar fills at most three of the four slots, which leaves one for the overlay's clock.
        if (relojDeAyuda_ && nretenidos_ < int(retenidos_.size())) retenidos_[std::size_t(nretenidos_++)] = relojDeAyuda_;
        cronometroRetenido_ = cronometroRetenido_ || cronometroDeAyuda_;
    } else {
        if (relojDeAyuda_) motor_.timers().resume(relojDeAyuda_);
        if (cronometroDeAyuda_) juego.seguir(motor_.now());
    }
    relojDeAyuda_ = 0;
    cronometroDeAyuda_ = false;
}

void RelojesPartida::parar() {
    eng::Timers& t = motor_.timers();
    // Pointers, so that the loop zeroes the members themselves and not copies.
    for (eng::TimerHandle* h : {&tmrinicio, &tmrreloj, &tmrayuda5, &tmrayuda, &tmrlevelCompleted, &tmrbonus,
                                &tmrnextlevel, &tmrgameover, &tmrbrilloceldas, &tmrtarjeta, &tmrcronometro}) {
        t.cancel(*h);
        *h = 0;
    }
    juego.reiniciar();
    nretenidos_ = 0;
    cronometroRetenido_ = false;
    // Left true, it would make the next run's pausar return without holding anything.
    enPausa_ = false;
    relojDeAyuda_ = 0;
    cronometroDeAyuda_ = false;
}

}  // namespace zelmor
