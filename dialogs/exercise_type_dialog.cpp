// The exercise type dialog.
#include "dialogs/exercise_type_dialog.h"

#include "pagedb/databases.h"
#include "platform/gui/dialog.h"
#include "shell/facts.h"

namespace dialogs {

namespace {

// The kinds the author can choose, by their radio buttons; "Trascinamento" (10105) is disabled.
constexpr std::pair<int, const char*> kKinds[] = {
    {10102, "Scelta multipla"}, {10103, "Vero  /  Falso"}, {10104, "Completamento"}};

}  // namespace

void dlg_eser1_Create(platform::Window parent) {
    shell::set_single(pagedb::database_stato(), shell::str_fact("selezionato_ora", kKinds[0].second));
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgEser1, parent, platform::Handler(dlg_eser1_eh));
}

bool dlg_eser1_eh(platform::Window dialog, const platform::Event& e) {
    if (e.kind == platform::e_create) {
        platform::ctl_SetChecked(dialog, kKinds[0].first, true);
        return true;
    }
    if (e.kind != platform::e_control) return false;
    for (const auto& [id, kind] : kKinds) {
        if (e.id != id) continue;
        shell::set_single(pagedb::database_stato(), shell::str_fact("selezionato_ora", kind));
        return true;
    }
    return false;
}

}  // namespace dialogs
