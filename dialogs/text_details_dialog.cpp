// The "Specifiche testo" dialog: movement, sound, link and link colour of a plain text.
#include "dialogs/text_details_dialog.h"

#include <algorithm>

#include "dialogs/dialog_controls.h"
#include "dialogs/field_numbers.h"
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

using pagedb::Term;
using platform::Event;
using platform::Window;

// These names are written without a mark by specifica, while the ones in kListed get an "@" in
// front. Moving a name from one list to the other changes the stored text.
const std::vector<std::string> kBuiltIn{"statico",        "lampeggia",       "ruota",           "spirale",
                                        "alto-basso",     "basso-alto",      "destra-sinistra", "sinistra-destra"};
// dlg_specifiche_testo_Create compares these texts letter for letter, odd spellings and the double
// space included. Correcting one would make details that hold the old spelling fail to open.
const std::vector<std::string> kListed{
    "Lineare a D", "Lineare a S", "Lineare vs B", "Lineare vs A", "Lineare-Diagonale AS-BD",
    "Lineare-Diagonale BS-AD", "Lineare-Diagonale AD-BS", "Lineare-Diagonale BD-AS", "Strisce vs D", "Strisce vs B",
    "Strisce doppie D-S", "Strisce dopie A-B", "Strisce  -><-", "Rettangolo in", "Rettangolo out", "Circolare orario",
    "Circolare antiorario", "Circolare centro", "Circolare clessidra", "Circolare chiusura", "Circolare apertura",
    "Circolare a X", "Push DS", "Push SD", "Push BA", "Push AB", "Push doppio oriz.", "Push doppio vert.", "Slides DS",
    "Slides SD", "Slides BA", "Slides AB", "Slides diag. AS", "Slides diag. AD", "Slides diag. BS", "Slides diag. BD",
    "Rolls SD", "Rolls DS", "Rolls AB", "Rolls BA", "Rolls doppio oriz.", "Rolls doppio vert.", "Rotazioni SD",
    "Rotazioni DS", "Rotazioni AB", "Rotazioni BA", "Zoom al centro", "Zoom dal centro", "Drips AB", "Drips SD",
    "Veneziana oriz.", "Veneziana vert.", "Crescendo AB", "Crescendo DS", "Crescendo SD", "Casuale a sinistra",
    "Casuale a destra", "Dissolvenza", "Cerchio al centro", "Cerchio dal centro", "Cerchio da destra",
    "Cerchio da sinistra"};
// The empty entry and "Nessun suono" both end as no sound part in specifica. "Qualsiasi File" is
// not a sound but the item that starts a file choice.
const std::vector<std::string> kSounds{"", "Nessun suono", "Macchina fotografica", "Macchina da scrivere", "Laser",
                                       "Qualsiasi File"};
constexpr const char* kPictures =
    "*.bmp;*.gif;*.png;*.jfif;*.jpg;*.jpeg;*.tif;*.tiff;*.mpt;*.pcx;*.dcx;*.pcd;*.fpx;*.wmf;*.emf;*.psd;*.tga;*.eps;"
    "*.ras;*.wpg;*.pct;*.pic";
constexpr const char* kSoundFiles = "*.wav;*.mpg;*.au;*.snd;*.aif;*.mp3";

// Everything the create event needs, worked out before the dialog exists and copied into its
// handler.
struct TextDetailsApertura {
    std::vector<std::string> movements, sounds;
    int movement = 0, sound = 0;
    std::string link, colour;
};

// The selections that a cancelled choice goes back to.
struct Precedenti {
    int movement = 0, sound = 0;
};
// One copy serves the dialog; the create event sets it afresh. The handler passes its members to
// choice by reference, which is how a selection is remembered between events.
Precedenti& precedenti() {
    static Precedenti p;
    return p;
}

// No selection gives an empty text, the same as the empty entry at the top of a list.
std::string item(Window d, int id) {
    const Window list = platform::win_GetCtlHandle(d, id);
    const int i = platform::lbox_GetSelIndex(list);
    return i < 0 ? std::string() : platform::lbox_GetItem(list, i);
}

