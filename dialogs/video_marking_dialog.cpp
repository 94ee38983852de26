// The video marking dialog and its frame box.
#include "dialogs/video_marking_dialog.h"

#include <string_view>

#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/mark_dialogs.h"
#include "editing/selection_state.h"
#include "media/sound_objects.h"
#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/draw.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/media/mci.h"
#include "platform/host/shown_names.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/media_calls.h"

namespace dialogs {

namespace {

using pagedb::Term;

// Plays a chosen video through MCI inside a control of the dialog, collects marks in a list box
// and writes them out as text. Controls appear as they become useful: choosing a file shows play,
// playing shows pause, and pausing shows the two mark buttons. Playback goes through the single
// MCI alias movieA, which is closed before it is opened again. On Apply the list's lines are built
// into one text in the page fact precedente_stringa, and the dialog is destroyed only once that
// text is in the file.
constexpr int kAvi = 10548, kMarkedVideo = 10549, kBox = 10036, kPlay = 10497, kPause = 10498, kMarks = 10550;
constexpr int kPicture = 10339, kPhrase = 10551, kFrame = 10552, kDelete = 10340;
constexpr std::size_t kReplyLength = 200;

using pagedb::page;

void show_mark_buttons(Window d, bool shown) {
    for (int id : {kPicture, kPhrase}) mostra(d, id, shown);
}

void scegli_video(Window d) {
    if (auto file = file_scelto("*.avi", "Video", "Scegli il video digitale", platform::fd_Multiple, true,
                                cartella_del_campo(d, kMarkedVideo))) {
        platform::ctl_SetText(d, kMarkedVideo, *file);
        // The position shown belonged to the video chosen before, so it starts again from 0.
        platform::ctl_SetText(d, kFrame, "0");
        mostra(d, kPlay);
    }
}

// "Esegui": the video from its start, drawn in the frame box.
void esegui(Window d) {
    const Window box = platform::win_GetCtlHandle(d, kBox);
    const auto word = media::prima_di_tentativi(platform::ctl_GetText(d, kMarkedVideo));
    // MCI refuses to open an alias that is already in use, so a second play must close the first.
    // When nothing is open the command merely fails, and its result is not looked at.
    platform::mciSendStringA("close movieA");
    if (word) platform::mciSendStringA("open " + *word + " type AVIVideo alias movieA");
    // The box is given to the device before play; otherwise MCI would show the video in a window
    // of its own.
    platform::mciSendStringA("window movieA handle " + std::to_string(box.id));
    platform::mciSendStringA("seek movieA to 1");
    platform::mciSendStringA("play movieA");
    mostra(d, kPause);
}

void pausa(Window d) {
    // The button's caption is the only record of the playing state: "Pausa" means the video runs,
    // other text means it is paused. A change of the caption must be made here and in the dialog
    // resource together.
    if (platform::ctl_GetText(d, kPause) != "Pausa") {
        platform::mciSendStringA("resume movieA");
        platform::ctl_SetText(d, kPause, "Pausa");
        show_mark_buttons(d, false);
        return;
    }
    platform::mciSendStringA("pause movieA");
    std::string reply;
    // The position is asked for after the pause, so the number shown is that of the picture
    // standing still.
    platform::mciSendStringA("status movieA position", &reply, kReplyLength);
    platform::ctl_SetText(d, kFrame, reply);
    platform::ctl_SetText(d, kPause, "Riprendi");
    show_mark_buttons(d, true);
}

// "&Applica": the marks into the file the author names; the dialog stays open, marks and all,
// when the save dialog is cancelled or the file cannot be written.
void applica_segni(Window d) {
    const Window list = platform::win_GetCtlHandle(d, kMarks);
    std::vector<std::string> lines;
    for (int i = 0; i < platform::lbox_CountAll(list); ++i) lines.push_back(platform::lbox_GetItem(list, i));
    // correggi_video appends to what the fact holds, so it is emptied first; without this, an
    // Apply after a cancelled save would write each mark twice. It also makes sure the fact exists
    // when it is read below, even with no marks.
    shell::set_single(page(), shell::str_fact("precedente_stringa", ""));
    correggi_video(lines);
    auto names = platform::dlg_GetFileName("*.str", {{"Pagina", "*.str"}}, "Apri la pagina", platform::fd_Save);
    if (!names || names->name.empty()) return;
    const std::string file = names->name;
    const std::string text = page().first(pagedb::Pattern::any("precedente_stringa"))->args()[0].as_string();
    const bool written = shell::trap([&] {
        shell::camb_dir_scelta(file);
        // A file that already exists is handed to se_temporanea before write_text replaces its
        // content.
        if (platform::file_exists(file)) shell::se_temporanea(file);
        platform::write_text(file, text, true);
    });
    if (!written) {
        const std::string_view note = kNoteFileNonScritto;
        // The note is cut at its "%" and the name put between the halves, so a "%" in the file
        // name does no harm. The note must contain that sign.
        const auto at = note.find('%');
        platform::dlg_Note(std::string(note.substr(0, at)).append(platform::shown_in_text(file)).append(note.substr(at + 1)));
        return;
    }
    // The device draws in a control of this dialog, so it is closed before the window goes.
    platform::mciSendStringA("close movieA");
    platform::win_Destroy(d);
}

}  // namespace

void avictrl_register() { platform::ctl_RegisterClass("custom1", platform::Handler(win_bmpctrlavi_eh)); }

bool win_bmpctrlavi_eh(Window w, const platform::Event& e) {
    if (e.kind != platform::e_update) return false;
    platform::win_SetPen(w, platform::Pen{1, platform::ps_Solid, 0});
    platform::win_SetBrush(w, platform::Brush{platform::pat_Solid, 0xFFFFFF});
    platform::draw_Rect(w, platform::win_GetClientRect(w));
    return true;
}

// The fact is read again for each line, so the text grows in list order: "a" and "b" added to an
// empty text give "video(a)", a line feed, "video(b)" and a line feed. A missing fact counts as
// empty text.
void correggi_video(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        auto fact = page().first(pagedb::Pattern::any("precedente_stringa"));
        const std::string text = (fact ? fact->args()[0].as_string() : "") + "video(" + line + ")\n";
        shell::set_single(page(), shell::str_fact("precedente_stringa", text));
    }
}

