// Reading the command line of `zelmor`; the same texts are in the man page, zelmor.6.
#include "app/zelmor/opciones.hpp"

#include <charconv>
#include <sstream>

#include "game/core/edicion.hpp"

namespace zelmor {

namespace {
// Smaller than this the board's squares cannot be told apart; larger no screen is.
constexpr int kMinAncho = 160, kMinAlto = 240, kMaxLado = 16384;
}  // namespace

// The text is a string literal, so the pointer stays good for the whole run. The option names in
// it are kept in step with leerOpciones by hand.
const char* textoUso() {
    return "Usage: zelmor [OPTION]...\n"
           "A puzzle game about a chess knight: jump onto every square of the board\n"
           "before the clock runs out.\n"
           "\n"
           "  -f, --fullscreen   start in full screen\n"
           "  -w, --window WxH   open a window of W by H points (for example 480x720)\n"
           "      --data DIR     read the pictures and sounds from DIR\n"
           "  -h, --help         show this help and exit\n"
           "      --version      show the version and exit\n"
           "\n"
           "Keys: arrows or WASD move the cursor over the board, Enter or Space jumps;\n"
           "Tab and Shift+Tab move between buttons, Enter presses; Esc pauses or goes back;\n"
           "F11 toggles full screen; Ctrl+Q quits. A game controller plays too.\n"
           "\n"
           "The pictures and sounds are looked for in --data, $ZELMOR_DATA_DIR, beside the\n"
           "program, in ../share/zelmor beside it, then where the game was installed.\n"
           "See zelmor(6).\n";
}

// Splits the text at white space and reads each word as KEY=VALUE; a later word overrides an
// earlier one. Empty text runs no loop and returns true with the flags as they came. Words before
// a bad one have already changed `flags`, so a caller that gets false must not go on with them.
bool leerEdicion(const std::string& texto, BuildFlags& flags, std::string& error) {
    std::istringstream palabras(texto);
    for (std::string w; palabras >> w;) {
        const auto igual = w.find('=');
        // Without '=' the key is the whole word and the value is empty, which matches neither
        // branch below and ends as an error.
        const std::string k = w.substr(0, igual), v = igual == std::string::npos ? "" : w.substr(igual + 1);
        if (k == "deluxe" && (v == "0" || v == "1")) {
            flags.isdeluxe = v == "1";
        } else if (k == "platform" && (v == "ios" || v == "android" || v == "amazon")) {
            // Amazon counts as Android too: platform=amazon sets both flags, android only the
            // first, ios clears both.
            flags.versionparaandroid = v != "ios";
            flags.versionparaamazon = v == "amazon";
        } else {
            error = "ZELMOR_BUILD: cannot read \"" + w + "\" (deluxe=0|1 platform=ios|android|amazon)";
            return false;
        }
    }
    return true;
}

std::string textoVersion() {
    return std::string("zelmor ") + ZELMOR_VERSION +
           "\n"
           "Copyright (C) 2026 The Zelmor developers\n"
           "License MIT: <https://opensource.org/license/mit>\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

// Splits at the first 'x' and reads each side as a whole number: "480x720" splits at index 3 into
// 480 and 720. "480x720x2" fails because "720x2" is not read to its end. `ancho` and `alto` are
// written only on success.
bool leerTamano(const std::string& s, int& ancho, int& alto) {
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    auto entero = [](const char* b, const char* e, int& v) {
        auto [p, ec] = std::from_chars(b, e, v);
        // from_chars reports overflow in `ec` and stops at the first character that is not a
        // digit, so `p == e` is what refuses trailing text such as "720pt".
        return ec == std::errc{} && p == e && b != e;
    };
    int w = 0, h = 0;
    if (!entero(s.data(), s.data() + x, w) || !entero(s.data() + x + 1, s.data() + s.size(), h)) return false;
    if (w < kMinAncho || h < kMinAlto || w > kMaxLado || h > kMaxLado) return false;
    ancho = w;
    alto = h;
    return true;
}

// Reads left to right and stops at the first error. --help does not end the reading, so a wrong
// option after it still sets `error`, which main looks at first.
Opciones leerOpciones(const std::vector<std::string>& args) {
    Opciones o;
    auto falla = [&o](std::string why) {
        if (o.error.empty()) o.error = std::move(why);
    };
    bool fin = false;  // after "--" nothing is an option; this game takes no other arguments
    for (size_t i = 0; i < args.size() && o.error.empty(); ++i) {
        std::string a = args[i], valor;
        bool conValor = false;
        // Only long options are split at '='. "--window=480x720" becomes "--window" and "480x720",
        // while "-w=480x720" stays whole and ends as an unknown option.
        if (!fin && a.rfind("--", 0) == 0) {
            if (auto eq = a.find('='); eq != std::string::npos) {
                valor = a.substr(eq + 1);
                a = a.substr(0, eq);
                conValor = true;
            }
        }
        auto argumento = [&](const char* nombre, const char* ejemplo) -> bool {
            if (!conValor) {
                if (i + 1 >= args.size()) {
                    falla(std::string("option '") + nombre + "' needs " + ejemplo);
                    return false;
                }
                // Moves the loop's own index, so the value is not read again as an option.
                // Whatever comes next is taken, even if it starts with '-'.
                valor = args[++i];
            }
            return true;
        };
        auto sinValor = [&] {
            if (conValor) falla("option '" + a + "' takes no value");
        };
        if (fin) {
            falla("unexpected argument '" + a + "'");
        } else if (a == "--") {
            fin = true;
        } else if (a == "-h" || a == "--help") {
            sinValor();
            o.ayuda = true;
        } else if (a == "--version") {
            sinValor();
            o.version = true;
        } else if (a == "-f" || a == "--fullscreen") {
            sinValor();
            o.pantallacompleta = true;
        } else if (a == "-w" || a == "--window") {
            // A missing value has already been reported by argumento, and && then skips leerTamano
            // and the second message.
            if (argumento("--window", "a size such as 480x720") && !leerTamano(valor, o.ancho, o.alto))
                falla("'" + valor + "' is not a window size: give W x H points such as 480x720, from 160x240");
        } else if (a == "--data") {
            if (argumento("--data", "a folder")) {
                // Reached by "--data=" or an empty argument; an empty `datos` means the option was
                // not given.
                if (valor.empty()) falla("option '--data' needs a folder");
                o.datos = valor;
            }
        } else if (a == "--bench-startup") {
            o.benchStartup = true;
        } else if (!a.empty() && a[0] == '-') {
            // Quotes args[i] rather than `a`, so the message shows the word as typed, with any
            // "=VALUE" that was cut off.
            falla("unknown option '" + args[i] + "'");
        } else {
            falla("unexpected argument '" + a + "'");
        }
    }
    return o;
}

}  // namespace zelmor
