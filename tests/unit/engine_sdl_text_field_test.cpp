// The desktop text field: editing by whole UTF-8 characters, the byte limit, the caret after a
// handler cleaned the text, and the keyboard and input-method events as SDL delivers them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <stdlib.h>

#include "engine/engine.hpp"
#include "engine/fonts.hpp"
#include "engine/sdl/desktop.hpp"
#include "engine/sdl/line_edit.hpp"
#include "engine/sdl/text_field.hpp"

namespace {

using namespace eng;

// The caret is a byte offset, yet each step crosses a whole character: backspace goes from 10 to
// 6, left from 6 to 3 over 日, and later from 3 to 1 over é. The returned bool is false at either
// end, where nothing is left to cross or erase.
TEST(LineEdit, KeysMoveAndEraseWholeCharacters) {
    LineEdit e;
    e.insert("aé日😀");  // 1, 2, 3 and 4 bytes
    EXPECT_EQ(e.caret(), 10u);
    EXPECT_TRUE(e.backspace());
    EXPECT_EQ(e.text(), "aé日");
    EXPECT_TRUE(e.left());
    EXPECT_EQ(e.caret(), 3u);
    EXPECT_TRUE(e.eraseForward());
    EXPECT_EQ(e.text(), "aé");
    EXPECT_FALSE(e.eraseForward());
    EXPECT_TRUE(e.left());
    EXPECT_EQ(e.caret(), 1u);
    e.insert("ß");
    EXPECT_EQ(e.text(), "aßé");
    EXPECT_TRUE(e.home());
    EXPECT_FALSE(e.backspace());
    EXPECT_TRUE(e.right());
    EXPECT_EQ(e.caret(), 1u);
    EXPECT_TRUE(e.end());
    EXPECT_EQ(e.caret(), e.text().size());
    EXPECT_FALSE(e.right());
}

TEST(LineEdit, TheLimitTakesWholeCharactersOnly) {
    struct Caso {
        const char* antes;
        const char* tecleado;
        const char* despues;
    };
    // With a limit of 12 the third row starts at 9 bytes: 日 makes 12, 本 would make 15. In the last
    // row the literal is split because \xFFb would be read as one long hex escape.
    const Caso casos[] = {
        {"abcdefghijk", "é", "abcdefghijk"},     // 13 bytes: refused, not split
        {"abcdefghijk", "x", "abcdefghijkx"},
        {"abcdefghi", "日本", "abcdefghi日"},     // the first fits, the second not
        {"", "a\xFF" "b\xC3", "ab"},             // bytes that are not UTF-8 stay out
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecleado);
        LineEdit e;
        e.maxBytes = 12;
        e.setText(c.antes);
        e.insert(c.tecleado);
        EXPECT_EQ(e.text(), c.despues);
        EXPECT_EQ(e.caret(), e.text().size());
    }
}

// With the caret at 3 in "ab|cdef", the cleaned text puts it at 2, in front of the same tail. When
// the end is cut the tail no longer matches, and the caret stays at 3, after "abx".
TEST(LineEdit, TheCaretSurvivesAHandlerThatCleansOrCuts) {
    LineEdit e;
    e.setText("abcdef");
    e.home();
    e.right();
    e.right();
    e.insert("|");  // "ab|cdef", the caret after the "|"
    e.setText("abcdef");
    EXPECT_EQ(e.caret(), 2u);  // still before "cdef"
    e.setText("abcdefghijkl");
    e.insert("x");  // "abxcdefghijkl" is 13 bytes: a handler cuts the end
    e.setText("abxcdefghijk");
    EXPECT_EQ(e.caret(), 3u);
}

TEST(LineEdit, TheCompositionCaretCountsCharacters) {
    LineEdit e;
    e.compose("にほん", 2);
    EXPECT_EQ(e.compositionCaret(), 6u);
    EXPECT_TRUE(e.composing());
    EXPECT_EQ(e.text(), "");
    // 9 is a character position past the three there are, so the caret stops at the end, which is
    // also 9 because each kana takes three bytes.
    e.compose("にほん", 9);
    EXPECT_EQ(e.compositionCaret(), 9u);
    e.endComposition();
    EXPECT_FALSE(e.composing());
}

