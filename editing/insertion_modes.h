#pragma once
// The commands that choose the kind of object the next rubber band on the page creates: each
// makes its mode string the only insertion mode `tipo_operazione`, and does nothing else.
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace editing {

// The insertion mode that command `command` chooses; empty for another command.
std::string modo_del_comando(int command);

// The page window's clause for the insertion commands.
bool scegli_inserimento(platform::Window w, const platform::Event& e);

// The page window's clauses 10615 "Elimina suono - wav" and 10616 "Elimina suono - midi": the
// page's wave sounds (`suoni`) or MIDI music (`midi`) removed, the command's own item greyed,
// the page saved with its undo snapshot and the insertion mode left empty.
bool elimina_suoni(platform::Window w, const platform::Event& e);

}  // namespace editing
