// The button-graphic picker.
#include "dialogs/button_picker.h"

#include "dialogs/bitmap_preview.h"
#include "dialogs/button_states.h"
#include "dialogs/dialog_closing.h"
#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"

namespace dialogs {

namespace {

using pagedb::Pattern;
using pagedb::Term;

// Finds ready-made button pictures by file name and lets the user pick one from a modal list laid
// over the button dialog. The search leaves its hits as facts in the state database, while the
// list shows whatever names its opener passes in. Moving through the list changes only the
// parent's preview; confirming writes the parent's picture field and then the pointer-in record.
// That record has to exist beforehand, or confirming ends with a note.
constexpr int kNames = 10222;

std::string picture_path(const std::string& name) { return platform::program_folder() + "pulsanti\\" + name; }

// The selected name's picture path; nothing when no name is selected.
std::optional<std::string> selected_path(Window picker) {
    const Window list = platform::win_GetCtlHandle(picker, kNames);
    const int index = platform::lbox_GetSelIndex(list);
    if (index < 0) return std::nullopt;
    return picture_path(platform::lbox_GetItem(list, index));
}

// The handler receives only a window and an event, so the names reach its e_create branch through
// this static. dlg_lista_Create must fill it before the dialog is built.
std::vector<std::string>& names_to_show() {
    static std::vector<std::string> names;
    return names;
}

bool take(Window picker) {
    const auto path = selected_path(picker);
    if (!path) return false;
    platform::ctl_SetText(platform::win_GetParent(picker), kPictureField, *path);
    return sotto_marino(*path);
}

}  // namespace

// Facts are appended and earlier ones stay, so a second search adds to the first. An empty text
// matches every listed file; a failed listing adds nothing.
void recupera_da_dir(const std::string& pattern, const std::string& text) {
    const auto names = shell::trap([&] {
        return std::optional(platform::list_files(shell::folder_part(pattern), shell::bare_name(pattern)));
    });
    if (!names) return;
    for (const std::string& name : *names)
        if (name.find(text) != std::string::npos)
            pagedb::database_stato().add_end(Term::compound("file_pulsanti", {Term::string(name)}));
}

void dlg_lista_Create(Window parent, const std::vector<std::string>& names) {
    names_to_show() = names;
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgLista, parent, platform::Handler(dlg_lista_eh));
}

bool dlg_lista_eh(Window picker, const platform::Event& e) {
    if (e.kind == platform::e_create) {
        const Window list = platform::win_GetCtlHandle(picker, kNames);
        for (const std::string& name : names_to_show()) platform::lbox_Add(list, -1, name);
        if (!names_to_show().empty()) platform::lbox_SetSel(list, 0);
        return true;
    }
    if (e.kind != platform::e_control) return false;
    if (e.id == kNames && e.notification == platform::cn_SelChanged) {
        const auto path = selected_path(picker);
        if (!path) return true;
        const Window preview = platform::win_GetCtlHandle(platform::win_GetParent(picker), kPreview);
        bmpctrl_SetBMPFile(preview, *path);
        platform::win_Invalidate(preview);
        return true;
    }
    if (e.id != 1) return false;
    // Bad input closes the picker alone: the button dialog that opened it stays as it is.
    if (!take(picker)) platform::dlg_Note(kNoteDatiNonCompleti);
    // The selection is read from the picker's own list inside take, so the window is destroyed
    // only afterwards, on both outcomes.
    platform::win_Destroy(picker);
    return true;
}

bool sotto_marino(const std::string& path) {
    auto pointer_in = leggi_stato("move in");
    if (!pointer_in) return false;
    const std::string name = shell::bare_name(path);
    // For "bcasa.bmp" the companion is "a_casa.bmp" in the same folder. An empty name is kept as
    // it is, since substr(1) would throw on it.
    const std::string companion = shell::folder_part(path) + "a_" + (name.empty() ? name : name.substr(1));
    pointer_in->graphic = shell::trap([&] { return platform::file_exists(companion); }) ? companion : "niente";
    scrivi_stato("move in", *pointer_in);
    pagedb::database_stato().remove_all("struttura_unica_1");
    pagedb::database_stato().remove_all("struttura_unica");
    return true;
}

}  // namespace dialogs
