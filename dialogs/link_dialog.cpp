// The Link dialog, its code-text rules and the rich-text calls that write the link.
#include "dialogs/link_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

#include "media/page_text_size.h"
#include "pagedb/whole_number.h"
#include "pagedb/databases.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/richtext/ter.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"

namespace dialogs {

namespace {

using pagedb::Pattern;
using platform::Event;

// The caption of kPicker doubles as the picking mode: the two radio buttons write "File..." or
// "Comando" on it, and pick_target reads it back.
constexpr int kPicker = 10005, kTarget = 10173, kLeft = 10174, kTop = 10175, kRight = 10176, kBottom = 10177,
              kScoreLabel = 10181, kScore = 10182, kWindowType = 10180, kFileRadio = 10183, kCommandRadio = 10184;
constexpr const char* kPickingMode = "coordinate_per_link_S";
constexpr const char* kCommands[] = {"Pagina successiva", "Pagina precedente", "Indice", "Procedura stampa"};

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// accented characters can have where char is signed.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool is_click(const Event& e, int id) {
    return e.kind == platform::e_control && e.id == id && e.notification == platform::cn_Clicked;
}

// True while the dialog fills its own controls: their notifications are not the author's.
bool filling = false;

// Writes the link into the dialog's rich-text control and closes the dialog.
void bandito1(Window dialog, const std::string& code) {
    // The mode leaves corner picking before the dialog is destroyed, so forget_dialog later finds
    // nothing to reset and only removes the window record.
    shell::set_single(pagedb::database_stato(), shell::str_fact("voduru_zureduv1", "normale"));
    const Window control = platform::win_GetParent(dialog);
    // Without text on the clipboard the phrase is empty: the hidden code is still inserted, but no
    // visible words follow it.
    const std::string phrase = platform::cb_StringAvailable() ? platform::cb_GetString() : std::string();
    platform::TerDeleteBlock(control, true);
    // Styles apply to what is inserted next, so the order matters: hidden on, code in, hidden off,
    // then link style and colour, then the phrase. With hidden left on, the phrase would vanish
    // along with the code.
    platform::SetTerCharStyle(control, platform::ter_Hidden, true, true);
    platform::TerInsertText(control, code, -1, -1, true);
    platform::SetTerCharStyle(control, platform::ter_Hidden, false, false);
    platform::SetTerCharStyle(control, platform::ter_HyperLink, true, true);
    platform::SetTerColor(control, kLinkPhraseColour, true);
    platform::TerInsertText(control, phrase, -1, -1, true);
    platform::win_Destroy(dialog);
}

// Takes the fields as raw text without judging them; parser decides what is acceptable. The window
// type is the list index, so it depends on the order in which fill_controls adds the two entries.
LinkFields read_fields(Window dialog) {
    LinkFields f;
    f.target = platform::ctl_GetText(dialog, kTarget);
    f.left = platform::ctl_GetText(dialog, kLeft);
    f.top = platform::ctl_GetText(dialog, kTop);
    f.right = platform::ctl_GetText(dialog, kRight);
    f.bottom = platform::ctl_GetText(dialog, kBottom);
    f.score = platform::ctl_GetText(dialog, kScore);
    f.window_type = platform::lbox_GetSelIndex(platform::win_GetCtlHandle(dialog, kWindowType));
    return f;
}

// Fills the right and bottom edges from the size of a chosen page; the file is only read, its
// attributes stay as they are. Anything unreadable leaves the fields as they were.
void aggiungi_le_ccoo(const std::string& file, Window dialog) {
    // Only a name containing ".pag", in any letter case, is measured. A chosen sound or RTF file
    // leaves the edges alone.
    if (lower(file).find(".pag") == std::string::npos) return;
    const auto text = shell::trap([&] { return platform::read_text(file); });
    if (!text) return;
    const auto size = media::cerca_sfondo(*text);
    // The size is added to the corner already typed: with left 100, top 50 and a page of 320 by
    // 240, right becomes 420 and bottom 290. If left or top is not a whole number, neither edge is
    // written.
    const auto left = pagedb::whole_number(platform::ctl_GetText(dialog, kLeft));
    const auto top = pagedb::whole_number(platform::ctl_GetText(dialog, kTop));
    if (!size || !left || !top) return;
    // Wide sums: an edge beyond the 32-bit range is no edge, and the fields stay as they were.
    const std::int64_t right = std::int64_t(*left) + size->width, bottom = std::int64_t(*top) + size->height;
    const auto fits = [](std::int64_t v) { return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max(); };
    // Both sums are checked before either field is written, so the two edges change together or
    // not at all. Left 2147483647 with width 10, for instance, changes nothing.
    if (!fits(right) || !fits(bottom)) return;
    platform::ctl_SetText(dialog, kRight, std::to_string(right));
    platform::ctl_SetText(dialog, kBottom, std::to_string(bottom));
}

void pick_target(Window dialog) {
    if (platform::ctl_GetText(dialog, kPicker) == "Comando") {
        // The chosen command goes into the target field with its capital letter; parser
        // lower-cases the target before comparing, so its own list of commands must keep the same
        // wording as kCommands.
        auto choice = platform::dlg_ListSelect("Scegli un comando:", {std::begin(kCommands), std::end(kCommands)}, 0);
        if (choice) platform::ctl_SetText(dialog, kTarget, choice->text);
        return;
    }
    auto chosen = platform::dlg_GetFileName("*.pag;*.wav;*.rtf", {{"File RTF", "*.rtf"}, {"Pagina", "*.pag"}, {"Suono", "*.wav"}},
                                            "Carica il collegamento", platform::fd_Multiple);
    // A cancelled choice, a file that does not exist and a failed check all end here, with the
    // target and the edges unchanged.
    if (!chosen || !shell::trap([&] { return platform::file_exists(chosen->name); })) return;
    platform::ctl_SetText(dialog, kTarget, chosen->name);
    aggiungi_le_ccoo(chosen->name, dialog);
}

// Runs when the author changes the window type. The score field is enabled for index 1 only, and
// the reminder appears only while right and bottom both read exactly "0".
void metti_ancora_coo(Window dialog) {
    const bool scored = platform::lbox_GetSelIndex(platform::win_GetCtlHandle(dialog, kWindowType)) == 1;
    platform::ctl_Enable(dialog, kScoreLabel, scored);
    platform::ctl_Enable(dialog, kScore, scored);
    if (platform::ctl_GetText(dialog, kRight) == "0" && platform::ctl_GetText(dialog, kBottom) == "0")
        platform::dlg_Note(kNoteCoordinate);
}

// The flag must be up before the list is filled: a selection notification raised here would
// otherwise reach metti_ancora_coo and could show its note before the author has done anything.
void fill_controls(Window dialog) {
    filling = true;
    const Window types = platform::win_GetCtlHandle(dialog, kWindowType);
    platform::lbox_Add(types, -1, "PopUp/con riquadro");
    platform::lbox_Add(types, -1, "valutazione per esercizio");
    platform::lbox_SetSel(types, 0);
    platform::ctl_SetChecked(dialog, kFileRadio, true);
    filling = false;
}

// However the dialog goes, the page window stops picking corners for it.
void forget_dialog(Window dialog) {
    auto& state = pagedb::database_stato();
    auto recorded = state.first(Pattern::any("finestra_per_link_s"));
    // A record that names another dialog is left alone, so the destruction of this one does not
    // stop corner picking for a different Link dialog.
    if (!recorded || shell::window_of(recorded->args()[0]) != dialog) return;
    state.remove_all("finestra_per_link_s");
    // The mode is reset only while it is still corner picking; a mode set in the meantime, such as
    // the "normale" from bandito1, is not overwritten.
    if (shell::holds(state, "voduru_zureduv1", kPickingMode))
        shell::set_single(state, shell::str_fact("voduru_zureduv1", "normale"));
}

}  // namespace

