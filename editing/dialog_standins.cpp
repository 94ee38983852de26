// Set-up dialog stand-ins.
#include "editing/dialog_standins.h"

#include "pagedb/databases.h"
#include "platform/gui/dialog.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/setup_dialogs.h"

namespace editing {

namespace {

using pagedb::Pattern;
using pagedb::Term;

bool drag_frame_closed(Window dialog, const platform::Event& e) {
    if (e.kind != platform::e_destroy) return false;
    auto& state = pagedb::database_stato();
    const Term self = Term::compound("finestra_dialogo_trascinamento", {shell::window_term(dialog)});
    if (!state.remove_first(self)) return false;
    state.remove_first(Term::compound("finestra_modeless", {shell::window_term(dialog)}));
    if (shell::holds(state, "voduru_zureduv1", "trascinamento"))
        shell::set_single(state, shell::str_fact("voduru_zureduv1", "normale"));
    return false;
}

}  // namespace

Neighbours::Opener<> plain_dialog(std::string title, std::string needed) {
    return [title = std::move(title), needed = std::move(needed)](Window parent) {
        if (!needed.empty() && !pagedb::database_stato().contains(Pattern::any(needed))) return false;
        shell::open_plain_dialog(parent, title, "");
        return true;
    };
}

bool dlg_trascinamento_standin(Window parent, const std::string& x, const std::string& y, const std::string& picture,
                               const std::string& link, const std::string& target_x, const std::string& target_y) {
    auto& state = pagedb::database_stato();
    shell::set_single(state, shell::str_fact("voduru_zureduv1", "trascinamento"));
    platform::DialogDesc desc;
    desc.title = "Trascinamento";
    desc.rect = {0, 0, 300, 200};
    const std::pair<int, const std::string*> fields[] = {{10065, &x},    {10117, &y},        {10114, &picture},
                                                         {10116, &link}, {10118, &target_x}, {10119, &target_y}};
    int top = 10;
    for (const auto& [id, text] : fields) {
        desc.controls.push_back(shell::control_desc(id, platform::ctl_Edit, {10, top, 290, top + 20}, *text));
        top += 25;
    }
    desc.controls.push_back(shell::control_desc(2, platform::ctl_PushButton, {110, 165, 190, 190}, "Annulla"));
    platform::Handler handler;
    handler.add_clause(drag_frame_closed);
    const Window dialog = platform::win_CreateDynDialog(platform::w_ModelessDialog, desc, parent, std::move(handler));
    state.add_front(Term::compound("finestra_modeless", {shell::window_term(dialog)}));
    shell::set_single(state, Term::compound("finestra_dialogo_trascinamento", {shell::window_term(dialog)}));
    return true;
}

}  // namespace editing