SDL_Event tecla(SDL_Keycode k, Uint16 mod = KMOD_NONE, bool repeticion = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    e.key.repeat = repeticion;
    return e;
}

SDL_Event texto(const char* t) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, t, sizeof e.text.text);
    return e;
}

SDL_Event composicion(const char* t, int inicio) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    SDL_strlcpy(e.edit.text, t, sizeof e.edit.text);
    e.edit.start = inicio;
    return e;
}

struct Campo : ::testing::Test {
    std::shared_ptr<SdlTextField::List> lista = std::make_shared<SdlTextField::List>();
    SdlTextField campo{lista};
    std::vector<std::string> ediciones, enviados;
    Campo() {
        campo.onEditing = [this](const std::string& t) { ediciones.push_back(t); };
        campo.onSubmitted = [this](const std::string& t) { enviados.push_back(t); };
        campo.focus(true);
    }
};

TEST_F(Campo, TypingAndKeysEditAndTellTheGame) {
    EXPECT_TRUE(campo.handle(texto("Ro")));
    EXPECT_TRUE(campo.handle(texto("ó")));
    EXPECT_TRUE(campo.handle(tecla(SDLK_BACKSPACE)));
    EXPECT_TRUE(campo.handle(texto("ok")));
    EXPECT_EQ(campo.text(), "Rook");
    // One call for each event that changed the text, carrying the whole text and not the piece
    // typed; the backspace takes both bytes of "ó".
    EXPECT_EQ(ediciones, (std::vector<std::string>{"Ro", "Roó", "Ro", "Rook"}));
    EXPECT_TRUE(campo.handle(tecla(SDLK_HOME)));
    EXPECT_TRUE(campo.handle(tecla(SDLK_DELETE)));
    EXPECT_EQ(campo.text(), "ook");
    EXPECT_TRUE(campo.handle(tecla(SDLK_RETURN)));
    EXPECT_TRUE(campo.handle(tecla(SDLK_RETURN, KMOD_NONE, true)));  // a held key submits once
    EXPECT_EQ(enviados, std::vector<std::string>{"ook"});
    // keys that are not the field's go on to the window
    EXPECT_FALSE(campo.handle(tecla(SDLK_q, KMOD_LCTRL)));
    EXPECT_FALSE(campo.handle(tecla(SDLK_F11)));
    // A letter's key press is not taken: the letter itself comes in a separate SDL_TEXTINPUT
    // event, so handling the key too would type it twice.
    EXPECT_FALSE(campo.handle(tecla(SDLK_a)));
}

TEST_F(Campo, AHandlerThatCleansLeavesTheCaretInPlace) {
    // This handler calls setText from inside the edit it is told of. Typing "|" at 2 makes
    // "ab|cd", caret at 3; cleaning puts it back at 2, so "x" lands before "c". A caret sent to
    // the end would give "abcdx".
    campo.onEditing = [this](const std::string& t) {
        std::string limpio;
        for (char c : t)
            if (c != '|') limpio += c;
        if (limpio != t) campo.setText(limpio);
    };
    campo.handle(texto("abcd"));
    campo.handle(tecla(SDLK_LEFT));
    campo.handle(tecla(SDLK_LEFT));
    campo.handle(texto("|"));
    campo.handle(texto("x"));
    EXPECT_EQ(campo.text(), "abxcd");
}

TEST_F(Campo, TheCompositionShowsUntilItIsCommitted) {
    campo.handle(texto("a"));
    EXPECT_TRUE(campo.handle(composicion("にほ", 2)));
    EXPECT_EQ(campo.text(), "a");
    EXPECT_EQ(campo.editing().composition(), "にほ");
    // the input method's own keys do nothing to the text while it composes
    EXPECT_TRUE(campo.handle(tecla(SDLK_BACKSPACE)));
    EXPECT_TRUE(campo.handle(tecla(SDLK_RETURN)));
    EXPECT_EQ(campo.text(), "a");
    EXPECT_TRUE(enviados.empty());

    EstimatedFonts fuentes;
    campo.width = 200;
    campo.height = 30;
    campo.fontSize = 20;
    Node& vista = campo.look(fuentes, 0);
    // The children are picked by position, so a new order in look breaks these lines. The second
    // look must update the same nodes, since subrayado is read again after it.
    const Node& etiqueta = *vista.children()[1];
    const Node& subrayado = *vista.children()[2];
    EXPECT_EQ(etiqueta.text, "aにほ");
    EXPECT_TRUE(subrayado.visible);
    // EstimatedFonts counts half the font size for a character, so the line under "にほ" is one font
    // size wide; the committed "a" is not underlined.
    EXPECT_FLOAT_EQ(subrayado.width, 2 * 0.5f * etiqueta.fontSize);

    EXPECT_TRUE(campo.handle(texto("日本")));
    EXPECT_EQ(campo.text(), "a日本");
    EXPECT_FALSE(campo.editing().composing());
    campo.look(fuentes, 0);
    EXPECT_FALSE(subrayado.visible);
}