// The order of the tests sets the form of the code. Commands and then sound or RTF targets return
// as lower-cased text without edges, so they are accepted whatever the edges hold; only the
// remaining targets need a rectangle.
LinkCode parser(const LinkFields& f) {
    const std::string tl = lower(f.target);
    for (const char* command : {"pagina precedente", "pagina successiva", "indice", "procedura stampa"})
        if (tl == command) return {tl, ""};
    if (tl.find(".wav") != std::string::npos || tl.find(".rtf") != std::string::npos) return {tl, ""};
    const bool right_zero = f.right == "0", bottom_zero = f.bottom == "0";
    // Target and edges are joined by single blanks in the order left, top, right, bottom, as in
    // "a.pag 10 20 330 260".
    const std::string place = f.target + " " + f.left + " " + f.top + " " + f.right + " " + f.bottom;
    // An exercise answer is refused for its edges only when right and bottom are both "0", and
    // then for an empty score. Score 6 with the place "a.pag 10 20 330 260" gives "|6 *a.pag 10 20
    // 330 260"; the pop-up form of the same place is "*a.pag 10 20 330 260".
    if (f.window_type == 1) {
        if (right_zero && bottom_zero) return {std::nullopt, kNoteValoriZero};
        if (f.score.empty()) return {std::nullopt, kNoteVoto};
        return {"|" + f.score + " *" + place, ""};
    }
    // A pop-up window needs both its right and bottom edges: one of them "0" is refused as well,
    // with the same note, so the author's input is not dropped without a word.
    if (right_zero || bottom_zero) return {std::nullopt, kNoteValoriZero};
    return {"*" + place, ""};
}

