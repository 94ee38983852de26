#pragma once
// The modeless dialog 10334 "Specifiche controlli": one form control of the page (`controllo` in
// `controlli_pagina`) with its type, text, rectangle and action (window type and link rectangle);
// a "lista" control also carries entries, each a text with its own action ("text--action"),
// edited in a hidden list that appears once the author touches the type box. While the dialog is
// open the editing sub-mode is "controlli": presses on the page fill the link rectangle.
#include <string>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgControlli = 10334;

// The six control types in the order of the type box.
const std::vector<std::string>& tipi_di_controllo();

// Opens the dialog over the page window for a control of type `type` with `text`, the stored
// `action` and the list entries `items`, on the rectangle `rettangolo_per_voduru`. False,
// opening nothing, for a type that is none of the six or without that rectangle.
bool dlg_specifiche_controlli_Create(Window page, const std::string& type, const std::string& text,
                                     const std::string& action, const std::vector<std::string>& items);
bool dlg_specifiche_controlli_eh(Window dialog, const platform::Event& e);

}  // namespace dialogs
