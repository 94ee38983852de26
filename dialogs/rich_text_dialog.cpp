// The rich-text file dialog.
#include "dialogs/rich_text_dialog.h"

#include <algorithm>
#include <optional>

#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/link_dialog.h"
#include "dialogs/object_lists.h"
#include "editing/list_primitives.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "pagedb/whole_number.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/richtext/ter.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/handles.h"

namespace dialogs {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Event;

constexpr int kApply = 10480, kHelp = 10481, kFileButton = 10005, kFile = 10486, kBackgroundButton = 10487,
              kBackgroundField = 10488, kVertical = 10492, kHorizontal = 10493, kEdit = 10489;
// Left, top, right, bottom: the fields stand in this order from left to right.
constexpr int kRect[] = {10482, 10484, 10483, 10485};
// The editor window over the dialog.
constexpr int kEditorStyle = 0x0C7D;

const std::vector<std::string>& si_no() {
    static const std::vector<std::string> values{"no", "si"};
    return values;
}

struct RichTextApertura {
    pagedb::Rct rect;
    std::string file, background;
    int vertical = 0, horizontal = 0;
};
RichTextApertura& rich_text_apertura() {
    static RichTextApertura a;
    return a;
}

void fill_rich_text(Window d) {
    const RichTextApertura& a = rich_text_apertura();
    const int values[] = {a.rect.left, a.rect.top, a.rect.right, a.rect.bottom};
    for (int i = 0; i < 4; ++i) platform::ctl_SetText(d, kRect[i], std::to_string(values[i]));
    platform::ctl_SetText(d, kFile, a.file);
    platform::ctl_SetText(d, kBackgroundField, a.background);
    for (auto [id, index] : {std::pair{kVertical, a.vertical}, std::pair{kHorizontal, a.horizontal}}) {
        const Window box = platform::win_GetCtlHandle(d, id);
        for (const std::string& v : si_no()) platform::lbox_Add(box, -1, v);
        platform::lbox_SetSel(box, index);
    }
}

std::optional<Window> editor() {
    auto fact = pagedb::database_stato().first(Pattern::any("componente_te"));
    if (!fact) return std::nullopt;
    const Window w = shell::window_of(fact->args()[0]);
    return platform::win_Exists(w) ? std::optional<Window>(w) : std::nullopt;
}

bool native(const Event& e, std::uint32_t message) { return e.kind == platform::e_native && e.message == message; }

// A link phrase was clicked in the editor: its text and code in a note.
bool show_link(const Event& e) {
    if (!native(e, platform::kTerHypertextMessage) || !pagedb::al()) return false;
    const auto w = editor();
    if (!w) return false;
    std::string phrase, code;
    platform::TerGetHypertext2(*w, -1, -1, phrase, code, 0);
    platform::dlg_Note(testo_evidenziato(phrase, code));
    return true;
}

// The editor asks for a link of its selection: the "Link" dialog over the editor.
bool make_link(const Event& e) {
    if (!native(e, platform::kTerLinkRequestMessage) || e.wparam != platform::kTerLinkRequestW ||
        e.lparam != platform::kTerLinkRequestL || !pagedb::al())
        return false;
    const auto w = editor();
    if (!w) return false;
    dlg_link_Create(*w);
    return true;
}

void choose(Window d, int field, const std::string& mask, const std::string& filter, const std::string& title) {
    if (const auto file = file_scelto(mask, filter, title, 0, true, cartella_del_campo(d, field)))
        platform::ctl_SetText(d, field, *file);
}

// The editor stands at (30, 30) of the dialog, at most 630 x 450, and ends above the row of
// "&Applica" and "&Cancella" and inside the dialog: a dialog smaller than the editor keeps its
// buttons in reach.
platform::Rct editor_rect(Window d) {
    constexpr int kAt = 30, kWidth = 630, kHeight = 450, kGap = 4;
    const platform::Rct client = platform::win_GetClientRect(d);
    int bottom = client.bottom;
    for (int id : {kApply, 2}) bottom = std::min(bottom, platform::win_GetOuterRect(platform::win_GetCtlHandle(d, id)).top);
    return {kAt, kAt, std::max(kAt + 1, std::min(kAt + kWidth, client.right - kGap)),
            std::max(kAt + 1, std::min(kAt + kHeight, bottom - kGap))};
}

void edit(Window d) {
    const std::string file = platform::ctl_GetText(d, kFile);
    if (file.empty() || !shell::trap([&] { return platform::file_exists(file); })) {
        platform::dlg_Note(kNoteFileNonEsiste);
        return;
    }
    const platform::Rct r = editor_rect(d);
    const Window w = platform::TerCreateWindowAlt(r.left, r.top, r.right - r.left, r.bottom - r.top, 0, d, kEditorStyle);
    platform::win_EnableHook(d, true);
    shell::set_single(pagedb::database_stato(), Term::compound("componente_te", {shell::window_term(w)}));
    platform::ReadTerFile(w, file);
}

// Text typed in the editors of "&Edita" is never dropped without a word: before the dialog
// closes, each editor whose text changed since it was read or saved asks whether to save it
// ("Si" writes its file, as Ctrl+S does). False when the author chose "Annulla" or a save
// failed: the dialog then stays open with its editors.
bool editors_may_close(Window d) {
    for (Window w : platform::ter_Controls(d))
        if (!platform::ter_OfferSave(w)) return false;
    return true;
}

// Apply: the object in front of `file_rtf`; false for bad input.
bool store_rich_text(Window d, Window page) {
    if (!conditio_rtf(page)) return false;
    const std::string file = platform::ctl_GetText(d, kFile);
    if (file.empty() || !platform::file_exists(file)) return false;
    shell::camb_dir_scelta(file);
    std::optional<int> v[4];
    for (int i = 0; i < 4; ++i)
        if (!(v[i] = pagedb::whole_number(platform::ctl_GetText(d, kRect[i])))) return false;
    const std::string vertical = voce_scelta(d, kVertical).value_or(""), horizontal = voce_scelta(d, kHorizontal).value_or("");
    if (vertical.empty() || horizontal.empty()) return false;
    const pagedb::FileRtf object{file, platform::ctl_GetText(d, kBackgroundField), horizontal, vertical,
                                 {*v[0], *v[1], *v[2], *v[3]}};
    editing::metti_lista("file_rtf", editing::unisci(object, prendi_rtf()));
    return true;
}

}  // namespace

