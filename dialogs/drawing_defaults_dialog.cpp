// The drawing defaults dialog.
#include "dialogs/drawing_defaults_dialog.h"

#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/field_numbers.h"
#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "shell/facts.h"

namespace dialogs {

namespace {

using pagedb::Term;
using platform::Event;
using platform::Window;

// The sizes are text because they are both the list items and the stored value: item 0 is "1",
// item 8 is "9".
const std::vector<std::string> kPenSizes{"1", "2", "3", "4", "5", "6", "7", "8", "9"};

// What the opening handler shows: `fill` and `pen` are list positions from 0, the colours are
// already text for their fields.
struct DrawingDefaultsApertura {
    int fill = 0, pen = 0;
    std::string pen_colour, back_colour;
};

// A cancelled colour dialog leaves the field as it was; a chosen colour is written as a decimal
// number, the form applica_default reads back.
void choose_colour(Window d, int field) {
    if (auto c = platform::dlg_ChooseColor(0)) platform::ctl_SetText(d, field, std::to_string(*c));
}

void applica_default(Window d) {
    auto& state = pagedb::database_stato();
    // The current defaults are read again because the dialog has no font field: the fifth argument
    // is carried over from them.
    const auto current = state.first(pagedb::Pattern::any("setup_default_disegni"));
    const auto pen = reale_arrotondato(platform::ctl_GetText(d, kDisegniPenColour));
    const auto back = reale_arrotondato(platform::ctl_GetText(d, kDisegniBackColour));
    const std::string fill = voce_scelta(d, kDisegniFill).value_or(""), size = voce_scelta(d, kDisegniPen).value_or("");
    // A list with nothing selected has become an empty string above, so one test covers missing
    // defaults, unreadable colours and missing choices. The return leaves the dialog open with its
    // fields intact.
    if (!current || !pen || !back || fill.empty() || size.empty()) {
        platform::dlg_Note(kNoteDatiNonCompleti);
        return;
    }
    // Order and types must match what dlg_setup_disegni_Create reads: fill and size as strings,
    // the two colours as integers, then the font.
    shell::set_single(state, Term::compound("setup_default_disegni", {Term::string(fill), Term::string(size),
                                                                      Term::integer(*pen), Term::integer(*back),
                                                                      current->args()[4]}));
    platform::win_Destroy(d);
}

}  // namespace

// A fill is stored by name, so the defaults cannot tell whether the first or the third "solido"
// was chosen.
const std::vector<std::string>& riempimenti() {
    static const std::vector<std::string> fills{"solido",           "trasparente",       "solido",
                                                "quadretti",        "quadretti trasversali", "righe orizzontali",
                                                "righe verticali",  "righe diagonali",   "diagonali a destra",
                                                "diagonali a sinistra"};
    return fills;
}

bool dlg_setup_disegni_Create(Window page) {
    const auto current = pagedb::database_stato().first(pagedb::Pattern::any("setup_default_disegni"));
    // Five arguments are required because applica_default takes the font from index 4.
    if (!current || current->args().size() != 5) return false;
    const auto& a = current->args();
    const auto fill = cerca_il_numero(a[0].as_string(), riempimenti());
    const auto pen = cerca_il_numero(a[1].as_string(), kPenSizes);
    if (!fill || !pen) return false;
    // cerca_il_numero counts from 1 and the list boxes from 0, hence the subtraction: pen size "3"
    // is found at 3 and selects item 2.
    const DrawingDefaultsApertura open{*fill - 1, *pen - 1, std::to_string(a[2].as_integer()), std::to_string(a[3].as_integer())};
    // Creation is handled here because only this closure holds the opening values; every later
    // event goes to dlg_setup_disegni_eh.
    platform::Handler handler([open](Window d, const Event& e) {
        if (e.kind != platform::e_create) return dlg_setup_disegni_eh(d, e);
        const Window fills = platform::win_GetCtlHandle(d, kDisegniFill);
        for (const std::string& f : riempimenti()) platform::lbox_Add(fills, -1, f);
        // The selection comes after the loop, since the item must be in the list before it can be
        // selected.
        platform::lbox_SetSel(fills, open.fill);
        const Window sizes = platform::win_GetCtlHandle(d, kDisegniPen);
        for (const std::string& s : kPenSizes) platform::lbox_Add(sizes, -1, s);
        platform::lbox_SetSel(sizes, open.pen);
        platform::ctl_SetText(d, kDisegniPenColour, open.pen_colour);
        platform::ctl_SetText(d, kDisegniBackColour, open.back_colour);
        return true;
    });
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgSetupDisegni, page, std::move(handler));
    // True means that the dialog was opened, not that the author applied anything.
    return true;
}

bool dlg_setup_disegni_eh(Window d, const Event& e) {
    if (clicked(e, kDisegniPenButton)) choose_colour(d, kDisegniPenColour);
    else if (clicked(e, kDisegniBackButton)) choose_colour(d, kDisegniBackColour);
    else if (clicked(e, 2)) platform::win_Destroy(d);
    else if (clicked(e, 1)) applica_default(d);
    else return clicked(e, 3);  // "A&iuto" does nothing
    return true;
}

}  // namespace dialogs
