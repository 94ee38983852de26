// The image dialog.
#include "dialogs/image_dialog.h"

#include <algorithm>

#include "dialogs/bitmap_preview.h"
#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/object_lists.h"
#include "dialogs/pickers.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "pagedb/term_text.h"
#include "pagedb/tokens.h"
#include "pagedb/whole_number.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "platform/imaging/bitmap.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"

namespace dialogs {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Event;

constexpr int kFileButton = 10005, kLeft = 10368, kTop = 10369, kRight = 10065, kBottom = 10117, kMode = 10390;
constexpr int kChoose = 10560, kPresets = 10559, kNone = 10558, kPreviewButton = 10561, kClipArt = 10562;
constexpr int kEffect = 10557, kDelay = 10565, kGrain = 10566;

// What the dialog opens with.
struct ImageApertura {
    // The effect parts stay text from the opening effect string to the fields and back; only the
    // preview turns them into numbers.
    std::string file, effect, delay, grain;
    // Zero-based row in the list of display modes.
    int mode_index = 0;
    pagedb::Rct rect;
};
// One record shared by every opening of the dialog. dlg_immagini1_Create must fill it before it
// creates the window, because fill_image reads it while the create event is handled.
ImageApertura& image_apertura() {
    static ImageApertura a;
    return a;
}

std::string text(Window d, int id) { return platform::ctl_GetText(d, id); }

// The three fields are where the current effect lives: anteprima and store_image read it back from
// them, so a preset or a reset needs no other bookkeeping.
void set_effect(Window d, const std::string& effect, const std::string& delay, const std::string& grain) {
    platform::ctl_SetText(d, kEffect, effect);
    platform::ctl_SetText(d, kDelay, delay);
    platform::ctl_SetText(d, kGrain, grain);
}

void fill_image(Window d) {
    const ImageApertura& a = image_apertura();
    platform::ctl_SetText(d, kPictureField, a.file);
    // The values and the field ids are two parallel arrays in the order left, top, right, bottom;
    // a change to one needs the same change in the other.
    const int values[] = {a.rect.left, a.rect.top, a.rect.right, a.rect.bottom};
    const int fields[] = {kLeft, kTop, kRight, kBottom};
    for (int i = 0; i < 4; ++i) platform::ctl_SetText(d, fields[i], std::to_string(values[i]));
    const Window modes = platform::win_GetCtlHandle(d, kMode);
    for (const std::string& m : modi_di_visualizzazione()) platform::lbox_Add(modes, -1, m);
    // The selection follows the loop because the index refers to rows that exist only once the
    // modes are added. Index 0 is "stira".
    platform::lbox_SetSel(modes, a.mode_index);
    set_effect(d, a.effect, a.delay, a.grain);
}

void show_in_preview(Window d, const std::string& file) {
    const Window preview = platform::win_GetCtlHandle(d, kPreview);
    bmpctrl_SetBMPFile(preview, file);
    platform::win_Invalidate(preview);
}

// Replays the typed effect on the preview. With no picture name, or a number that cannot be read,
// it returns silently and the preview keeps the effect it had.
void anteprima(Window d) {
    if (text(d, kPictureField).empty()) return;
    const auto effect = pagedb::whole_number(text(d, kEffect));
    const auto delay = pagedb::whole_number(text(d, kDelay));
    const auto grain = pagedb::whole_number(text(d, kGrain));
    if (!effect || !delay || !grain) return;
    // The arguments go effect, grain, delay, while the fields and the effect text go effect,
    // delay, grain. The repaint that follows is what makes the preview use the new numbers.
    metti_effetto(*effect, *grain, *delay);
    platform::win_Invalidate(platform::win_GetCtlHandle(d, kPreview));
}

// "predefiniti": an effect of the program's "lista.lst" ("Name;effect delay grain" per line).
void predefiniti(Window d) {
    auto& effects = pagedb::database_effetti();
    // Facts from an earlier press are dropped first, so the choice shows just what this load
    // brings in.
    effects.remove_all("effetto_animato");
    const std::string list = platform::program_folder() + "lista.lst";
    // A list that cannot be read or parsed ends the command here, with the effect fields
    // untouched.
    if (!shell::trap([&] { pagedb::load_text(effects, platform::read_text(list)); })) return;
    std::vector<std::string> names;
    for (const Term& f : effects.all(Pattern::any("effetto_animato"))) names.push_back(f.args()[0].as_string());
    auto choice = platform::dlg_ListSelect("scegli l'effetto", names, 0);
    if (!choice) return;
    const auto semicolon = choice->text.find(';');
    if (semicolon == std::string::npos) return;
    // For a line "Onda;12 3 4" the text after the semicolon is "12 3 4", which fills effect 12,
    // delay 3 and grain 4. A line without three parts changes nothing.
    if (auto parts = dividi_effetto(choice->text.substr(semicolon + 1))) set_effect(d, parts->effect, parts->delay, parts->grain);
}

// Changes the name field and the preview only; the page gets the picture when store_image runs.
void file_button(Window d) {
    const auto file = immagine_scelta("Immagini", "Scegli l'immagine", platform::fd_Multiple, false,
                                      cartella_del_campo(d, kPictureField));
    if (!file) return;
    platform::ctl_SetText(d, kPictureField, *file);
    show_in_preview(d, *file);
}

// The folder of an applied picture goes in front of `path_della_immagine`, once.
void remember_folder(const std::string& file) {
    auto& state = pagedb::database_stato();
    const Term folder = Term::compound("path_della_immagine", {Term::string(shell::folder_part(file))});
    // Runs until no equal fact is left, so a folder used again moves to the front instead of being
    // listed twice. The other folders keep their order.
    while (state.remove_first(folder)) {}
    state.add_front(folder);
}

// "semplice" takes the picture's own size at (left, top).
std::pair<int, int> rinnova_semplice(const std::string& file, const std::string& mode, const pagedb::Rct& r) {
    // In the other modes the drawn corner stands. For "semplice", a 200 by 100 picture at (30, 40)
    // ends at (230, 140).
    if (mode != "semplice") return {r.right, r.bottom};
    const auto path = shell::trap([&] { return shell::tentativi(file); });
    platform::FileInfo info;
    // If the file is not found or its header cannot be read, the drawn corner is kept. The path is
    // tested first because the second test dereferences it.
    if (!path || !shell::trap([&] { platform::L_FileInfo(*path, info); })) return {r.right, r.bottom};
    return {r.left + info.Width, r.top + info.Height};
}

// Apply: false for bad input; a mode the picture cannot have closes the dialog after its note.
bool store_image(Window d, Window page) {
    const std::string file = text(d, kPictureField);
    if (!platform::file_exists(file)) return false;
    shell::camb_dir_scelta(file);
    remember_folder(file);
    // The folder has been remembered by now, and stays so even when one of the checks below
    // refuses the apply.
    const auto names = conditio_img1(page);
    if (!names) return false;
    const Window modes = platform::win_GetCtlHandle(d, kMode);
    const int index = platform::lbox_GetSelIndex(modes);
    if (index < 0) return false;
    const std::string mode = platform::lbox_GetItem(modes, index);
    // Joined with single blanks, the form that dividi_effetto takes apart when the picture is
    // edited again.
    const std::string effect = text(d, kEffect) + " " + text(d, kDelay) + " " + text(d, kGrain);
    std::optional<int> v[6];
    // The first four fields are the rectangle; the last two give verifica_modo the picture's size.
    // One unreadable number refuses the apply before the page is touched.
    const int fields[] = {kLeft, kTop, kRight, kBottom, kPreviewWidth, kPreviewHeight};
    for (int i = 0; i < 6; ++i)
        if (!(v[i] = pagedb::whole_number(text(d, fields[i])))) return false;
    pagedb::Rct r{*v[0], *v[1], *v[2], *v[3]};
    const int client_width = platform::win_GetClientRect(page).right;
    if (auto note = verifica_modo(mode, r.right - r.left, r.bottom - r.top, *v[4], *v[5], file, client_width)) {
        platform::dlg_Note(*note);
        mess(d);
        return false;
    }
    // Done after the check, on purpose harmless: verifica_modo has no rule for "semplice", the one
    // mode whose corner changes here.
    std::tie(r.right, r.bottom) = rinnova_semplice(file, mode, r);
    unisci_immagine(platform::win_GetText(page), pagedb::Immagine{nome_da_scrivere(*names, file), mode, effect, r});
    return true;
}

}  // namespace