std::string testo_evidenziato(const std::string& phrase, const std::string& code) {
    return "Testo evidenziato : " + phrase + " \nCollegato con : " + code;
}

bool dlg_file_rtf_Create(Window page, const std::string& file, const std::string& background,
                         const std::string& vertical, const std::string& horizontal) {
    const auto rect = editing::rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru");
    const auto v = cerca_il_numero(vertical, si_no()), h = cerca_il_numero(horizontal, si_no());
    if (!rect || !v || !h) return false;
    rich_text_apertura() = {editing::from_rct(*rect), file, background, *v - 1, *h - 1};
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgFileRtf, page, platform::Handler(dlg_file_rtf_eh));
    return true;
}

bool dlg_file_rtf_eh(Window d, const Event& e) {
    if (e.kind == platform::e_create) {
        fill_rich_text(d);
        return true;
    }
    if (show_link(e) || make_link(e)) return true;
    if (clicked(e, kHelp)) ass(chiusura_di(kDlgFileRtf)->help_context);
    else if (clicked(e, kFileButton)) choose(d, kFile, "*.rtf", "File RTF", "Carica l'Ipertesto");
    else if (clicked(e, kBackgroundButton))
        choose(d, kBackgroundField, "*.bmp", "IMMAGINI", "Carica l'Immagine per lo sfondo");
    else if (clicked(e, kEdit)) edit(d);
    else if (clicked(e, kApply)) {
        if (editors_may_close(d)) applica(d, "rtf", [d](Window page) { return store_rich_text(d, page); });
    } else if (chiede_annulla(e)) {
        if (editors_may_close(d)) annulla(d, "rtf");
    }
    else return false;
    return true;
}

}  // namespace dialogs
