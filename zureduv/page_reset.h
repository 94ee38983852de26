#pragma once
// The reader's page reset and its page-file read. Before a page is built the reader removes the
// previous page's content but leaves the kinds its page-file read replaces or that stay with the
// page visit: `sfondo`, `suoni`, `bottoni`, `move`, `elenco_alberi`, `stream_immagini` and
// `avanzamento`. Reading a page file empties every content kind before it reads (a repaint never
// doubles facts); for a page file that does not exist, the reader's read also empties the kinds
// the reset left, so no object of the previous page is drawn on the empty page.
#include <string>

namespace zureduv {

// Removes the previous page's content (the reader's list of kinds); always succeeds.
void cancella_il_cancellabile();

// The shared read of a page file; for a missing file it first empties the kinds the reset leaves.
bool carica_il_file(const std::string& page_file);

}  // namespace zureduv
