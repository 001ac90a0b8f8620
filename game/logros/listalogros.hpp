// The achievements list: a scroll list of twelve rows 100 apart, each with its hidden-trophy
// picture, its trophy and seal, its name and its description; held ones show their trophy,
// new ones light up one after another with sound and sparkles.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/core/logros.hpp"
#include "game/shell/contexto.hpp"
#include "game/ui/sparkle.hpp"  // whole: a row's sparkles are destroyed wherever a row is

namespace zelmor {

class ListaLogros {
public:
    static constexpr float kPasoFila = 100;
    static constexpr float kAlto = 380, kArriba = 92;

    struct Fila {
        eng::Node* capa = nullptr;
        eng::Node* oculto = nullptr;  // "logrooculto.png"
        eng::Node* trofeo = nullptr;  // the trophy with its seal
        eng::Node* nombre = nullptr;
        eng::Node* descripcion = nullptr;
        std::vector<std::unique_ptr<Sparkle>> brillos;  // two for 1..3, the seal's for 10..12
    };

    // `new()`: the list inside `padre`.
    ListaLogros(const Contexto& c, eng::Node& padre);
    ~ListaLogros();
    ListaLogros(const ListaLogros&) = delete;
    ListaLogros& operator=(const ListaLogros&) = delete;

    eng::Node& capa;
    eng::Node* scroll = nullptr;
    std::array<Fila, kLogros + 1> filas{};  // 1-based
    // Told after each increase of the count while lighting (the subtitle shows it).
    std::function<void(int cuenta)> alContar;
    std::string subtitulo;  // what the count made it last

    // Names and descriptions in the language in force.
    void traduceLogros();
    // Shows the held flags; for player 1 signed in and not sent before, sends them too.
    void actualizarLogros(const std::string& logros);
    // Lights the listed achievements 2500 ms apart, counting up from `cuenta`.
    void enciendeLogros(const std::vector<int>& lista, int cuenta);
    void enciendeLogro(int n, bool ultimo);
    // Brings the row n - 2 to the top in `ms`.
    void goLogro(int n, int ms);
    static float offsetLogro(int n);

private:
    void mostrarTrofeo(int n);
    void celebrar();
    Contexto c_;
    eng::Engine& motor_;
};

}  // namespace zelmor
