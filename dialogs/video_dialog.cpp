// The video dialog.
#include "dialogs/video_dialog.h"

#include "dialogs/dialog_controls.h"
#include "dialogs/dialog_closing.h"
#include "dialogs/object_lists.h"
#include "editing/list_primitives.h"
#include "editing/selection_state.h"
#include "pagedb/whole_number.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/file_location.h"

namespace dialogs {

namespace {

using platform::Event;

// Shows one video entry in a modal form and, on Apply, turns the fields into a FileAvi1 record
// joined to the page's list. The handler is a plain function without data of its own, so the
// opening values travel through the file-level video_apertura: dlg_video_Create fills it before
// the dialog exists, fill_video reads it on the create event, and store_video takes the right and
// bottom edges from it. Closing events go to clausole_di_chiusura, which receives store_video as a
// callback.
constexpr int kAviButton = 10402, kVideo = 10065, kMarkButton = 10403, kMark = 10117, kLeft = 10118, kTop = 10119;
constexpr int kRight = 10404, kBottom = 10405, kType = 10406;
constexpr const char* kVideoMask = "*.avi;*.mpg;*.mpa;*.mpv;*.mp2;*.m1v;*.mpe;*.mpeg;*.mpm;*.enc;*.mov";

// What the dialog opens with.
struct VideoApertura {
    std::string video, mark, type;
    pagedb::Rct rect;
};
// There is one such object for the program, so each successful opening overwrites the values of
// the one before.
VideoApertura video_apertura;

void fill_video(Window d) {
    const VideoApertura& a = video_apertura;
    platform::ctl_SetText(d, kVideo, a.video);
    platform::ctl_SetText(d, kMark, a.mark);
    scrivi_rettangolo(d, {kLeft, kTop, kRight, kBottom}, a.rect);
    const Window types = platform::win_GetCtlHandle(d, kType);
    // The types are added before seleziona_voce, which needs the entry to be in the list.
    for (const std::string& t : tipi_di_video()) platform::lbox_Add(types, -1, t);
    seleziona_voce(d, kType, a.type);
}

// "File AVI ..." and "File Mappa": a chosen file's folder becomes current and its path fills `field`.
void choose(Window d, int field, const std::string& mask, const std::string& filter, const std::string& title) {
    const auto file = file_scelto(mask, filter, title, platform::fd_Multiple, true, cartella_del_campo(d, field));
    // A cancelled choice leaves the field and control 1 as they were.
    if (!file) return;
    platform::ctl_SetText(d, field, *file);
    mostra(d, 1, true);
}

// Apply: false for bad input.
bool store_video(Window d, Window page) {
    const auto names = conditio(page);
    if (!names) return false;
    const auto type = voce_scelta(d, kType);
    const std::string video = platform::ctl_GetText(d, kVideo);
    // The file is looked up before camb_dir_scelta changes the current folder, since a relative
    // path depends on that folder.
    if (!type || video.empty() || !platform::file_exists(video)) return false;
    shell::camb_dir_scelta(video);
    const auto left = pagedb::whole_number(platform::ctl_GetText(d, kLeft));
    const auto top = pagedb::whole_number(platform::ctl_GetText(d, kTop));
    // This tests whether a number was read, not its value, so 0 is a valid edge.
    if (!left || !top) return false;
    // Right and bottom are not read back: they stay those of the rectangle opened on.
    const pagedb::Rct r{*left, *top, video_apertura.rect.right, video_apertura.rect.bottom};
    // A new corner resizes the rectangle and does not move it: opened on 10, 20, 110, 220 with 30
    // and 40 typed, it becomes 30, 40, 110, 220, and the width falls from 100 to 80.
    const pagedb::FileAvi1 object{*type, nome_da_scrivere(*names, video),
                                  nome_da_scrivere(*names, platform::ctl_GetText(d, kMark)), r};
    editing::metti_lista("file_avi", editing::unisci(object, prendi_avi()));
    return true;
}

}  // namespace

const std::vector<std::string>& tipi_di_video() {
    static const std::vector<std::string> types{"down", "move", "automatico", "*loop"};
    return types;
}

bool dlg_video_Create(Window page, const std::string& video, const std::string& mark, const std::string& type) {
    const auto rect = editing::rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru");
    // Both refusals come before video_apertura is assigned, so a refused opening leaves it
    // unchanged.
    if (!rect || !cerca_il_numero(type, tipi_di_video())) return false;
    video_apertura = {video, mark, type, editing::from_rct(*rect)};
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgVideo, page, platform::Handler(dlg_video_eh));
    return true;
}

// The result of clausole_di_chiusura becomes the handler's own for events not taken here. The
// entry from chiusura_di is dereferenced unchecked, so kDlgVideo must have one.
bool dlg_video_eh(Window d, const Event& e) {
    if (e.kind == platform::e_create) fill_video(d);
    else if (clicked(e, kAviButton)) choose(d, kVideo, kVideoMask, "Filmati digitali", "Scegli il filmato");
    else if (clicked(e, kMarkButton)) choose(d, kMark, "*.str", "Mappa filmato", "Carica la mappa");
    else return clausole_di_chiusura(d, e, *chiusura_di(kDlgVideo), [d](Window page) { return store_video(d, page); });
    return true;
}

}  // namespace dialogs
