#pragma once
// The set-up dialog of the page-sequence mode, "Crea Pagine con UP": the author gives the delay
// of each page and the generic name of the run's first page. "&OK" keeps the delay in
// `ritardo_per_up` and saves the page held in memory under that name with a page timer of the
// delay and a hot spot that leads to the next page, both outside the visible page, so that in the
// reader each page of the run turns to the next by itself. The page file shown before keeps its
// content; the page window then shows the new page.
#include <optional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

inline constexpr int kDlgCreaPagine = 10352;
inline constexpr int kCreaPagineRitardo = 10355, kCreaPagineNome = 10354;
inline constexpr const char* kNoteNomePagina = "Il nome della pagina deve finire con \".pag\".";

// `path` with "_1" before its extension: "C:\LEZ\intro.pag" gives "C:\LEZ\intro_1.pag"; a name
// without an extension gets "_1" at its end.
std::string testo_pulito(const std::string& path);

// The delay field's text as a whole number of milliseconds: a decimal number, with or without a
// fractional part, rounded to the nearest whole number, halves away from zero. Nothing for any
// other text and for a delay that is not above 0 or does not fit a long integer.
std::optional<long> ritardo_per_up(const std::string& text);

// Opens the dialog modally over `page`, its name field holding the generic name made from the
// title of the active main page window. False, with no dialog, when no such window is recorded.
bool dlg_crea_pagine_con_up_Create(platform::Window page);

// "&OK": with a valid delay and a page name (ending in ".pag", whatever its case), the page is
// saved under the name and the dialog closes; otherwise, and when the save fails, the dialog stays
// open and nothing has changed (the window keeps its title, the page its timer and hot spots). A
// name without ".pag" is told in a note. "&Cancella" closes it.
bool dlg_crea_pagine_con_up_eh(platform::Window dialog, const platform::Event& e);

}  // namespace dialogs
