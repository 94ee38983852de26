#pragma once
// The reader's page windows: every kind the shared constructor makes, with no menu, the reader's
// handler and the reader's styles; a missing first page makes the main window ask for one.
#include <optional>
#include <string>

#include "platform/gui/gui_types.h"

namespace zureduv {

using platform::Window;

// Makes a page window of `kind` showing `title` (see shell::make_page_window). For "prima" with a
// page file that does not exist, asks "Apri la pagina" first: cancelling makes no window and
// gives false; a chosen file becomes the current folder and the window's page.
bool win_finestra_principale_Create(Window parent, platform::Rct rect, const std::string& title, int window_type,
                                    const std::string& kind);

// Asks for a page file ("Apri la pagina", filter "Pagina" "*.pag"); empty when cancelled.
std::optional<std::string> chiedi_pagina();

}  // namespace zureduv
