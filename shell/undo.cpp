// Ctrl+Z (10612) of a page window: the newest snapshot of the window's page file goes back into
// the file (its exact bytes, or no file for a save that created it), and the window reloads the
// page from it.
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/facts.h"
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

}  // namespace

bool ripristina_clause(Window w, const platform::Event& e) {
    if (e.kind != platform::e_menu || e.command != kCmdRipristina || !pagedb::al()) return false;
    const std::string file = platform::win_GetText(w);
    auto& snapshots = pagedb::database_ripristino();
    auto snapshot = snapshots.first(Pattern{"ripristina", {Term::string(file), std::nullopt, std::nullopt}});
    if (!snapshot) return false;
    try {
        put_back(file, *snapshot);
    } catch (const pagedb::RunError& error) {
        nota_ripristino_fallito(file, error);
        return true;
    }
    page_file_rewritten(file);
    snapshots.remove_first(*snapshot);
    set_single(pagedb::database_stato(), str_fact("prima_volta_per_rtf", "vero"));
    platform::win_Invalidate(w);
    return true;
}

}  // namespace shell
