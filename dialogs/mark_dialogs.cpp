// The phrase and picture marks.
#include "dialogs/mark_dialogs.h"

#include <algorithm>
#include <vector>

#include "dialogs/bitmap_preview.h"
#include "dialogs/composition_templates.h"
#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/object_lists.h"
#include "editing/selection_state.h"
#include "media/page_text_size.h"
#include "pagedb/databases.h"
#include "pagedb/tokens.h"
#include "pagedb/whole_number.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/media_calls.h"

namespace dialogs {

namespace {

// Phrase dialog.
constexpr int kPhrase = 10510, kSize = 10512, kColour = 10513, kPhraseLinkButton = 10115, kPhraseLink = 10514;
// Control ids are unique only within one dialog: 10065 is the phrase's y here but a link field in
// the picture dialog, and 10118 is also shared. Each constant must be used with its own dialog's
// window.
constexpr int kPhraseX = 10516, kPhraseY = 10065, kPhraseL1 = 10517, kPhraseL2 = 10518, kPhraseL3 = 10117,
              kPhraseL4 = 10118;
// Image dialog.
constexpr int kImgFileButton = 10367, kImgX = 10368, kImgY = 10369, kImgLinkButton = 10377, kImgLink = 10118;
constexpr int kImgL1 = 10522, kImgL2 = 10523, kImgL3 = 10524, kImgL4 = 10065;

// What an opener's mark changes on it: its position field, its mark list, the buttons shown and
// hidden once the mark is added.
struct Opener {
    int position, list;
    std::vector<int> shown, hidden;
};

// The opener that `discrimina_bo` names, for a phrase (true) or a picture.
std::optional<Opener> opener_of(bool phrase) {
    auto fact = pagedb::database_pagina().first(pagedb::Pattern::any("discrimina_bo"));
    const std::string who = fact ? fact->args()[0].as_string() : "";
    // For the sound opener, a phrase also shows button 10340, while a picture shows only button 1.
    // The video opener shows the same two buttons for both kinds of mark.
    if (who == "suono") return Opener{10499, 10501, phrase ? std::vector<int>{1, 10340} : std::vector<int>{1}, {10502, 10503}};
    if (who == "avi") return Opener{10552, 10550, {1, 10340}, {10339, 10551}};
    return std::nullopt;
}

std::string text(Window d, int id) { return platform::ctl_GetText(d, id); }

// Appends the line to the opener's list, switches its buttons and closes the mark's dialog.
void add_line(Window d, const Opener& o, const std::string& line) {
    // The opener is found as the dialog's parent, so it has to be fetched before the dialog is
    // destroyed at the end.
    const Window opener = platform::win_GetParent(d);
    platform::lbox_Add(platform::win_GetCtlHandle(opener, o.list), -1, line);
    for (int id : o.shown) mostra(opener, id);
    for (int id : o.hidden) mostra(opener, id, false);
    platform::win_Destroy(d);
}

// Bad input: the note, then the mark's dialog closes; its opener stays as it was.
void refuse(Window d) {
    platform::dlg_Note(kNoteDatiNonCompleti);
    platform::win_Destroy(d);
}

// The linked page (or sound) chosen for a mark; a page's width and height go into its two size
// fields.
void choose_link(Window d, const std::vector<platform::FileFilter>& filters, const std::string& title, int field,
                 int width_field, int height_field) {
    auto names = platform::dlg_GetFileName("*.pag", filters, title, platform::fd_Multiple);
    // A cancelled choice, an empty name or a file that does not exist leaves every field as it
    // was.
    if (!names || names->name.empty() || !shell::trap([&] { return platform::file_exists(names->name); })) return;
    const std::string file = names->name;
    // Trapped on its own, so that a failure here does not cost the author the chosen link.
    shell::trap([&] { shell::camb_dir_scelta(file); });
    // The link is written before the page is read: a file that cannot be read or measured still
    // becomes the link, and the two size fields keep their values.
    platform::ctl_SetText(d, field, file);
    const auto page = shell::trap([&] { return platform::read_text(file); });  // only read: its attributes stay
    if (!page) return;
    if (auto size = media::cerca_sfondo(*page)) {
        platform::ctl_SetText(d, width_field, std::to_string(size->width));
        platform::ctl_SetText(d, height_field, std::to_string(size->height));
    }
}

void fill_phrase(Window d) {
    const Window sizes = platform::win_GetCtlHandle(d, kSize);
    for (const char* s : {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"})
        platform::lbox_Add(sizes, -1, s);
    platform::ctl_SetText(d, kSize, "12");
    const Window colours = platform::win_GetCtlHandle(d, kColour);
    for (const char* c : {"rosso", "bianco", "nero", "verde", "giallo", "blu", "marron", "ciano"})
        platform::lbox_Add(colours, -1, c);
    platform::lbox_SetSel(colours, 0);
    // Point and first two link fields start at "0", so an untouched point passes the whole-number
    // test in apply_phrase. The last two link fields are not preset; choose_link fills them with
    // the page's width and height.
    for (int id : {kPhraseX, kPhraseY, kPhraseL1, kPhraseL2}) platform::ctl_SetText(d, id, "0");
}

// Failures end in two ways. An unknown opener or a point that is not a whole number goes to
// refuse, which closes the dialog; a bad position in the opener shows its note and leaves the
// dialog open with the typed phrase.
void apply_phrase(Window d) {
    const auto o = opener_of(true);
    const auto x = pagedb::whole_number(text(d, kPhraseX)), y = pagedb::whole_number(text(d, kPhraseY));
    if (!o || !x || !y) return refuse(d);
    const auto time = posizione_del_segno(platform::win_GetParent(d), o->position);
    if (!time) return;
    const Window colours = platform::win_GetCtlHandle(d, kColour);
    // A negative index, meaning no selection, is raised to 0, so the first colour, "rosso", is
    // used.
    const std::string colour = platform::lbox_GetItem(colours, std::max(0, platform::lbox_GetSelIndex(colours)));
    const std::string link = link_con_asterisco(text(d, kPhraseLink), text(d, kPhraseL1), text(d, kPhraseL2),
                                                text(d, kPhraseL3), text(d, kPhraseL4));
    add_line(d, *o, riga_segno(*time, contenuto_frase(text(d, kSize), colour, text(d, kPhrase)), *x, *y, link));
}

// Fills the picture field and the preview together. Button 1, which applies the mark, is shown
// only after a file has been chosen; a cancelled choice changes nothing.
void choose_picture(Window d) {
    const auto file = immagine_scelta("File grafici", "Scegli l'immagine", platform::fd_Multiple, true,
                                      cartella_del_campo(d, kPictureField));
    if (!file) return;
    platform::ctl_SetText(d, kPictureField, *file);
    mostra(d, 1);
    const Window preview = platform::win_GetCtlHandle(d, kPreview);
    bmpctrl_SetBMPFile(preview, *file);
    // Asks for a repaint so that the preview draws the file just set.
    platform::win_Invalidate(preview);
}

// Follows the same order as apply_phrase, with one more reason to refuse: an empty picture field.
void apply_picture(Window d) {
    const auto o = opener_of(false);
    const std::string picture = text(d, kPictureField);
    const auto x = pagedb::whole_number(text(d, kImgX)), y = pagedb::whole_number(text(d, kImgY));
    if (!o || picture.empty() || !x || !y) return refuse(d);
    const auto position = posizione_del_segno(platform::win_GetParent(d), o->position);
    if (!position) return;
    const std::string l[] = {text(d, kImgLink), text(d, kImgL1), text(d, kImgL2), text(d, kImgL3), text(d, kImgL4)};
    // List 10550 belongs to the video opener. There a link without ".pag", such as "a.wav", is
    // stored bare, while the sound opener stores the starred form with the four numbers for any
    // link.
    const std::string link = o->list == 10550 ? disc_pag_suono(l[0], l[1], l[2], l[3], l[4])
                                              : link_con_asterisco(l[0], l[1], l[2], l[3], l[4]);
    add_line(d, *o, riga_segno(*position, picture, *x, *y, link));
}

}  // namespace

// Joins its parts unchecked. An empty field keeps its blank, so the four separators are there even
// when no link was chosen: an empty link with "0", "0" and two empty fields gives "* 0 0" followed
// by two blanks.
std::string link_con_asterisco(const std::string& link, const std::string& l1, const std::string& l2,
                               const std::string& l3, const std::string& l4) {
    return "*" + link + " " + l1 + " " + l2 + " " + l3 + " " + l4;
}

std::string disc_pag_suono(const std::string& link, const std::string& l1, const std::string& l2, const std::string& l3,
                           const std::string& l4) {
    // Case is folded for the test only: "A.PAG" counts as a page and is stored as typed.
    if (pagedb::fold_case(link).find(".pag") == std::string::npos) return link;
    return link_con_asterisco(link, l1, l2, l3, l4);
}

// Commas separate the six arguments, so the content and the link must pass through
// stringa_termine; a comma or quote inside a phrase would otherwise be read as part of the line's
// structure. The numbers are written bare.
std::string riga_segno(int time, const std::string& content, int x, int y, const std::string& link) {
    return std::to_string(time) + "," + stringa_termine(content) + "," + std::to_string(x) + "," + std::to_string(y) +
           ",\"\"," + stringa_termine(link);
}

// With size "12", colour "rosso" and text "Ciao" the result is "12 rosso Ciao". The text comes
// last, so blanks inside it do not disturb the two parts before it.
std::string contenuto_frase(const std::string& size, const std::string& colour, const std::string& text) {
    return size + " " + colour + " " + text;
}

std::optional<int> posizione_del_segno(Window opener, int field) {
    auto position = pagedb::whole_number(platform::ctl_GetText(opener, field));
    if (!position) platform::dlg_Note(kNotePosizione);
    return position;
}

// The position is only tested here and its value dropped; the apply step reads the field again.
// `discrimina_bo` must be set before `open`, because the modal dialog looks up its opener through
// it while it runs. A `who` other than "avi" is tested on the sound's field 10499.
void apri_segno(Window opener, const std::string& who, bool (*open)(Window)) {
    if (!posizione_del_segno(opener, who == "avi" ? 10552 : 10499)) return;
    shell::set_single(pagedb::database_pagina(), shell::str_fact("discrimina_bo", who));
    open(opener);
}

bool dlg_frase_Create(Window opener) {
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgFrase, opener, platform::Handler(dlg_frase_eh));
    return true;
}

bool dlg_img_Create(Window opener) {
    bmpctrl_register();
    metti_effetto(425, 425, 425);
    // Facts left by an earlier preview are removed before the new dialog starts.
    pagedb::database_ctrl_bmp().remove_all("ctrl_bmp");
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgImg, opener, platform::Handler(dlg_img_eh));
    return true;
}

// Returns true for each event it acts on. The help button, id 3, is reported as handled as well,
// although nothing happens.
bool dlg_frase_eh(Window d, const platform::Event& e) {
    if (e.kind == platform::e_create) fill_phrase(d);
    else if (clicked(e, kPhraseLinkButton))
        choose_link(d, {{"Pagine", "*.pag"}, {"Suono", "*.wav"}}, "Carica la pagina collegata", kPhraseLink, kPhraseL3,
                    kPhraseL4);
    else if (clicked(e, 2)) platform::win_Destroy(d);
    else if (clicked(e, 1)) apply_phrase(d);
    else return clicked(e, 3);  // "A&iuto" does nothing
    return true;
}

bool dlg_img_eh(Window d, const platform::Event& e) {
    if (e.kind == platform::e_create) {
        // The picture's point starts at the top left corner of the rectangle held in the page
        // database, or at 0, 0 when there is none; the author can still change it.
        const auto rect = editing::rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru");
        platform::ctl_SetText(d, kImgX, std::to_string(rect ? rect->left : 0));
        platform::ctl_SetText(d, kImgY, std::to_string(rect ? rect->top : 0));
    } else if (clicked(e, kImgLinkButton))
        choose_link(d, {{"Pagina", "*.pag"}, {"Sonoro", "*.wav"}}, "Realizza il collegamento", kImgLink, kImgL3, kImgL4);
    else if (clicked(e, kImgFileButton)) choose_picture(d);
    else if (clicked(e, 2)) {
        // This MCI command closes all devices the program has opened, so cancelling also ends any
        // sound or video it is playing that way.
        shell::mciSendStringA("close all");
        platform::win_Destroy(d);
    } else if (clicked(e, 1)) apply_picture(d);
    else return clicked(e, 10521);  // "&Aiuto" does nothing
    return true;
}

}  // namespace dialogs