Window dlg_link_Create(Window control) {
    auto& state = pagedb::database_stato();
    shell::set_single(state, shell::str_fact("voduru_zureduv1", kPickingMode));
    const Window dialog = platform::win_CreateResDialog(platform::w_ModelessDialog, kDlgLink, control, platform::Handler(dlg_link_eh));
    // The record can only follow the creation, since it holds the new window's handle.
    // coordinate_per_link needs both this record and the mode set above, and ignores presses while
    // either is absent.
    shell::set_single(state, pagedb::Term::compound("finestra_per_link_s", {shell::window_term(dialog)}));
    return dialog;
}

bool dlg_link_eh(Window dialog, const Event& e) {
    if (e.kind == platform::e_create) {
        fill_controls(dialog);
        return true;
    }
    if (e.kind == platform::e_destroy) {
        forget_dialog(dialog);
        return false;
    }
    // Besides foreign events, this drops the notifications raised while fill_controls is at work.
    if (e.kind != platform::e_control || filling) return false;
    if (is_click(e, kFileRadio)) platform::ctl_SetText(dialog, kPicker, "File...");
    else if (is_click(e, kCommandRadio)) platform::ctl_SetText(dialog, kPicker, "Comando");
    else if (is_click(e, kPicker)) pick_target(dialog);
    else if (e.id == kWindowType && e.notification == platform::cn_SelChanged) metti_ancora_coo(dialog);
    else if (is_click(e, 1)) {
        // A refused link only shows its note: the dialog stays open with its fields intact, so the
        // author can correct them and press OK again. An accepted one closes the dialog through
        // bandito1.
        const LinkCode link = parser(read_fields(dialog));
        if (link.code) bandito1(dialog, *link.code);
        else platform::dlg_Note(link.note);
    } else {
        return false;
    }
    return true;
}

// Returns false for events it does not use, and true once a press has been taken as a corner.
// Which page window was pressed plays no part; only the button and the point count.
bool coordinate_per_link(Window, const Event& e) {
    auto& state = pagedb::database_stato();
    if (e.kind != platform::e_mousedown || !shell::holds(state, "voduru_zureduv1", kPickingMode)) return false;
    if (e.button != platform::mb_Left && e.button != platform::mb_Right) return false;
    auto recorded = state.first(Pattern::any("finestra_per_link_s"));
    if (!recorded) return false;
    const Window dialog = shell::window_of(recorded->args()[0]);
    const bool left = e.button == platform::mb_Left;
    // One press fills two fields: a left press at (40, 25) writes 40 to left and 25 to top, a
    // right press there writes them to right and bottom. An error while writing is trapped, and
    // the press still counts as handled.
    shell::trap([&] {
        platform::ctl_SetText(dialog, left ? kLeft : kRight, std::to_string(e.point.x));
        platform::ctl_SetText(dialog, left ? kTop : kBottom, std::to_string(e.point.y));
    });
    return true;
}

}  // namespace dialogs
