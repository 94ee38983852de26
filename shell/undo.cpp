// Ctrl+Z (10612) of a page window: the newest snapshot of the window's page file goes back into
// the file, and the window reloads the page from it.
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/facts.h"
#include "shell/page_saving.h"
#include "shell/services.h"

namespace shell {

using pagedb::Pattern;
using pagedb::Term;

bool ripristina_clause(Window w, const platform::Event& e) {
    if (e.kind != platform::e_menu || e.command != kCmdRipristina || !pagedb::al()) return false;
    const std::string file = platform::win_GetText(w);
    auto& snapshots = pagedb::database_ripristino();
    auto snapshot = snapshots.first(Pattern{"ripristina", {Term::string(file), std::nullopt}});
    if (!snapshot) return false;
    services().se_temporanea(file);
    // The snapshot holds the text with its carriage returns dropped; the text write puts CR LF
    // back, which gives the page file's own bytes again.
    platform::write_text(file, snapshot->args()[1].as_string());
    page_file_rewritten(file);
    snapshots.remove_first(*snapshot);
    set_single(pagedb::database_stato(), str_fact("prima_volta_per_rtf", "vero"));
    platform::win_Invalidate(w);
    return true;
}

}  // namespace shell
