// Player names as the edit screen confirms them: spaces trimmed, the first letter upper-case
// and the rest lower-case, in any script that has letter case, without ever splitting the bytes
// of a character.
#pragma once
#include <string>
#include <string_view>

namespace zelmor {

// The text in lower case with its first character in upper case: "kNIGHT" gives "Knight",
// "ΆΡΗΣ" gives "Άρης", "жУК" gives "Жук". Latin (with its accented letters), Greek, Cyrillic
// and Armenian are cased; scripts without case (Japanese, Arabic...) and bytes that are not
// UTF-8 pass through untouched.
std::string InicialconMayuscula(std::string_view texto);

// The text without the blanks at its ends (also the no-break and the ideographic space that
// some keyboards type).
std::string_view recortarEspacios(std::string_view texto);

// What the field's text becomes when the edit screen is confirmed: cleaned for the saved file
// and cut to 12 bytes between characters, trimmed, then cased. Only blanks gives "".
std::string nombreConfirmado(std::string_view texto);

}  // namespace zelmor
