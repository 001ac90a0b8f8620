// The share window `objshare`: an envelope holding the picture of the record (the captures of
// its moment and of the record screen), with buttons for the two social networks and for mail.
// The picture is first written whole, on its postcard, as "zelmor.jpg" in the data folder.
#pragma once
#include <memory>
#include <string>

#include "game/shell/contexto.hpp"

namespace eng {
class Node;
}

namespace zelmor {

class Compartir;
class Boton;

class VentanaShare {
public:
    // `share.new(tipo)`: built hidden in the popup layer; the picture is saved at once.
    VentanaShare(const Contexto& c, Compartir& dueno, int tipo);
    ~VentanaShare();
    VentanaShare(const VentanaShare&) = delete;
    VentanaShare& operator=(const VentanaShare&) = delete;

    eng::Node* capa = nullptr;
    eng::Node* grupo = nullptr;   // the picture
    eng::Node* cerrar = nullptr;
    std::unique_ptr<Boton> botonfacebook, botontwitter, botonemail;
    bool fotoguardada = false;    // "zelmor.jpg" holds this record's picture
    std::string asunto, cuerpo, url;

    void mostrar();  // fades in over the dark veil
    void ocultar();  // the close: hidden, the ranking brought to the player's slot

private:
    void facebook();
    void twitter();
    void email();
    void pagina(const std::string& red, const std::string& direccion, const std::string& mensaje);
    bool sinFoto();  // the picture could not be written: said, and nothing is opened
    Contexto c_;
    Compartir& dueno_;
    const int tipo_;
};

// The share message's subject and body, as sent: a best score or the best time.
struct MensajeCompartir {
    std::string asunto, cuerpo;
};
class Textos;
MensajeCompartir mensajeCompartir(const Textos& textos, bool tiempo, long long bestscore, double besttime);

}  // namespace zelmor
