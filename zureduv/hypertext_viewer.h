#pragma once
// The operations of a hypertext viewer window: "<indice ipertesto>", "<avanti ipertesto>",
// "<indietro ipertesto>" and "<cerca ipertesto>". The reader opens no such viewer (no step
// records one in `finestra_ipertestuale_uno`), so each operation finds none and fails without
// any effect, and the action string goes on to the interpreter's later alternatives. The viewer's
// page kind `ipertesti` is one of the reader's page database: a page file holding it loads whole,
// and the kind is cleared with the page, never drawn.
#include <string>

#include "platform/gui/gui_types.h"

namespace zureduv {

using platform::Window;

// Declares the domain `ipertesto` and the page kind `ipertesti`([ipertesto]) in the page database;
// more calls change nothing.
void declare_hypertext_kinds();

// True for the four action strings of the viewer.
bool azione_ipertesto(const std::string& action);

bool procedura_indice(Window w);
bool procedura_avanti(Window w);
bool procedura_indietro(Window w);
bool procedura_cerca(Window w);

// The operation of one of the four action strings (false for any other string).
bool esegui_azione_ipertesto(Window w, const std::string& action);

}  // namespace zureduv