// These strings are both the rows of the list box and the mode names stored with a picture.
// Changing a spelling would make dlg_immagini1_Create refuse pictures stored under the old one.
const std::vector<std::string>& modi_di_visualizzazione() {
    static const std::vector<std::string> modes{"stira",  "semplice",        "finestra", "riempi rettangolo", "sprite",
                                                "panorama", "alto_basso",    "sinistra_destra", "spirale", "A-B",
                                                "B-A",    "S-D",             "D-S"};
    return modes;
}

// For "12 3 4" the rest after the second word is " 4"; it must hold the separator and at least one
// more character, hence the minimum of 2. The third part is taken whole, so "12 3 4 5" gives the
// grain "4 5".
std::optional<TestoEffetto> dividi_effetto(const std::string& text) {
    auto first = pagedb::fronttoken(text);
    if (!first) return std::nullopt;
    auto second = pagedb::fronttoken(first->rest);
    if (!second || second->rest.size() < 2) return std::nullopt;
    return TestoEffetto{std::string(first->text), std::string(second->text), std::string(second->rest.substr(1))};
}

// The comparisons for the scrolling modes are strict: a picture 300 wide in a rectangle 300 wide
// fails "sinistra_destra", since nothing is left to scroll. "finestra" needs the picture larger in
// just one direction. Modes not named here pass.
std::optional<std::string> verifica_modo(const std::string& mode, int w, int h, int pic_w, int pic_h,
                                         const std::string& file, int client_width) {
    if (mode == "finestra" && !(w < pic_w || h < pic_h)) return kNoteModalita;
    if (mode == "alto_basso" && !(h < pic_h)) return kNoteModalita;
    if (mode == "sinistra_destra" && !(w < pic_w)) return kNoteModalita;
    if (mode == "panorama") {
        // The last dot counts as the start of an extension only if no path separator follows it,
        // so a dot in a folder name is not mistaken for one. Case is folded, so "BMP" passes too.
        const auto dot = file.rfind('.');
        const bool bitmap = dot != std::string::npos && file.find_first_of("\\/", dot) == std::string::npos &&
                            pagedb::fold_case(file.substr(dot + 1)) == "bmp";
        if (!bitmap) return kNotePanorama;
        // Equal widths pass: a picture 640 wide suits a client area 640 wide, but not one of 641.
        if (client_width > pic_w) return kNoteModalita;
    }
    return std::nullopt;
}

