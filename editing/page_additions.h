#pragma once
// What the Buttons menu puts on the page without a dialog: ready-made picture buttons (one, or
// a panel of three), the exit area over the whole window (10680) and the placeholder picture
// "spuria.jpg" (10688). Each is one edit: the new records go in front of their kind's list, the
// page is saved with one undo snapshot and repainted whole. A save that fails puts the list back
// as it was, so the page in memory stays the page on disk; the failed save is reported by the save
// itself, not as missing pictures.
#include <string>

#include "pagedb/page_objects.h"
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace editing {

using platform::Rct;
using platform::Window;

// The record of a ready-made button: `picture` shown, `move_in` painted when the pointer enters,
// `action` run on release, the hand cursor except when leaving, no sound and no text.
pagedb::Pulsante pulsante_pronto(const std::string& picture, const std::string& move_in, const std::string& action,
                                 const Rct& r);

// Adds the ready-made button to the page of `w` and saves the page. False when the save fails
// (the page's buttons are then as they were).
bool eleonora(Window w, const std::string& picture, const std::string& move_in, const std::string& action,
              const Rct& r);

// The note shown when the button pictures are missing.
void messaggio_1();

// The page window's Buttons-menu clauses: the fourteen ready-made button commands, 10680 and
// 10688.
bool pulsanti_pronti(Window w, const platform::Event& e);
bool elimina_finestra(Window w, const platform::Event& e);
bool inserisci_immagine(Window w, const platform::Event& e);

}  // namespace editing
