// The table of language-dependent sizes: each row a base and the languages that change it.
#include "game/i18n/tamanos.hpp"

#include <initializer_list>
#include <optional>
#include <string>

#include "game/i18n/idiomas.hpp"

namespace zelmor {

namespace {

// Keeps sizes and offsets by element and language, and looks one up on request. tamano turns the
// code into its canonical form, finds the element's row and returns the value of the first change
// that lists the language, else the row's base. A change replaces the base and is not added to it.
struct Cambio {
    std::initializer_list<const char*> idiomas;
    float valor;
};
struct Fila {
    Elemento elemento;
    float base;
    // An initializer_list owns no elements. These stay valid because they are written inside the
    // initializer of a static table; a row assembled in a function and copied out would point at
    // dead arrays.
    std::initializer_list<Cambio> cambios;
};

// The scripts that need a smaller name: ideographs, Hangul, Greek and Cyrillic.
#define DENSAS "ja", "ko", "zh-Hans", "zh-Hant", "el", "ru"

// Rows are found by their element, so their order is free. Languages must be written in canonical
// form, since they are compared with canonico's result: "zh-CN" in a list would never match,
// "zh-Hans" does. For NivelMarcador, "ru-RU" becomes "ru" and gives 23, while "de" gives the base
// 33.
const Fila kTabla[] = {
    {Elemento::TituloPausa, 40, {{{"el"}, 25}}},
    {Elemento::BotonResume, 0, {{{"ru"}, 10}, {{"el"}, 4}}},
    {Elemento::BotonExit, 0, {{{"el"}, 4}}},
    {Elemento::TituloJugadores, 42, {{{"el", "ja"}, 32}, {{"es", "pt"}, 38}}},
    {Elemento::BotonEdit, 0, {{{"ru", "el"}, 10}}},
    {Elemento::TituloEditarJugador, 42, {{{"ru", "el"}, 25}, {{"ja"}, 32}}},
    {Elemento::BotonDelete, 0, {{{"el"}, 10}}},
    {Elemento::BotonPlay, 0, {{{"el", "zh-Hans"}, 6}}},
    {Elemento::BotonRanking, 0, {{{"el", "es", "pt"}, 3}}},
    {Elemento::BotonTimeAttack, 0, {{{"es", "fr", "it", "pt", "ru", "ja", "ar"}, 5}, {{"el"}, 15}}},
    {Elemento::AnchoBotonesMenu, 180, {{{"el", "ru"}, 200}}},
    {Elemento::TextoGameOver, 44, {{{"ru", "ja"}, 34}}},
    {Elemento::NivelMarcador, 33, {{{"ru", "el"}, 23}, {{"ja"}, 30}, {{"ar"}, 28}}},
    {Elemento::NivelStatus, 20, {{{"ru", "el"}, 17}, {{"ja"}, 18}}},
    {Elemento::NombrePlaca, 26, {{{DENSAS}, 18}}},
    {Elemento::NombreStatus, 22, {{{DENSAS}, 16}}},
    {Elemento::YNombreStatus, 18, {{{DENSAS}, 20}}},
    {Elemento::TituloRanking, 34, {{{"el", "ja"}, 29}}},
    {Elemento::BotonReview, 0, {{{"ru", "el", "ja", "ko"}, 8}}},
    {Elemento::CreditoAjustes, 24, {{{"ru", "el", "ja"}, 19}}},
    {Elemento::AyudaPista, 28, {{{"el"}, 18}, {{"ar"}, 22}}},
    {Elemento::AyudaRegla, 27, {{{"el"}, 22}, {{"es", "fr", "it"}, 25}, {{"pt"}, 24}}},
    {Elemento::PreguntaReintento, 30, {{{"el"}, 23}}},
    {Elemento::BotonReintento, 0, {{{"ru"}, 14}, {{"el"}, 6}}},
    {Elemento::NombresLista, 30, {{{DENSAS}, 18}}},
    {Elemento::TituloVidas, 28, {{{"fr", "it", "ru", "el"}, 25}, {{"ja"}, 23}}},
    {Elemento::MensajeVidas, 25, {{{"fr", "it", "ru", "el"}, 24}, {{"ja"}, 22}}},
    {Elemento::XIlimitadoVidas, 52, {{{"de"}, 40}, {{"pl"}, 30}, {{"el"}, 23}, {{"ru"}, 18}}},
    {Elemento::IlimitadoVidas, 24, {{{"pl"}, 20}, {{"el"}, 17}, {{"ru"}, 15}}},
};
#undef DENSAS

}  // namespace

float tamano(Elemento e, std::string_view idioma) {
    // "zh" and the device codes ("el-GR") are their languages; a code no language accepts has no rule
    const std::optional<std::string> lengua = canonico(idioma);
    for (const Fila& f : kTabla) {
        if (f.elemento != e) continue;
        // "en" has no canonical entry either, so English takes the base by this path.
        if (lengua)
            for (const Cambio& c : f.cambios)
                for (const char* i : c.idiomas)
                    if (*lengua == i) return c.valor;
        return f.base;
    }
    // Each Elemento has a row at present; one added to the enum without a row would end here with
    // 0.
    return 0;
}

}  // namespace zelmor
