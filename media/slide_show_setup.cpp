/*
 * Supplies the shared pieces of the folder slide-show dialogs: it fills their lists, reads choices
 * back and numbers a folder's pictures as facts in the state database. One effect table serves
 * both the dialog's list and the lookup from a chosen name to its number. Picture numbers run on
 * through a counter fact, so a second folder extends the sequence of the first. The results of a
 * scan are left in state facts rather than returned.
 */
#include "media/slide_show_setup.h"

#include <array>
#include <utility>

#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/control.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/text_case.h"

namespace media {

namespace {

using pagedb::Pattern;
using pagedb::Term;

const char* const kSuoni = "*.wav;*.au;*.snd;*.aif;*.aiff;*.aifc;*.mid;*.rm;*.mp3";
const char* const kNessunaImmagine =
    "Scegli un'altra cartella perch\xE8 in questa non trovo file grafici da proiettare.";

// Row order is the order of the dialog's list. The size 14 must match the rows: with fewer rows
// the rest would hold null names, which riempi_liste_proiezione turns into std::string.
const std::array<std::pair<const char*, int>, 14> kEffetti = {{{"scorrimento", 2000},
                                                              {"zoom rettangolare", 3000},
                                                              {"orologio", 4000},
                                                              {"slides", 5000},
                                                              {"sipario", 6000},
                                                              {"rullo", 7000},
                                                              {"a libro", 8000},
                                                              {"zoom", 9000},
                                                              {"cascata", 10000},
                                                              {"veneziana", 11000},
                                                              {"espansione", 12000},
                                                              {"miglioramento", 13000},
                                                              {"serpente", 14000},
                                                              {"zoom circolare", 9000}}};

using pagedb::state;

void fill_list(Window dialog, int id, const std::vector<std::string>& items) {
    const Window list = platform::win_GetCtlHandle(dialog, id);
    for (const std::string& item : items) platform::lbox_Add(list, -1, item);
    // Entry 0 is selected so that scelta_della_lista has a text to give before the user touches
    // the list.
    platform::lbox_SetSel(list, 0);
}

}  // namespace

bool se_immagine(const std::string& name) {
    static const char* const kEstensioni[] = {".bmp", ".png", ".jpg", ".jpeg", ".tif", ".tiff", ".pcx",
                                              ".wmf", ".emf", ".psd", ".tga", ".eps", ".pic"};
    const std::string lower = shell::lower_case(name);
    // The name must be longer than the extension, so a file called just ".bmp" is no picture.
    // "Foto.JPG" becomes "foto.jpg", 8 characters against 4, and its last 4 match ".jpg".
    for (const std::string ext : kEstensioni)
        if (lower.size() > ext.size() && lower.compare(lower.size() - ext.size(), ext.size(), ext) == 0) return true;
    return false;
}

void recupera_da_dir1(const std::string& folder) {
    std::vector<std::string> names;
    // A failed listing leaves `names` empty, and the code below then runs as for a folder without
    // pictures.
    shell::trap([&] { names = platform::list_files(folder, "*.*"); });
    for (const std::string& name : names) {
        const std::string lower = shell::lower_case(name);
        if (!se_immagine(lower)) continue;
        // The counter holds the next free number and is read again for each picture. If it stands
        // at 4, two pictures become 4 and 5 and it ends at 6; without the fact, numbering starts
        // at 1.
        auto counter = state().first(Pattern::any("numero_provvisorio_per"));
        const std::int64_t n = counter ? counter->args()[0].as_integer() : 1;
        state().add_end(Term::compound("nomi_file_immagini", {Term::integer(n), Term::string(lower)}));
        shell::set_single(state(), Term::compound("numero_provvisorio_per", {Term::integer(n + 1)}));
    }
    // Picture 1 may come from an earlier folder; a folder without pictures then still gives "si"
    // and no note.
    const bool found = state().contains(Pattern{"nomi_file_immagini", {Term::integer(1), std::nullopt}});
    shell::set_single(state(), shell::str_fact("abilitamus", found ? "si" : "no"));
    if (!found) platform::dlg_Note(kNessunaImmagine);
}

std::optional<int> numero_per_effetto(const std::string& name) {
    for (const auto& [effect, number] : kEffetti)
        if (name == effect) return number;
    return std::nullopt;
}

void riempi_liste_proiezione(Window dialog) {
    std::vector<std::string> names;
    for (const auto& effect : kEffetti) names.push_back(effect.first);
    fill_list(dialog, kEffetto, names);
    fill_list(dialog, kLoop, {"no", "si"});
    platform::ctl_SetChecked(dialog, kTimer, true);
}

void scegli_suono_proiezione(Window dialog) {
    auto chosen = platform::dlg_GetFileName(kSuoni, {{"Suoni digitali", kSuoni}}, "Carica il suono",
                                            platform::fd_Multiple, "");
    // A cancelled dialog or a failed check leaves the text of the field as it was.
    if (chosen && shell::trap([&] { return platform::file_exists(chosen->name); }))
        platform::ctl_SetText(dialog, kSuono, chosen->name);
}

void mostra_applica(Window dialog, bool shown) {
    platform::win_SetState(platform::win_GetCtlHandle(dialog, kApplica),
                           {shown ? platform::wsf_Visible : platform::wsf_Invisible});
}

bool avanza_con(const std::string& mode) {
    shell::set_single(state(), shell::str_fact("avanza_che", mode));
    return true;
}

std::string scelta_della_lista(Window dialog, int id) {
    const Window list = platform::win_GetCtlHandle(dialog, id);
    const int at = platform::lbox_GetSelIndex(list);
    // A negative index means no selection, and the list is then not asked for an item.
    return at < 0 ? "" : platform::lbox_GetItem(list, at);
}

}  // namespace media
