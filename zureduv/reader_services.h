#pragma once
// The reader's operations that its web mode, result charts, page printing and folder slide show
// give: the frame, the page windows and the action interpreter call them by these names. Each
// slot starts as the least stand-in (nothing happens, and a step that can fail fails), and the
// library that owns the operation fills it from its install function.
#include <functional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace zureduv {

using platform::Window;

struct ReaderServices {
    // F3: prints the page window.
    std::function<void(Window)> procedura_stampa;
    // The status line of web mode ("attiva" or "inattiva") in a rectangle of the frame.
    std::function<void(Window, const std::string&, const platform::Rct&)> scrivi_informaz;
    // F1: the HTTP library started (true) or shut down (false) with web mode.
    std::function<void(bool)> http_library;
    // F5 (automatic) and F6 (interactive): the synchronisation with a server, on the page window
    // given (and, for F6, the main page window or not). True when the key was handled.
    std::function<bool(Window, bool automatic, bool main_window)> sincronizza;
    // The action "<sincronizza realplayer>": true when it ran to its end.
    std::function<bool(Window)> sincronizza_realplayer;
    // A numbered-page keyword in web mode, through the cache folder: true when it ran to its end.
    std::function<bool(Window, const std::string& keyword)> pagina_vicina_web;
    // "<grafico a istogrammi>" ("istogrammi") and "<grafico a torta>" ("torta"), called when
    // marks are recorded: true when the chart was drawn.
    std::function<bool(Window, const std::string& kind)> grafico;
    // The folder slide show: F7 starts it on a window; the arrow keys step it (true when a show
    // stepped by keys was running); `cancella_tim` stops a window's show; "<auto>" starts one
    // from its parameters (true when it started).
    std::function<bool(Window)> presentazione;
    std::function<bool(Window, int key)> passo_presentazione;
    std::function<void(Window)> cancella_tim;
    std::function<bool(Window, const std::string&)> presentazione_auto;
};

// The process-wide table.
ReaderServices& reader_services();
// A table of stand-ins only.
ReaderServices standin_reader_services();

}  // namespace zureduv
