#include "dialogs/install.h"

#include "dialogs/toolbar_dialog.h"
#include "editing/neighbours.h"
#include "shell/page_window.h"

namespace dialogs {

namespace {

// The page window's clause group of the author's presses that comes before the selection's.
constexpr int kAuthorPressClauses = 37;

}  // namespace

void install() {
    editing::neighbours().dlg_toolbar_Create = [](Window w) { return dlg_toolbar_Create(w); };
    static const bool clauses = [] {
        shell::page_clauses(kAuthorPressClauses).push_back(punto_per_il_toolbar);
        return true;
    }();
    (void)clauses;
}

}  // namespace dialogs
