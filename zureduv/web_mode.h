#pragma once
// Web mode: the status line, the switch of F1, the two synchronisations with a server (F5
// automatic: the page "prova.pag" of the URL's folder polled every 5 seconds and shown when its
// text changed; F6 interactive: the URL's page fetched now and again by each
// "<sincronizza realplayer>"), and the link step of page objects, which in web mode fetches a
// linked page into the cache folder before it runs the link. `install_web_mode` fills the
// reader's services and adds the page window's clauses (polling ticks, answers of fetches).
#include <string>

#include "platform/gui/gui_types.h"

namespace zureduv {

using platform::Window;

inline constexpr int kPollingPeriod = 5000;

// "Risorse locali" ("inattiva") or "Navigazione WEB abilitata" ("attiva") in red, italic Times
// 8 points, on a black rectangle; false for another state.
bool scrivi_informaz(Window w, const std::string& state, const platform::Rct& rect);

// The link step of page objects (see web_cache.h for the fetch): web mode off runs the action;
// on, "<http...>" opens the URL's page through the cache, other keywords run as they stand, and a
// page link is rewritten to the cache folder (its drive letter kept) and runs when the page is
// there. False for "nessuna", for a page link with no ".pag" or no drive, and with no server.
bool azione_web(Window w, const std::string& action);

// The reader's link step of a page object: "nessuna" does nothing; any other action marks a
// chosen answer (red and green frames) and goes whole to azione_web (the reader has no
// colour-guarded form). False when azione_web fails.
bool azione_2(Window w, const std::string& action, platform::Pnt point, const platform::Rct& rect);

// The numbered-page keywords and "<domanda successiva>" in web mode: the neighbour page in the
// cache folder, fetched when missing.
bool pagina_vicina_web(Window w, const std::string& keyword);

void install_web_mode();

}  // namespace zureduv
