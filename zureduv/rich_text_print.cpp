/*
 * Catches the one link code that prints a rich-text box and passes other codes to the shared step.
 */
#include "zureduv/rich_text_print.h"

#include "pagedb/tokens.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/print.h"
#include "platform/richtext/ter.h"
#include "reader/rich_text_links.h"

namespace zureduv {

bool scegli_azione_per_BUF(Window control, const std::string& link) {
    if (pagedb::fold_case(link) != "procedura stampa") return reader::scegli_azione_per_BUF(control, link);
    // A returned name is the file written; no value means nothing was written. Both cases tell the
    // user and count as handled.
    if (const auto file = platform::TerPrint(control, 1))
        platform::dlg_Note("Nessuna stampante disponibile: il documento \xE8 stato salvato nel file " + *file);
    else
        platform::dlg_Note("Il documento non \xE8 stato stampato: nella cartella " + platform::print_Folder() +
                           " non si pu\xF2 scrivere il file");
    return true;
}

}  // namespace zureduv
