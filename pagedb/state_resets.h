#pragma once
// The mode guards and the resets of the working state. The mode lives in the state fact
// `voduru_zureduv`: "voduru" (author), "zureduv" (reader) or one of the two marking modes; a page
// save removes it (cancella_tutto_bene) and sets it again (rimetti_tutto), so between the two
// steps no guard holds. None of the resets can fail.
#include "pagedb/reset_tables.h"
#include "pagedb/term.h"

namespace pagedb {

// True when the mode is author mode ("voduru").
bool al();
// True when the mode is reader mode ("zureduv").
bool il();

// Before a page save: removes the working facts (the mode among them), then the further ones.
void cancella_tutto_bene();
void ancora();
// After a save and when the task window starts: the state defaults, ending in author mode.
// `font` is the binary of the default drawing font (family 4 "Swiss", size 12).
void rimetti_tutto(const Term& font);
// The defaults of a page window; `window` is its handle term. Two kinds accumulate one fact
// per call: numero_per_mia_animazione(window, 1) and prima_volta("prima volta").
void rimetti_tutto1(const Term& window);
// Before a page load: removes the page content and the content-bound working facts that the
// loader itself leaves. The page database then holds no page file's page (`pagina_caricata` "").
void cancella_il_cancellabile();
// The same with a program's own list of the kinds to remove.
void cancella_il_cancellabile(const ResetTable& kinds);
// Removes every page-content kind of the page database, so that a load that follows adds the
// file's facts to nothing and a repaint never doubles them; `pagina_caricata` becomes "".
void cancella_tutto_il_contenuto();

// The facts of a page window's create step, ending with rimetti_tutto1(window). The window's
// icon is the caller's.
void page_window_create_facts(const Term& window);

}  // namespace pagedb
