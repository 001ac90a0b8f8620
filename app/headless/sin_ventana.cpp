// Assembling a windowless launch.
#include "app/headless/sin_ventana.hpp"

#include "game/board/tablero.hpp"

namespace zelmor {

// Builds the platform, then the engine over it, then the game over the engine, in the order of the
// members, and sends the start event last, once all three exist.
JuegoSinVentana::JuegoSinVentana(const Lanzamiento& l, eng::Audio& audio, eng::Fonts& letras, eng::Assets dibujos)
    : plataforma(l.dispositivo, l.documentos, l.reloj),
      motor(plataforma, audio, letras, std::move(dibujos),
            eng::Viewport::fit(l.dispositivo.pixelWidth, l.dispositivo.pixelHeight), l.servicios),
      juego(motor, l.banderas, l.semilla) {
    if (l.arrancar) motor.systemEvent(eng::SystemEvent::ApplicationStart);
}

JuegoSinVentana::~JuegoSinVentana() { juego.tablero1.reset(); }

}  // namespace zelmor
