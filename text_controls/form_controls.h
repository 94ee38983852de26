#pragma once
// Form controls of a page (`controlli_pagina`): push buttons, check boxes and radio buttons that
// run an action when pressed, edit fields that check a typed answer, and list boxes whose rows
// each lead somewhere. They are native controls standing on the page window; they outlive
// repaints, so they are made once per page (while `prima_volta_per_controlli` holds "vero") and
// destroyed by the page teardown through their `finestra_controllo` records. Each control has a
// `miei_controlli` record (page window, kind, text, action, rectangle, items) that the reader's
// handling of its events reads, and a "controllo" entry in the registry of drawn objects, through
// which the author selects, moves and opens it.
#include <optional>
#include <string>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace text_controls {

using platform::Window;

// Creates the page's controls on the page window, numbering them from `first`. A control that
// cannot be made (an unknown kind, a list item without a hyphen, an edit field in a marking
// mode) is left out and the others are made; the pass then ends the first-time switch, so a
// repaint never makes a control twice. The records of controls this window had before (and of
// windows that are gone) are forgotten first: the reader's handling only ever sees the current
// page's controls. False when the list is not empty and the switch does not hold "vero", and on
// a picture window (the off-screen build of a page transition), which gets no controls: the
// build on the real page window that follows makes them.
bool disegna_i_controlli(Window w, const std::vector<pagedb::Controllo>& controls, int first);

// Creates one control with control id `n`; false when it cannot.
bool esegui_disegno_controlli(Window w, const pagedb::Controllo& control, int n);

// The native control kind of a control kind: "bottone" a default push button, "edit" an edit
// field, "quadrato" a check box, "rotondo" a radio button, "lista" a list box; nothing for any
// other text (compared exactly).
std::optional<int> ottieni_tipo(const std::string& kind);

// The caption of a control: its text before the first ";", or the whole text without one.
std::string ottieni_testo(const std::string& text);

// The rows of a list: each item's text before its first hyphen; nothing when an item has none.
std::optional<std::vector<std::string>> costuisci_lista_list(const std::vector<std::string>& items);

// The first item whose text before its first hyphen is `key`, from that hyphen on; nothing when
// the search reaches the end of the list or an item without a hyphen first.
std::optional<std::string> costuisci_lista_list1(const std::vector<std::string>& items, const std::string& key);

// The front handler of every control. Author mode: presses (noting `premuto_per_trascina`),
// releases, moves and double clicks go to the page window, which selects and moves the control.
// Reader mode, each by the control's own record: a press on a button, check box or radio button
// runs its action; Enter in an edit field checks the typed answer (folded to lower case, compared
// whole) and runs the part of the action before the first "=" for a right answer, the part after
// it for a wrong one, then writes "Risposta giusta : " and the expected answer below the field;
// a double click on a list row runs the row's action. True when it handled the event.
bool eh_control(Window control, const platform::Event& e);

// Puts the builder into the services table.
void install_form_controls();

}  // namespace text_controls
