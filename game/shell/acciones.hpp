// The operations the screens ask of the game as a whole: moving between screens, the run's
// turns, the scenery's moods, the adverts' moments, the saves. `Juego` answers them; a screen sees only this list.
#pragma once
#include <string>

namespace zelmor {

class Acciones {
public:
    // Screens.
    virtual void mostrarmenu() = 0;
    virtual void hacerpausa() = 0;
    virtual void seleccionarJugadores() = 0;
    virtual void mostrarRanking() = 0;
    virtual void mostrarLogros() = 0;
    virtual void crearSettings() = 0;  // the settings screen, into `objsettings`
    virtual bool cargologros() const = 0;  // the achievements window has been built
    virtual void showvidas() = 0;          // the lives window
    virtual void cerrarVidas() = 0;        // the lives window is gone
    // The run: a level starts, the try-again offer's answers, the end of the run.
    virtual void play() = 0;  // a normal run starts
    virtual void empezarpartida() = 0;
    virtual void preparareintentar() = 0;
    virtual void repetirnivel() = 0;
    virtual void terminarpartida() = 0;
    virtual void esperartoquefinal() = 0;  // the run's end waits for a tap
    virtual void quitarRanking() = 0;      // a run starts: the ranking list and the achievements window go
    // The scenery and its sounds.
    virtual void escuhargaviotas(int f) = 0;
    virtual void transicionconnubes(float opacidad, int duracion) = 0;
    virtual void mostrarIglesias() = 0;
    virtual void ocultarIglesias(int d) = 0;
    virtual void segundonivel() = 0;
    virtual void sonidoherrero() = 0;
    // The board's glows.
    virtual void showBrillo() = 0;
    virtual void BrillaTablero(int k) = 0;
    // The version notice, the record's pictures, player 1's best score to the network.
    virtual void actualizarVersion() = 0;
    virtual void tirarfoto(int n) = 0;  // capture n (1..3) of the record
    virtual void subirRecord() = 0;
    // Adverts.
    virtual void ocultarbanner2() = 0;
    virtual void showfullscreenAD(const std::string& lugar) = 0;
    virtual void cargafullscreenAD(const std::string& lugar) = 0;
    // Achievement n (1..12) to the game network, for player 1 signed in.
    virtual void desbloquearLogro(int n) = 0;
    // The language switch: every text and size of the game for `code`.
    virtual void traducir(const std::string& code) = 0;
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