std::optional<std::string> choose_file(const std::string& title, const std::string& filter, const std::string& mask) {
    return file_scelto(mask, filter, title, 0, false);
}

// A choice item ("sfondo", "Qualsiasi File"): the chosen file goes first in the list and is
// selected; a cancelled choice selects the item selected before.
void choice(Window d, int id, const char* trigger, int& previous, const std::string& title, const std::string& filter,
            const char* mask) {
    // Adding and selecting rows below can raise the selection event that leads here again. The
    // flag makes such a nested call return at once; it is shared by the movement and sound lists.
    static bool changing = false;
    if (changing) return;
    changing = true;
    const Window list = platform::win_GetCtlHandle(d, id);
    // An ordinary item only has its index remembered, as the place to return to. The trigger's own
    // index is never stored, so a cancelled choice does not go back to the trigger.
    if (item(d, id) != trigger) previous = platform::lbox_GetSelIndex(list);
    else if (auto file = choose_file(title, filter, mask)) {
        // Inserting at the top moves every other row down by one, so the remembered index is set
        // to 0, the new file's row. A file chosen twice appears twice.
        platform::lbox_Add(list, 0, *file);
        platform::lbox_SetSel(list, 0);
        previous = 0;
    } else {
        // With row 4 selected before the trigger, a cancelled choice selects row 4 again.
        platform::lbox_SetSel(list, previous);
    }
    changing = false;
}

void colore_link(Window d) {
    const auto start = reale_arrotondato(platform::ctl_GetText(d, kSpecColore));
    // A field that does not read as a number gives no starting colour, so the colour dialog is not
    // opened.
    if (!start) return;
    // The colour is kept in the field as a decimal number. A cancelled choice leaves the old text.
    if (auto c = platform::dlg_ChooseColor(*start)) platform::ctl_SetText(d, kSpecColore, std::to_string(*c));
}

void link(Window d) {
    if (auto file = choose_file("Carica la pagina", "Pagina collegata", "*.pag")) {
        shell::camb_dir_scelta(*file);
        platform::ctl_SetText(d, kSpecLink, *file);
    }
}

// Hands the result to the caller as the single fact specifiche_testo_semplice: movement with
// sound, link, colour. It only writes that fact; no page is changed here.
void applica_specifiche(Window d) {
    const std::string sound = item(d, kSpecSuono);
    const std::string link_text = platform::ctl_GetText(d, kSpecLink);
    shell::set_single(pagedb::database_stato(),
                      Term::compound("specifiche_testo_semplice",
                                     {Term::string(specifica(item(d, kSpecMovimento), sound)),
                                      Term::string(link_text.empty() ? "" : "#" + link_text),
                                      Term::string(platform::ctl_GetText(d, kSpecColore))}));
    // The dialog goes last, since the controls above are read from it.
    platform::win_Destroy(d);
}

}  // namespace

// Row 0 is the movement itself if it holds a colon, as a file path does, and otherwise empty. Row
// 1 is "sfondo", rows 2 to 9 are the built-in names and the rest follow from row 10; "ruota" is
// therefore row 4. An empty movement matches row 0.
std::vector<std::string> ottienilista(const std::string& movement) {
    std::vector<std::string> list;
    list.push_back(movement.find(':') != std::string::npos ? movement : "");
    list.push_back("sfondo");
    list.insert(list.end(), kBuiltIn.begin(), kBuiltIn.end());
    list.insert(list.end(), kListed.begin(), kListed.end());
    return list;
}

