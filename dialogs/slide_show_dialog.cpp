// The folder slide-show dialog: the folder listing, the choices, and the action line.
#include "dialogs/slide_show_dialog.h"

#include "media/slide_show_setup.h"

#include <array>
#include <optional>
#include <vector>

#include "dialogs/dialog_controls.h"
#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/text_case.h"

namespace dialogs {

namespace {

using pagedb::Pattern;
using pagedb::Term;

using namespace media;
// The action lists of the property dialogs that open this one: buttons, hot spots, page controls.
constexpr std::array<int, 3> kListeAzioni = {10391, 10591, 10351};

// The byte \xE9 is the accented e of Windows-1252. A hex escape runs on for as long as hex digits
// follow, so the space after it has to stay.
const char* const kValoriNonAmmessi = "I valori non possono contenere la virgola (,) n\xE9 il segno $.";
const char* const kRaccolta = "raccolta risultati";

using pagedb::state;



bool on_create(Window dialog) {
    riempi_liste_proiezione(dialog);
    return true;
}

bool choose_sound(Window dialog) {
    scegli_suono_proiezione(dialog);
    return true;
}

// A chosen folder becomes the current folder (unless it is one of the program's own) and, when it
// holds pictures, the show's; a cancelled choice changes nothing.
bool choose_folder(Window dialog) {
    // The folder choice starts from the current folder. A cancelled choice leaves before any fact
    // or field is touched.
    const auto folder = platform::dlg_GetDirectoryName("", platform::current_folder());
    if (!folder) return true;
    // Both facts go before the new scan, so the test on abilitamus below cannot be met by a fact
    // left from an earlier folder.
    state().remove_all("abilitamus");
    state().remove_all("nomi_file_immagini");
    // The folder field stays empty and mostra_applica stays false until the scan has passed, so a
    // folder that fails the test leaves no old name behind it.
    platform::ctl_SetText(dialog, kCartella, "");
    mostra_applica(dialog, false);
    // This runs inside trap and its result is not looked at: the scan below works on the chosen
    // folder whether or not the change succeeded.
    shell::trap([&] { shell::camb_dir_scelta(*folder + "\\"); });
    shell::set_single(state(), Term::compound("numero_provvisorio_per", {Term::integer(1)}));
    recupera_da_dir1(*folder);
    if (!shell::holds(state(), "abilitamus", "si")) return false;
    platform::ctl_SetText(dialog, kCartella, *folder);
    mostra_applica(dialog, true);
    return true;
}

// The action list of the dialog that opened this one.
std::optional<Window> action_list(Window parent) {
    // Without a parent there is no dialog to search, and applica answers the empty result with a
    // note.
    if (!parent) return std::nullopt;
    // The ids are tried in order and the first control found wins. Each lookup has its own trap,
    // so a parent lacking one id still gets asked for the next.
    for (int id : kListeAzioni)
        if (auto list = shell::trap([&] { return platform::win_GetCtlHandle(parent, id); })) return *list;
    return std::nullopt;
}

// Builds the line from the controls and adds it to the opener's list. A refused value or a missing
// list shows a note and leaves both the list and the dialog as they were.
bool applica(Window dialog) {
    const auto advance = state().first(Pattern::any("avanza_che"));
    // The position in this array is the field number less one, so reordering the entries changes
    // the meaning of the line.
    const std::array<std::string, 10> values = {
        platform::ctl_GetText(dialog, kCartella), platform::ctl_GetText(dialog, kSuono),
        scelta_della_lista(dialog, kEffetto),          platform::ctl_GetText(dialog, kRitardo),
        platform::ctl_GetText(dialog, kPixel),    scelta_della_lista(dialog, kLoop),
        platform::ctl_GetText(dialog, kSecondi),  advance ? advance->args()[0].as_string() : "timer",
        platform::ctl_GetText(dialog, kTitolo),   platform::ctl_GetText(dialog, kSottotitolo)};
    std::string line = "<auto>";
    // Number and value are joined without a separator: folder C:\foto and sound a.wav give
    // "<auto>$1C:\foto,$2a.wav". Field 1 has to come before field 10, because a search for "$1"
    // also matches "$10".
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i].find_first_of(",$") != std::string::npos) {
            platform::dlg_Note(kValoriNonAmmessi);
            return true;
        }
        line += (i ? ",$" : "$") + std::to_string(i + 1) + values[i];
    }
    const auto list = action_list(platform::win_GetParent(dialog));
    if (!list) {
        platform::dlg_Note(kRaccolta);
        return true;
    }
    // The line goes in at index 0, so selecting index 0 selects the new line and not an older one.
    platform::lbox_Add(*list, 0, line);
    platform::lbox_SetSel(*list, 0);
    platform::win_Destroy(dialog);
    return true;
}

}  // namespace

void dlg_visualizza_le_immagini_di_una_cartella_Create(Window parent) {
    // The mode is set before the dialog is created, because the modal call returns only once the
    // dialog has closed.
    avanza_con("timer");
    platform::win_CreateResDialog(platform::w_ModalDialog, kDialogoProiezione, parent,
                                  platform::Handler(dlg_visualizza_le_immagini_di_una_cartella_eh));
}

bool dlg_visualizza_le_immagini_di_una_cartella_eh(Window dialog, const platform::Event& e) {
    if (e.kind == platform::e_create) return on_create(dialog);
    if (is_control(e, kFileSuono)) return choose_sound(dialog);
    if (is_control(e, kDir)) return choose_folder(dialog);
    if (is_control(e, kTimer)) return avanza_con("timer");
    if (is_control(e, kTasti)) return avanza_con("tasti_freccia");
    if (is_control(e, kApplica)) return applica(dialog);
    return false;
}

}  // namespace dialogs
