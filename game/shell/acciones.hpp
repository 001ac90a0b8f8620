// The operations the screens ask of the game as a whole: moving between screens, the scenery's
// moods, the adverts' moments, the saves. `Juego` answers them; a screen sees only this list.
#pragma once
#include <string>

namespace zelmor {

class Acciones {
public:
    // Screens.
    virtual void mostrarmenu() = 0;
    virtual void hacerpausa() = 0;
    // The scenery and its sounds.
    virtual void escuhargaviotas(int f) = 0;
    virtual void transicionconnubes(float opacidad, int duracion) = 0;
    virtual void mostrarIglesias() = 0;
    virtual void ocultarIglesias(int d) = 0;
    // Adverts.
    virtual void ocultarbanner2() = 0;
    virtual void showfullscreenAD(const std::string& lugar) = 0;
    // The player's horseshoes; the saved players.
    virtual bool hayVidas() const = 0;
    virtual void saveJugadores() = 0;
    // The glass chime of a button and the guard against a second tap on it.
    virtual void sonidoCristal() = 0;
    virtual void botonpulsado() = 0;

protected:
    ~Acciones() = default;
};

}  // namespace zelmor
