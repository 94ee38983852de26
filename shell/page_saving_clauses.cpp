// The page window clauses of the save subsystem: the own page before input in group 1, undo in
// group 18, the close request in group 29.
#include "shell/page_saving.h"
#include "shell/page_window.h"

namespace shell {

void install_page_saving_clauses() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    page_clauses(1).push_back(own_page_before_input);
    page_clauses(18).push_back(ripristina_clause);
    auto& close = page_clauses(29);
    close.push_back(close_request_reader);
    close.push_back(close_request_author);
    close.push_back(close_request_marking_panorama);
    close.push_back(close_request_marking_subwindow);
}

}  // namespace shell
