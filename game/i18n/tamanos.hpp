// The sizes and places that depend on the language, one row an element: what screens ask for
// when they are built or put into another language.
#pragma once
#include <string_view>

namespace zelmor {

enum class Elemento {
    // text sizes
    TituloPausa, TituloJugadores, TituloEditarJugador, TextoGameOver, NivelMarcador, NivelStatus,
    NombrePlaca, NombreStatus, TituloRanking, CreditoAjustes, AyudaPista, AyudaRegla, PreguntaReintento,
    NombresLista, TituloVidas, MensajeVidas, IlimitadoVidas,
    // how much smaller than its own size a button's label is drawn (0: its own size)
    BotonResume, BotonExit, BotonEdit, BotonDelete, BotonPlay, BotonRanking, BotonTimeAttack, BotonReview,
    BotonReintento,
    // widths and places
    AnchoBotonesMenu,  // the menu's buttons, set once at start-up
    YNombreStatus,     // the status bar's name and class, below the top
    XIlimitadoVidas,   // the lives window's "Unlimited", left of the centre
};

// The element's value in a language (a device code such as "el-GR" counts as its language; a
// language with no rule of its own gets the base).
float tamano(Elemento e, std::string_view idioma);

}  // namespace zelmor
