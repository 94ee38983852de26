// Shared control steps of the object dialogs.
#include "dialogs/dialog_controls.h"

#include "dialogs/object_lists.h"
#include "pagedb/run_error.h"
#include "pagedb/whole_number.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/imaging/bitmap.h"
#include "shell/error_sink.h"
#include "shell/file_location.h"
#include "shell/page_window.h"

namespace dialogs {

bool clicked(const platform::Event& e, int id) {
    return e.kind == platform::e_control && e.id == id && e.notification == platform::cn_Clicked;
}

// Takes every notification of the control, where `clicked` accepts only cn_Clicked; a handler that
// uses both for one id must test `clicked` first, or this test takes the click as well.
bool is_control(const platform::Event& e, int id) { return e.kind == platform::e_control && e.id == id; }

void mostra(platform::Window dialog, int id, bool shown) {
    platform::win_SetState(platform::win_GetCtlHandle(dialog, id), {shown ? platform::wsf_Visible : platform::wsf_Invisible});
}

namespace {

// A name the host cannot look up (a refused character, a drive that is not ready) names no
// folder to start in: the question is only where a dialog opens, so nothing is reported.
bool cartella_esistente(const std::string& folder) {
    try {
        // The empty test comes first, so a field without a folder part never reaches the host
        // lookup.
        return !folder.empty() && platform::folder_exists(folder);
    } catch (const pagedb::RunError&) {
        return false;
    }
}

}  // namespace

// The fallback is worked out before the field is read, even when the field's own folder is then
// used.
std::string cartella_del_campo(platform::Window dialog, int id) {
    return cartella_del_campo(dialog, id, shell::cartella_pagina_aperta());
}

// Only the folder part is tested, so a field naming a file that is gone still opens the dialog in
// that file's folder.
std::string cartella_del_campo(platform::Window dialog, int id, const std::string& otherwise) {
    const std::string folder = shell::folder_part(platform::ctl_GetText(dialog, id));
    return cartella_esistente(folder) ? folder : otherwise;
}

std::optional<std::string> file_scelto(const std::string& mask, const std::string& filter, const std::string& title,
                                       int flags, bool cambia, const std::string& start) {
    auto names = platform::dlg_GetFileName(mask, {{filter, mask}}, title, flags, start);
    // The order matters: `names` is read only after the cancel test, and an empty name never
    // reaches the disk lookup.
    if (!names || names->name.empty() || !shell::trap([&] { return platform::file_exists(names->name); }))
        return std::nullopt;
    // Reached only for an existing file, and trapped on its own, so an error here does not lose
    // the chosen path.
    if (cambia) shell::trap([&] { shell::camb_dir_scelta(names->name); });
    return names->name;
}

std::optional<std::string> immagine_scelta(const std::string& filter, const std::string& title, int flags,
                                           bool cambia, const std::string& start) {
    std::optional<std::string> file = file_scelto(stringa_file_grafici(), filter, title, flags, cambia, start);
    // Does not affect the result: the path goes back to the caller whatever is told here.
    if (file) platform::L_TellUnshowable(*file);
    return file;
}

// `fields` and `sides` are paired by index, in the order `leggi_rettangolo` reads them back, so
// one id table serves both.
void scrivi_rettangolo(platform::Window dialog, const CampiRettangolo& fields, const pagedb::Rct& r) {
    const int sides[] = {r.left, r.top, r.right, r.bottom};
    for (int i = 0; i < 4; ++i) platform::ctl_SetText(dialog, fields[i], std::to_string(sides[i]));
}

std::optional<pagedb::Rct> leggi_rettangolo(platform::Window dialog, const CampiRettangolo& fields) {
    int sides[4];
    for (int i = 0; i < 4; ++i) {
        const auto side = pagedb::whole_number(platform::ctl_GetText(dialog, fields[i]));
        // One unreadable field discards the whole rectangle. Readable sides are returned as typed,
        // without being ordered: left 50 with right 20 stays so.
        if (!side) return std::nullopt;
        sides[i] = *side;
    }
    return pagedb::Rct{sides[0], sides[1], sides[2], sides[3]};
}

bool seleziona_voce(platform::Window dialog, int id, const std::string& text) {
    const platform::Window list = platform::win_GetCtlHandle(dialog, id);
    for (int i = 0, n = platform::lbox_CountAll(list); i < n; ++i) {
        // The whole text must match, case included; with items "a", "b", "b", the text "b" selects
        // index 1.
        if (platform::lbox_GetItem(list, i) != text) continue;
        platform::lbox_SetSel(list, i);
        return true;
    }
    return false;
}

std::optional<std::string> voce_scelta(platform::Window dialog, int id) {
    const platform::Window list = platform::win_GetCtlHandle(dialog, id);
    const int index = platform::lbox_GetSelIndex(list);
    // Index 0 is the first item, so only a negative index means no selection.
    if (index < 0) return std::nullopt;
    return platform::lbox_GetItem(list, index);
}

}  // namespace dialogs
