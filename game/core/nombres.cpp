// Letter case and trimming of typed names, character by character over UTF-8.
#include "game/core/nombres.hpp"

#include "game/core/datos.hpp"

namespace zelmor {

namespace {

// A run of capitals whose small letters lie `delta` code points further on. `paso` 2 is the
// Latin and Cyrillic habit of alternating pairs (capital, small, capital, small...).
struct Tramo {
    char32_t desde, hasta;
    int delta;
    int paso;
};

// Only simple one-to-one pairs, each keeping the number of bytes (ÿ and Ÿ included), so that
// casing never makes a name longer than what was typed.
constexpr Tramo kTramos[] = {
    // Latin
    {U'A', U'Z', 32, 1},
    {0x00C0, 0x00D6, 32, 1},
    {0x00D8, 0x00DE, 32, 1},
    {0x0100, 0x012E, 1, 2},
    {0x0132, 0x0136, 1, 2},
    {0x0139, 0x0147, 1, 2},
    {0x014A, 0x0176, 1, 2},
    {0x0178, 0x0178, -121, 1},  // Ÿ, whose small letter is ÿ
    {0x0179, 0x017D, 1, 2},
    {0x0218, 0x021A, 1, 2},     // Romanian ș and ț
    {0x1E00, 0x1E94, 1, 2},     // Vietnamese and other letters with two marks
    {0x1EA0, 0x1EFE, 1, 2},
    // Greek, with the accented capitals
    {0x0386, 0x0386, 38, 1},
    {0x0388, 0x038A, 37, 1},
    {0x038C, 0x038C, 64, 1},
    {0x038E, 0x038F, 63, 1},
    {0x0391, 0x03A1, 32, 1},
    {0x03A3, 0x03AB, 32, 1},
    // Cyrillic
    {0x0400, 0x040F, 80, 1},
    {0x0410, 0x042F, 32, 1},
    {0x0460, 0x0480, 1, 2},
    {0x048A, 0x04BE, 1, 2},
    {0x04C0, 0x04C0, 15, 1},
    {0x04C1, 0x04CD, 1, 2},
    {0x04D0, 0x052E, 1, 2},
    // Armenian
    {0x0531, 0x0556, 48, 1},
};

constexpr char32_t kSigma = 0x03A3, kSigmaFinal = 0x03C2;

bool en(const Tramo& t, char32_t c) {
    return c >= t.desde && c <= t.hasta && (c - t.desde) % char32_t(t.paso) == 0;
}

char32_t minuscula(char32_t c) {
    for (const Tramo& t : kTramos)
        if (en(t, c)) return char32_t(int(c) + t.delta);
    return c;
}

char32_t mayuscula(char32_t c) {
    if (c == kSigmaFinal) return kSigma;
    if (c == 0x0131) return U'I';  // dotless ı
    for (const Tramo& t : kTramos)
        if (en(t, char32_t(int(c) - t.delta))) return char32_t(int(c) - t.delta);
    return c;
}

bool tieneCaso(char32_t c) { return c == kSigmaFinal || minuscula(c) != c || mayuscula(c) != c; }

// The character at `i`: its code point and length, or length 0 for a byte that does not begin
// a well-formed UTF-8 sequence.
std::size_t leer(std::string_view s, std::size_t i, char32_t& cp) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t largo;
    if (c < 0x80) largo = 1, cp = c;
    else if (c >= 0xC2 && c <= 0xDF) largo = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) largo = 3, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) largo = 4, cp = c & 0x07;
    else return 0;
    if (i + largo > s.size()) return 0;
    for (std::size_t k = 1; k < largo; ++k) {
        const unsigned char b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if ((largo == 3 && cp < 0x800) || (largo == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return largo;
}

void escribir(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// The blank at the start (or, with `alfinal`, at the end) of `s`: its length in bytes, or 0.
std::size_t blanco(std::string_view s, bool alfinal) {
    static constexpr std::string_view kBlancos[] = {
        " ", "\t", "\xC2\xA0" /* no-break */, "\xE3\x80\x80" /* ideographic */,
        "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
        "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xAF",
        "\xE2\x81\x9F", "\xE1\x9A\x80",
    };
    for (std::string_view b : kBlancos)
        if (alfinal ? s.ends_with(b) : s.starts_with(b)) return b.size();
    return 0;
}

}  // namespace

std::string InicialconMayuscula(std::string_view texto) {
    std::string out;
    out.reserve(texto.size());
    bool primero = true;
    bool trasletra = false;  // the character before was a cased letter
    for (std::size_t i = 0; i < texto.size();) {
        char32_t cp = 0;
        const std::size_t largo = leer(texto, i, cp);
        if (largo == 0) {  // not ours to mend: the byte goes through as it came
            out += texto[i++];
            primero = trasletra = false;
            continue;
        }
        char32_t nuevo;
        if (primero) {
            nuevo = mayuscula(cp);
        } else {
            nuevo = minuscula(cp);
            if (cp == kSigma && trasletra) {
                // a sigma that ends a word is written ς
                char32_t siguiente = 0;
                const bool hay = i + largo < texto.size() && leer(texto, i + largo, siguiente) > 0;
                if (!hay || !tieneCaso(siguiente)) nuevo = kSigmaFinal;
            }
        }
        escribir(out, nuevo);
        trasletra = tieneCaso(cp);
        primero = false;
        i += largo;
    }
    return out;
}

std::string_view recortarEspacios(std::string_view texto) {
    for (std::size_t n; (n = blanco(texto, false)) > 0;) texto.remove_prefix(n);
    for (std::size_t n; (n = blanco(texto, true)) > 0;) texto.remove_suffix(n);
    return texto;
}

std::string nombreConfirmado(std::string_view texto) {
    const std::string limpio = limpiarNombre(texto);
    return limpiarNombre(InicialconMayuscula(recortarEspacios(limpio)));
}

}  // namespace zelmor
