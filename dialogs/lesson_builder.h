#pragma once
// The lesson page builder: a run of numbered page files Base_1.pag … Base_N.pag that share one
// layout of the lesson template, each with the navigation buttons of its place in the run, the
// first page with the lesson's sound.
#include <optional>
#include <string>

namespace dialogs {

// The 14 layouts the builder knows, and the two the layout picker offers without a builder.
inline constexpr const char* kLayouts[] = {
    "Immagine e Suono", "Solo    Immagine", "Immagine e Testo", "Testo e Immagine", "Molte   Immagini",
    "Solo    Pulsanti", "Titolo--Pulsanti", "  Solo  Titolo  ", "R.T.F.  Generico", "Esercizio R.T.F.",
    "Timer Invisibile", "Timer e immagini", "Timer   e   loop", "Timer   Visibile"};
inline constexpr const char* kIndicePagine = "Indice e pagine";
inline constexpr const char* kIndiceGenerico = "Indice generico";

// The transition effects of the lesson dialog, in its list's order.
inline constexpr const char* kEffetti[] = {"Lineare", "Rettangolo", "Circolari", "Push",   "Slide",
                                           "Rolls",   "Rotates",    "Zoom",      "Drips",  "Blinds",
                                           "Random",  "Check",      "Blocks",    "Ellisse"};

struct Lezione {
    int count = 0;
    std::string base;    // the pages' path without "_N.pag": the folder as chosen, "\", the name
    std::string title;
    std::string layout;
    std::string colour;  // a whole number in decimal
    std::string sound;   // a sound file, or empty
    std::string delay;   // milliseconds, for the timer layouts
    std::string effect;  // one of kEffetti
};

// "Lineare" → "2000 10 4" …; nothing for a name not in the table.
std::optional<std::string> associa_animazione(const std::string& effect);

// The page file of page `index`: Base + "_" + index + ".pag".
std::string pagina_lezione(const std::string& base, int index);

// The text of page `index` of the lesson: the filled layout section, a line feed and the buttons
// of the page's place, and on page 1 the sound line when the sound file exists. Nothing when the
// layout, a section, the effect, the colour or (for a timer layout) the delay does not serve.
// Raises RunError when the template cannot be read or a section has fewer placeholders than the
// values it is given.
std::optional<std::string> testo_pagina_lezione(const Lezione& lesson, int index);

// Writes the pages from `index` to the lesson's count, each complete before the next; stops at
// the first page that cannot be made. Gives the number of the last page written (index - 1 when
// none). Raises RunError as testo_pagina_lezione does, and when a page file cannot be written.
int crea_le_pagine(int index, const Lezione& lesson);

}  // namespace dialogs
