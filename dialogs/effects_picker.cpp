// The effects picker.
#include "dialogs/effects_picker.h"

#include <optional>

#include "dialogs/dialog_controls.h"
#include "pagedb/databases.h"
#include "pagedb/term_text.h"
#include "pagedb/tokens.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/facts.h"

namespace dialogs {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Event;

// Shared by the whole picker: dlg_effetti_Create fills it, the lists and the lookup read it, and
// "&OK" empties it.
pagedb::Database& effects() { return pagedb::database_effetti_animati(); }

// The old names go first, or those of two groups would mix. The first name is then selected; a
// group without entries leaves nothing selected, and chosen_code then finds nothing.
void fill_names(Window d, const std::string& group) {
    const Window list = platform::win_GetCtlHandle(d, kEffettiNomi);
    platform::lbox_Clear(list);
    for (const std::string& name : effetti_del_gruppo(group)) platform::lbox_Add(list, -1, name);
    if (platform::lbox_CountAll(list) > 0) platform::lbox_SetSel(list, 0);
}

std::optional<std::int64_t> chosen_code(Window d) {
    // The facts hold the group in lower case while the list shows it capitalised: "Lineari" is
    // looked up as "lineari". The name is compared just as the list shows it.
    const std::string group = pagedb::fold_case(voce_scelta(d, kEffettiGruppi).value_or(""));
    const std::string name = voce_scelta(d, kEffettiNomi).value_or("");
    if (name.empty()) return std::nullopt;
    // The empty third argument matches any code; if two entries share group and name, the first
    // one counts.
    auto entry = effects().first(Pattern{"effetto_animato_c", {Term::string(group), Term::string(name), {}}});
    if (!entry) return std::nullopt;
    return entry->args()[2].as_integer();
}

void write_into_opener(Window opener, std::int64_t code) {
    const std::string c = std::to_string(code);
    if (shell::holds(pagedb::database_stato(), "arrivo_da", "pulsante")) {
        const Window box = platform::win_GetCtlHandle(opener, 10390);
        // For code 37 the new item is "37 10 1". It goes in at position 0, so selecting 0 selects
        // this item whatever the box held before.
        platform::lbox_Add(box, 0, c + " 10 1");
        platform::lbox_SetSel(box, 0);
        platform::ctl_SetText(opener, 10377, c);
        platform::ctl_SetText(opener, 10378, "10");
        platform::ctl_SetText(opener, 10379, "1");
    } else if (shell::holds(pagedb::database_stato(), "arrivo_da", "immagini")) {
        platform::ctl_SetText(opener, 10557, c);
        platform::ctl_SetText(opener, 10565, "15");
        platform::ctl_SetText(opener, 10566, "4");
    }
}

bool dlg_effetti_eh(Window d, const Event& e) {
    if (e.kind == platform::e_create) {
        const Window groups = platform::win_GetCtlHandle(d, kEffettiGruppi);
        for (const std::string& g : gruppi_di_effetti()) platform::lbox_Add(groups, -1, g);
        platform::lbox_SetSel(groups, 0);
        // The names are filled directly for the first group, so that both lists agree from the
        // start without waiting for a change of selection.
        fill_names(d, gruppi_di_effetti().front());
        return true;
    }
    if (e.kind != platform::e_control) return false;
    if (e.id == kEffettiGruppi && e.notification == platform::cn_SelChanged) {
        fill_names(d, voce_scelta(d, kEffettiGruppi).value_or(""));
        return true;
    }
    // Only a click on "&OK" goes further; any other notification is left unhandled.
    if (e.id != 1 || e.notification != platform::cn_Clicked) return false;
    // The code must be looked up before the facts are removed in the next step, and the parent
    // asked for while the picker still exists.
    if (auto code = chosen_code(d)) write_into_opener(platform::win_GetParent(d), *code);
    effects().remove_all("effetto_animato_c");
    platform::win_Destroy(d);
    return true;
}

}  // namespace

// These are the names as shown; folded to lower case each must equal a group in the list file, or
// its names stay empty.
const std::vector<std::string>& gruppi_di_effetti() {
    static const std::vector<std::string> groups{"Lineari", "Rettangolari", "Circolari", "Pushes", "Slides",
                                                 "Rolls",   "Rotazioni",    "Zooms",     "Drips",  "Blinds",
                                                 "Random",  "Blocchi",      "cerchio",   "Ellisse"};
    return groups;
}

std::vector<std::string> effetti_del_gruppo(const std::string& group) {
    std::vector<std::string> names;
    const Pattern p{"effetto_animato_c", {Term::string(pagedb::fold_case(group)), {}, {}}};
    for (const Term& f : effects().all(p)) names.push_back(f.args()[1].as_string());
    return names;
}

bool dlg_effetti_Create(Window opener) {
    // Entries left from an earlier opening are dropped first, since loading adds to what is there
    // and would show names twice.
    effects().remove_all("effetto_animato_c");
    const std::string list = platform::program_folder() + "listacompleta.lst";
    // The file is read before anything is loaded, so an unreadable file leaves no effects behind
    // and no window opens.
    if (!shell::trap([&] { pagedb::load_text(effects(), platform::read_text(list)); })) return false;
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgEffetti, opener, platform::Handler(dlg_effetti_eh));
    return true;
}

}  // namespace dialogs
