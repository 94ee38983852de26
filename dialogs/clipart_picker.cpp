// The clip-art picker.
#include "dialogs/clipart_picker.h"

#include <utility>

#include "dialogs/bitmap_preview.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/loadable_pictures.h"
#include "pagedb/databases.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/paths.h"
#include "shell/facts.h"

namespace dialogs {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Event;

// Lists the loadable pictures of the clip-art folder by category and passes each one chosen
// straight to the dialog that opened the picker. Opening first rebuilds the `file_metafile` facts,
// and the handler then fills the file list from them, so switching category does not read the
// folder again. A choice takes effect at once in the opener's field and preview, with no
// confirming step. The first row is also the category shown at opening.
constexpr std::pair<const char*, const char*> kCategorie[] = {
    {"Uccelli", "a1"},    {"Animali", "b1"},   {"Quadri", "c1"},     {"Scienze", "d1"},
    {"Sicurezza", "e1"},  {"Trasporti", "f1"}, {"Personaggi", "g1"}, {"Scuola", "h1"}};

std::string clipart_folder() { return platform::in_program_folder("clipart\\"); }

// One `file_metafile`(Code, Name) for every picture of the folder, in listing order.
void cerca_i_metafile() {
    auto& state = pagedb::database_stato();
    state.remove_all("file_metafile");
    // The first two characters are the category code, so "a1gufo.bmp" is filed under "a1". Shorter
    // names have no code and are skipped.
    for (const std::string& name : immagini_caricabili(clipart_folder()))
        if (name.size() >= 2)
            state.add_end(Term::compound("file_metafile", {Term::string(name.substr(0, 2)), Term::string(name)}));
}

// True while the picker fills its own lists, whose selection is then not the author's.
bool filling = false;

// Selecting a row from code can raise the same notification as a click. The flag makes the handler
// swallow it, so the opener's picture stays untouched until the user picks; any new exit from this
// function must clear it.
void fill_files(Window d, const std::string& code, bool select_first) {
    filling = true;
    const Window list = platform::win_GetCtlHandle(d, kClipArtFile);
    platform::lbox_Clear(list);
    for (const Term& f : pagedb::database_stato().all(Pattern{"file_metafile", {Term::string(code), {}}}))
        platform::lbox_Add(list, -1, f.args()[1].as_string());
    if (select_first && platform::lbox_CountAll(list) > 0) platform::lbox_SetSel(list, 0);
    filling = false;
}

void show_in_opener(Window d, const std::string& name) {
    const Window opener = platform::win_GetParent(d);
    const std::string path = clipart_folder() + name;
    platform::ctl_SetText(opener, kPictureField, path);
    const Window preview = platform::win_GetCtlHandle(opener, kPreview);
    bmpctrl_SetBMPFile(preview, path);
    platform::win_Invalidate(preview);
}

bool dlg_clipart_eh(Window d, const Event& e) {
    if (e.kind == platform::e_create) {
        const Window categories = platform::win_GetCtlHandle(d, kClipArtCategorie);
        for (const auto& [name, code] : kCategorie) platform::lbox_Add(categories, -1, name);
        platform::lbox_SetSel(categories, 0);
        // Must name the same row as the selection just set, or the files would not match the
        // highlighted category.
        fill_files(d, kCategorie[0].second, true);
        return true;
    }
    if (e.kind != platform::e_control || e.notification != platform::cn_SelChanged) return false;
    if (e.id == kClipArtCategorie) {
        // With no category selected the empty text matches no row, and the file list stays as it
        // was. After a change no file is preselected.
        if (auto code = corrispondenza_biuniv(voce_scelta(d, kClipArtCategorie).value_or(""))) fill_files(d, *code, false);
        return true;
    }
    if (e.id != kClipArtFile || filling) return e.id == kClipArtFile;
    const std::string name = voce_scelta(d, kClipArtFile).value_or("");
    if (!name.empty()) show_in_opener(d, name);
    return true;
}

}  // namespace

std::optional<std::string> corrispondenza_biuniv(const std::string& category) {
    for (const auto& [name, code] : kCategorie)
        if (category == name) return code;
    return std::nullopt;
}

void dlg_clipart_Create(Window image_dialog) {
    // The facts must be ready before the dialog is created, because its e_create branch already
    // reads them.
    cerca_i_metafile();
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgClipArt, image_dialog, platform::Handler(dlg_clipart_eh));
}

}  // namespace dialogs
