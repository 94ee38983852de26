#pragma once
// Page links that show a page in an existing window instead of opening a new one, and the
// keywords that step to the next or previous page of a numbered series. Each gives the window
// the new page file as its title, resets the page state the builders consult, stops what must
// not outlive the old page, and makes the window rebuild itself through an update event, sent
// synchronously, so the new page is built when the link returns. Rest is the link without its
// one-character prefix; no link shows a message, but for a page too large to read, which is named
// in a note (shell::page_refused_for_size) and not linked to, as a page not found is not.
#include <optional>
#include <string>

#include "platform/gui/gui_types.h"
#include "reader/action_interpreter.h"

namespace reader {

// Whether `w` is a pop-up page window of its page (a '*' or '+' link's, a scored answer's
// feedback window), which the full page change closes with the page's other windows.
bool chiusa_col_cambio_di_pagina(Window w);
// The window whose page a request made in `w` changes (a key: F4, F7, the arrows): `w` itself, or,
// when `w` is a window that the full page change of the window holding it closes (a pop-up page,
// the voice stream's zone, the page-advance bar), that holding window, since the change would
// destroy the very window it shows the new page in.
Window finestra_della_pagina(Window w);

// '#': the full page change of `w` (of the window holding it, when `w` is a pop-up that the change
// closes): media closed, timers stopped, registry emptied, every first-time flag set, exercise
// state cleared, the old page's windows closed. Not applying when the file is not found; once the
// page state is reset the link is committed, and it fails when no active page window is recorded
// (finestra_prima_a).
Esito collegamento_pieno(Window w, const std::string& rest);
// The reset of '#' for a window that already took `file` as its title, before it is rebuilt: the
// old page's media, timers, pending timed work and windows go, the registry is emptied, every
// first-time flag set and the exercise state cleared; `file`'s folder becomes the current folder.
// False, with part of it done, when that folder cannot be made current.
bool lascia_la_pagina(Window w, const std::string& file);
// The page turn of a sequence that runs on in `w` (a timed page stream, a page series): `w` shows
// `file` as a new visit, as a link would show it: the old page's child windows, pop-ups, registry
// entries and tabs go and every first-time flag is set before the window rebuilds from its new
// title, while the sequence's timer, sound and records go on.
void volta_pagina(Window w, const std::string& file);
// '-': the page change that keeps sounds, media timers and the exercise running.
bool collegamento_con_suono(Window w, const std::string& rest);
// '°': another page inside the same (child) window, with a lighter reset.
bool collegamento_stessa_figlia(Window w, const std::string& rest);
// The window builds the page it shows again, its trees and rich-text boxes made anew: those it
// has go first, and it builds them as on the page's first build (a file they name has come since).
// The trees and boxes of the other windows stay.
void ricostruisci_alberi_e_testi(Window w);
// '!': the '#' link on the parent window of `w`.
bool collegamento_al_padre(Window w, const std::string& rest);
// '@': the '#' link to the page of that bare name in the program folder's "cache\" folder. A
// rest longer than 255 characters is refused like any link whose page is not found.
bool collegamento_cache(Window w, const std::string& rest);

// "<pag.successiva>", "<pag.successiva con suono>", "<pag.successiva figlia>", "<pag.precedente>"
// and "<pag.precedente figlia>": the page whose file name ends in the next (previous) number, in
// the folder of the window's page, taken from the lower-cased title, through the '#', '-' or '°'
// link; a title without a folder (a page a link found by its bare name) stands in the current
// folder (percorso_della_pagina). False, with nothing changed but the current folder, when the
// title has no ".pag" or no trailing number, or the neighbour does not exist.
bool pagina_vicina(Window w, const std::string& keyword);
// The steps of pagina_vicina before its link runs: the link to run, after the page timers were
// stopped; nothing, with nothing changed but the current folder, when there is no neighbour.
std::optional<std::string> prepara_pagina_vicina(Window w, const std::string& keyword);
// The same for the window's page standing as the lower-cased page path `title` (the reader gives
// the course's own path of a page it fetched into its cache, so that stepping with web mode off
// goes through the course's own pages).
std::optional<std::string> prepara_pagina_vicina_di(Window w, const std::string& keyword, const std::string& title);
// The same for a page kept in `folder` by its bare name (the reader's cache folder in web mode):
// the neighbour of the window's page file in that folder, whether it exists or not, and no
// change of the current folder.
std::optional<std::string> prepara_pagina_vicina_in(Window w, const std::string& keyword, const std::string& folder);

// The file a link's `name` stands for, as tentativi finds it. A page that tentativi finds only by
// its bare name in the current folder (the folder it was stored with is gone: a lesson copied to
// another folder) is given with that folder, so a window that takes it as its title keeps the
// folder that the question and page keywords step in. A name that exists as written stays as
// written. Nothing when tentativi gives nothing.
std::optional<std::string> pagina_trovata(const std::string& name);

// The file `name` is found as (pagina_trovata), when it exists: tentativi gives back the bare name
// when it finds nothing, and a page that is not there is never opened. No side effect.
std::optional<std::string> existing_page(const std::string& name);

// True when `file` is not empty and exists. Otherwise the animated-button timer recorded in
// timervr1 is started again at 400 ms, and false.
bool se_esiste_si(const std::string& file);

}  // namespace reader
