// Reading the game's globals by their names, for the simulator's `get` and `expect`:
// `vidas`, `partida.score`, `jugadores[3].nombre`, `tablero1.laberinto`, `textos[6]`...
#pragma once
#include <optional>
#include <string>

namespace zelmor {

class Juego;

// The value as text (numbers as the saved file writes them, booleans true/false, a cell table
// joined by commas), or nothing when the name is unknown.
std::optional<std::string> consultar(const Juego& juego, const std::string& nombre);
// The outside services' part of it: `loggedIntoGC`, `anunciovisible`, `retrylibre`...
std::optional<std::string> consultarServicios(const Juego& juego, const std::string& nombre);
// The ranking's and the achievements': `_nfantasmas`, `posicionjugador`, `logrosaactivar`...
std::optional<std::string> consultarRanking(const Juego& juego, const std::string& nombre);

}  // namespace zelmor