bool dlg_immagini1_Create(Window page, const std::string& file, const std::string& mode, const std::string& effect) {
    bmpctrl_register();
    metti_effetto(0, 0, 0);
    // The preview starts on the picture, or on none.
    if (file.empty()) pagedb::database_ctrl_bmp().remove_all("ctrl_bmp");
    else bmpctrl_SetBMPFile(page, file);
    const auto rect = editing::rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru");
    // cerca_il_numero counts from 1: "semplice" is position 2 and is stored below as row 1.
    const auto position = cerca_il_numero(mode, modi_di_visualizzazione());
    const auto parts = dividi_effetto(effect);
    if (!rect || !position || !parts) return false;
    // Must precede the creation of the window, whose create event reads this record.
    image_apertura() = {file, parts->effect, parts->delay, parts->grain, *position - 1, editing::from_rct(*rect)};
    // The call is modal, so true means that the dialog was shown, not that a picture was applied.
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgImmagini, page, platform::Handler(dlg_immagini1_eh));
    return true;
}

// The order of the tests matters at the end: Apply with an empty name is caught by the note and
// leaves the dialog open, while Apply with a name falls through to the closing clauses, which
// receive store_image as their apply step.
bool dlg_immagini1_eh(Window d, const Event& e) {
    if (e.kind == platform::e_create) {
        fill_image(d);
        return true;
    }
    if (clicked(e, kNone)) set_effect(d, "1000", "1", "1");
    else if (clicked(e, kClipArt)) selettori().dlg_clipart_Create(d);
    else if (clicked(e, kPreviewButton)) anteprima(d);
    else if (clicked(e, kPresets)) predefiniti(d);
    else if (clicked(e, kChoose)) {
        // Set before the picker opens, so that the fact is in place while the picker runs.
        shell::set_single(pagedb::database_stato(), shell::str_fact("arrivo_da", "immagini"));
        selettori().dlg_effetti_Create(d);
    } else if (clicked(e, kFileButton)) file_button(d);
    else if (clicked(e, 1) && text(d, kPictureField).empty()) platform::dlg_Note(kNoteNomeFile);
    else return clausole_di_chiusura(d, e, *chiusura_di(kDlgImmagini), [d](Window page) { return store_image(d, page); });
    return true;
}

}  // namespace dialogs
