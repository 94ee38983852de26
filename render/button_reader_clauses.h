#pragma once
// The reader-mode clauses of the page window for picture buttons: a left press on a button runs
// its Down set (look, cursor, sound, pop-up text, action), a left release its Up set (look, the
// arrow, sound, pop-up text, action), the pointer coming onto a button its Move in set (look,
// action, cursor, sound, pop-up text) after the page area under the button has been saved, and
// the pointer leaving it the Move out set after the pop-up text has been taken down, the saved
// area then painted back. A state's calls form one chain: a look or an action that fails ends it,
// and the next button under the pointer is tried.
//
// Buttons are the registry entries of kind "pulsanti" of the window's own page (third string the
// window's title) with 24 strings, newest first. Press and release test the rectangle alone; the
// pointer comes onto and leaves an irregular button by the colour of its picture too. Rectangles
// hold all four of their edges. One button at a time counts as entered, in the state facts
// `prima_volta_di_pulsante` ("falso" while one is), `struttura_unica_1` (its entry) and
// `pittura_per_update` (the area under it).
#include <optional>
#include <string>
#include <vector>

#include "pagedb/term.h"
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace render {

using platform::Window;

// First string of each state's five in a button entry's 24 strings; the five follow in the order
// look, action, cursor, sound, pop-up text.
enum StatoPulsante : int { kGiu = 4, kSu = 9, kDentro = 14, kFuori = 19 };
enum ParteStato : int { kGrafica = 0, kAzione = 1, kCursore = 2, kSuono = 3, kTesto = 4 };

// A button entry of the registry.
struct PulsanteRegistrato {
    pagedb::Term fact;
    std::string picture;
    platform::Rct rect;
    std::vector<std::string> strings;

    const std::string& parte(StatoPulsante stato, ParteStato parte) const { return strings[static_cast<std::size_t>(static_cast<int>(stato) + static_cast<int>(parte))]; }
};

// The entry when `fact` is a button of the page shown in `w`.
std::optional<PulsanteRegistrato> pulsante_della_pagina(const pagedb::Term& fact, Window w);
// Every button of the page shown in `w` whose rectangle holds `p`, newest first.
std::vector<PulsanteRegistrato> pulsanti_sotto(Window w, platform::Pnt p);
// Edges included.
bool dentro(const platform::Rct& r, platform::Pnt p);

// Group 31 (left press), group 32 (left release) and group 34 (pointer moves).
bool premuto_il_pulsante(Window w, const platform::Event& e);
bool rilasciato_il_pulsante(Window w, const platform::Event& e);
bool entrato_nel_pulsante(Window w, const platform::Event& e);
bool uscito_dal_pulsante_irregolare(Window w, const platform::Event& e);
bool uscito_dal_pulsante(Window w, const platform::Event& e);

// Adds the clauses to the page window's groups 31, 32 and 34, once per program.
void install_button_reader_clauses();

}  // namespace render