// Joins both choices into one text: "Push DS" with "Laser" gives "@Push DS;Laser", "ruota" with
// "Nessun suono" gives "ruota", and C:\a.bmp without a sound stays as it is.
std::string specifica(const std::string& movement, const std::string& sound) {
    std::string sound_part;
    if (!sound.empty() && sound != "Nessun suono") sound_part = ";" + sound;
    // A path, an empty movement and a built-in name take no "@". The path is recognised by a colon
    // followed by one backslash.
    const bool plain = movement.find(":\\") != std::string::npos || movement.empty() ||
                       std::find(kBuiltIn.begin(), kBuiltIn.end(), movement) != kBuiltIn.end();
    return (plain ? "" : "@") + movement + sound_part;
}

bool dlg_specifiche_testo_Create(Window box, const std::string& details, const std::string& link_text,
                                 const std::string& colour) {
    // Only the first semicolon splits: "ruota;Laser" gives movement "ruota" and sound "Laser".
    // Without one, substr takes the whole text as the movement and the sound is empty.
    const std::size_t semicolon = details.find(';');
    const std::string movement = details.substr(0, semicolon);
    const std::string sound = semicolon == std::string::npos ? "" : details.substr(semicolon + 1);
    // A link must be empty or start with "#"; anything else returns false before a dialog is
    // opened.
    if (!link_text.empty() && link_text[0] != '#') return false;
    TextDetailsApertura a;
    a.movements = ottienilista(movement);
    const auto at = std::find(a.movements.begin(), a.movements.end(), movement);
    // A movement that is neither in the lists nor a text with a colon cannot be selected, so the
    // dialog is not opened.
    if (at == a.movements.end()) return false;
    a.movement = static_cast<int>(at - a.movements.begin());
    a.sounds = kSounds;
    auto s = std::find(a.sounds.begin(), a.sounds.end(), sound);
    // A sound outside the fixed list, such as a chosen file, is added at the end, at index 6. The
    // iterator is taken from insert because the insertion can invalidate the old one.
    if (s == a.sounds.end()) s = a.sounds.insert(a.sounds.end(), sound);
    a.sound = static_cast<int>(s - a.sounds.begin());
    a.link = link_text.empty() ? "" : link_text.substr(1);
    a.colour = colour;
    // The opening data is captured by value, so the handler owns its copy. It deals with the
    // create event itself and passes the others to dlg_specifiche_testo_eh.
    platform::Handler handler([a](Window d, const Event& e) {
        if (e.kind != platform::e_create) return dlg_specifiche_testo_eh(d, e);
        const Window movements = platform::win_GetCtlHandle(d, kSpecMovimento);
        for (const std::string& m : a.movements) platform::lbox_Add(movements, -1, m);
        platform::lbox_SetSel(movements, a.movement);
        const Window sounds = platform::win_GetCtlHandle(d, kSpecSuono);
        for (const std::string& m : a.sounds) platform::lbox_Add(sounds, -1, m);
        platform::lbox_SetSel(sounds, a.sound);
        // Set after both selections, so a choice cancelled straight away returns to the opening
        // rows.
        precedenti() = {a.movement, a.sound};
        platform::ctl_SetText(d, kSpecLink, a.link);
        platform::ctl_SetText(d, kSpecColore, a.colour);
        return true;
    });
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgSpecificheTesto, box, std::move(handler));
    return true;
}

bool dlg_specifiche_testo_eh(Window d, const Event& e) {
    // Only a change of selection starts a choice; other notifications from the two lists fall
    // through to the end and return false.
    const bool changed = e.kind == platform::e_control && e.notification == platform::cn_SelChanged;
    if (changed && e.id == kSpecMovimento)
        choice(d, kSpecMovimento, "sfondo", precedenti().movement, "Carica l'immagine", "Immagine", kPictures);
    else if (changed && e.id == kSpecSuono)
        choice(d, kSpecSuono, "Qualsiasi File", precedenti().sound, "Carica il suono", "Suono", kSoundFiles);
    else if (clicked(e, kSpecColoreButton)) colore_link(d);
    else if (clicked(e, kSpecLinkButton)) link(d);
    else if (clicked(e, 2)) platform::win_Destroy(d);
    else if (clicked(e, 1)) applica_specifiche(d);
    else return false;
    return true;
}

}  // namespace dialogs
