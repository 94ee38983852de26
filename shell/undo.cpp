// Ctrl+Z (10612) of a page window: the newest snapshot of the window's page file goes back into
// the file (its exact bytes, or no file for a save that created it), and the window reloads the
// page from it.
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/page_saving.h"
#include "shell/save_failure.h"
#include "shell/services.h"

namespace shell {

using pagedb::Pattern;
using pagedb::Term;

namespace {

void put_back(const std::string& file, const Term& snapshot) {
    const bool existed = snapshot.args()[2].as_integer() != 0;
    if (platform::file_exists(file)) services().se_temporanea(file);
    if (existed)
        platform::write_bytes(file, snapshot.args()[1].as_string());
    else if (platform::file_exists(file))
        platform::delete_file(file);
}

// The page is built again from the restored file, windows included, as after a dialog's apply:
// the windows it made once, its entries in the object registry and the selection belong to the
// page that the undo took away.
void rebuild_from_file(Window w, const std::string& file) {
    chiudi_finestre_della_pagina();
    auto& state = pagedb::database_stato();
    Pattern entries{"struttura_unica", {window_term(w)}};
    entries.args.resize(8);
    while (state.remove_first(entries)) {
    }
    state.remove_all("struttura_unica_sel");
    set_single(state, Term::compound("zona_selezionata", {pagedb::to_term(pagedb::Rct{0, 0, -10, -10})}));
    set_single(pagedb::database_pagina(), Term::compound("rettangolo_vecchio_per_maniglie", {pagedb::to_term(pagedb::Rct{})}));
    page_file_rewritten(file);
    rifai_finestre_della_pagina();
    platform::win_Invalidate(w);
}

}  // namespace

bool ripristina_clause(Window w, const platform::Event& e) {
    if (e.kind != platform::e_menu || e.command != kCmdRipristina || !pagedb::al()) return false;
    const std::string file = platform::win_GetText(w);
    auto& snapshots = pagedb::database_ripristino();
    auto snapshot = snapshots.first(Pattern{"ripristina", {Term::string(file), std::nullopt, std::nullopt}});
    if (!snapshot) {
        // The item stays enabled once a save enabled it: the author is told why nothing happens.
        platform::dlg_Note("Non c'\xE8 nulla da ripristinare: la pagina \xE8 come quando \xE8 stata aperta o salvata l'ultima volta.");
        return true;
    }
    try {
        put_back(file, *snapshot);
    } catch (const pagedb::RunError& error) {
        nota_ripristino_fallito(file, error);
        return true;
    }
    snapshots.remove_first(*snapshot);
    rebuild_from_file(w, file);
    return true;
}

}  // namespace shell