TEST_F(Campo, EscapeGivesBackTheTextItHadWhenFocused) {
    // The fixture focused the field while it was empty; focusing again after setText makes "Rook"
    // the text that Escape restores.
    campo.focus(false);
    campo.setText("Rook");
    campo.focus(true);
    campo.handle(tecla(SDLK_BACKSPACE));
    campo.handle(texto("m"));
    ediciones.clear();
    EXPECT_TRUE(campo.handle(tecla(SDLK_ESCAPE)));
    EXPECT_EQ(campo.text(), "Rook");
    EXPECT_FALSE(campo.focused());
    EXPECT_EQ(ediciones, std::vector<std::string>{"Rook"});
}

TEST_F(Campo, APasteIsOneLine) {
    // "\r\n" gives one space, not two; the tab and the last "\n" give one each, and the space at
    // the end is kept.
    campo.paste("Ro\r\nok\tX\n");
    EXPECT_EQ(campo.text(), "Ro ok X ");
}

TEST_F(Campo, OneFieldHasTheKeyboardAtATime) {
    SdlTextField otro{lista};
    otro.focus(true);
    EXPECT_TRUE(otro.focused());
    EXPECT_FALSE(campo.focused());
    EXPECT_EQ(lista->live.size(), 2u);
}

// Through the window's loop: a click gives the field the keyboard, typing goes into it, and
// Escape is the field's while it has the keyboard and the game's afterwards.
TEST(CampoEnLaVentana, TheFocusedFieldHasTheKeysFirst) {
    // Set before Desktop is built, since SDL reads them when it starts video and audio; the 0
    // keeps a driver the environment already names.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Desktop desktop;
    Engine engine(desktop.platform(), desktop.audio(), desktop.fonts(), Assets(), desktop.viewport());
    const Viewport vp = desktop.viewport();
    std::unique_ptr<TextField> campo = desktop.platform().newTextField();
    campo->x = 160;
    campo->y = 100;
    campo->width = 200;
    campo->height = 30;
    std::vector<Key> teclas;
    engine.onKey = [&](Key k) { teclas.push_back(k); };
    std::string tecleado;
    int frames = 0;
    // Each call of the timer is one step, spread out so that the loop can deliver one step's
    // events before a later step looks at the result.
    engine.timers().every(1, [&] {
        SDL_Event e{};
        switch (++frames) {
        case 2:
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = int(vp.offsetX + 160 * vp.scale);
            e.button.y = int(vp.offsetY + 100 * vp.scale);
            SDL_PushEvent(&e);
            break;
        case 3:
            e = texto("Ro");
            SDL_PushEvent(&e);
            break;
        case 4:
            // Read before the Escape, which puts back the empty text the field had when clicked.
            tecleado = campo->text();
            e = tecla(SDLK_ESCAPE);
            SDL_PushEvent(&e);
            break;
        case 5:
            e = tecla(SDLK_ESCAPE);
            SDL_PushEvent(&e);
            e = texto("x");  // nobody has the keyboard: lost
            SDL_PushEvent(&e);
            break;
        case 7: desktop.quit(); break;
        }
    });
    desktop.run(engine);
    EXPECT_EQ(tecleado, "Ro");
    EXPECT_EQ(campo->text(), "");
    EXPECT_FALSE(campo->focused());
    // Two Escapes were pushed and one arrives: the first was used up by the focused field to give
    // up the keyboard.
    EXPECT_EQ(teclas, std::vector<Key>{Key::Escape});
}

}  // namespace