bool dlg_marca_avi_Create(Window page_window) {
    // The class must be registered before the dialog is created, because its frame box is of that
    // class.
    avictrl_register();
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgMarcaAvi, page_window, platform::Handler(dlg_marca_avi_eh));
    return true;
}

bool dlg_marca_avi_eh(Window d, const platform::Event& e) {
    if (clicked(e, 3)) ass(chiusura_di(kDlgMarcaAvi)->help_context);
    else if (clicked(e, kAvi)) scegli_video(d);
    else if (clicked(e, kPlay)) esegui(d);
    else if (clicked(e, kPause)) pausa(d);
    else if (clicked(e, kPicture)) {
        // The rectangle fact is shared with other dialogs, among them the video dialog, which
        // opens on it; the zeros replace what an earlier one left there.
        editing::set_rct_fact(page(), "rettangolo_per_voduru", platform::Rct{0, 0, 0, 0});
        apri_segno(d, "avi", dlg_img_Create);
    } else if (clicked(e, kDelete)) {
        const Window list = platform::win_GetCtlHandle(d, kMarks);
        // A negative index means that no mark is selected, and then nothing is deleted.
        if (const int i = platform::lbox_GetSelIndex(list); i >= 0) platform::lbox_Delete(list, i);
    } else if (clicked(e, kPhrase)) apri_segno(d, "avi", dlg_frase_Create);
    else if (chiede_annulla(e)) {
        // This closes the MCI devices the program has open, not only movieA.
        shell::mciSendStringA("close all");
        annulla(d, chiusura_di(kDlgMarcaAvi)->kind);
    } else if (clicked(e, 1)) applica_segni(d);
    else return false;
    return true;
}

}  // namespace dialogs
