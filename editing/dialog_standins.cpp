// Set-up dialog stand-ins.
#include "editing/dialog_standins.h"

#include "pagedb/databases.h"
#include "shell/setup_dialogs.h"

namespace editing {

using pagedb::Pattern;

// The opener owns both strings, so it can outlive this call. The needed fact is looked for at each
// opening, not when the opener is made.
Neighbours::Opener<> plain_dialog(std::string title, std::string needed) {
    return [title = std::move(title), needed = std::move(needed)](Window parent) {
        if (!needed.empty() && !pagedb::database_stato().contains(Pattern::any(needed))) return false;
        shell::open_plain_dialog(parent, title, "");
        return true;
    };
}

}  // namespace editing
