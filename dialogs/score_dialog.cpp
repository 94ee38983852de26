// The score dialog and the three forms of its link.
#include "dialogs/score_dialog.h"

#include "dialogs/dialog_controls.h"
#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"

namespace dialogs {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Event;

constexpr int kPagePicker = 10210, kPage = 10211, kScore = 10213, kMessage = 10215;

// Where a parent dialog keeps its link window's rectangle and the list that gets the link.
struct ParentFields {
    int left, top, right, bottom, list;
};
constexpr ParentFields kButtonDialog{10371, 10372, 10373, 10374, 10391};
constexpr ParentFields kControlDialog{10341, 10342, 10065, 10343, 10351};

bool from_control(const char* answer) {
    return pagedb::database_stato().contains(
        Pattern{"vengo_da_controllo", {Term::string("si"), Term::string(answer)}});
}

// "S *F L T R B;M" with the parent's rectangle; nothing when the parent lacks those fields.
std::optional<std::string> score_link(Window dialog, const ParentFields& p) {
    const Window parent = platform::win_GetParent(dialog);
    return shell::trap([&] {
        const std::string rect = platform::ctl_GetText(parent, p.left) + " " + platform::ctl_GetText(parent, p.top) + " " +
                                 platform::ctl_GetText(parent, p.right) + " " + platform::ctl_GetText(parent, p.bottom);
        return platform::ctl_GetText(dialog, kScore) + " *" + platform::ctl_GetText(dialog, kPage) + " " + rect + ";" +
               platform::ctl_GetText(dialog, kMessage);
    });
}

// Puts the link at the top of the parent's list, selected, and closes the dialog.
bool hand_back(Window dialog, const ParentFields& p, const std::string& link) {
    const bool added = shell::trap([&] {
        const Window list = platform::win_GetCtlHandle(platform::win_GetParent(dialog), p.list);
        platform::lbox_Add(list, 0, link);
        platform::lbox_SetSel(list, 0);
    });
    if (!added) return false;
    platform::win_Destroy(dialog);
    return true;
}

// The OK: the true answer, the false answer paired with the recorded true one, or the button's
// scored link. A case whose fields are missing gets a note and the dialog stays open.
void voto_ok(Window dialog) {
    auto& state = pagedb::database_stato();
    const bool message = !platform::ctl_GetText(dialog, kMessage).empty();
    if (from_control("vero")) {
        auto link = message ? score_link(dialog, kControlDialog) : std::nullopt;
        if (!link) return platform::dlg_Note(kNoteMessaggioVero);
        if (!hand_back(dialog, kControlDialog, *link)) return platform::dlg_Note(kNoteSenzaLista);
        state.remove_all("vengo_da_controllo");
        shell::set_single(state, shell::str_fact("con_vero", *link));
        return;
    }
    if (from_control("falso")) {
        auto truth = state.first(Pattern::any("con_vero"));
        auto link = score_link(dialog, kControlDialog);
        if (!truth) return platform::dlg_Note(kNoteMancaVero);
        if (!link || !hand_back(dialog, kControlDialog, truth->args()[0].as_string() + "=|" + *link))
            return platform::dlg_Note(kNoteSenzaLista);
        state.remove_all("vengo_da_controllo");
        state.remove_all("con_vero");
        return;
    }
    auto link = score_link(dialog, kButtonDialog);
    if (!link || !hand_back(dialog, kButtonDialog, *link)) platform::dlg_Note(kNoteSenzaLista);
}

void pick_page(Window dialog) {
    auto chosen = platform::dlg_GetFileName("*.pag", {{"Pagina", "*.pag"}}, "Realizza il collegamento", platform::fd_Multiple);
    if (!chosen || !shell::trap([&] { return platform::file_exists(chosen->name); })) return;
    if (!shell::trap([&] { shell::camb_dir_scelta(chosen->name); })) return;
    platform::ctl_SetText(dialog, kPage, chosen->name);
}

}  // namespace

void dlg_voto_create(Window parent) {
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgVoto, parent, platform::Handler(dlg_voto_eh));
}

bool dlg_voto_eh(Window dialog, const Event& e) {
    if (e.kind == platform::e_destroy) {
        // Closed without a link for the form control: the next opening starts from the button.
        pagedb::database_stato().remove_all("vengo_da_controllo");
        return false;
    }
    if (is_control(e, kPagePicker)) {
        pick_page(dialog);
        return true;
    }
    if (!is_control(e, 1)) return false;
    voto_ok(dialog);
    return true;
}

}  // namespace dialogs
