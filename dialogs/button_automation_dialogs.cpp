// The button automation and toolbar presentation dialogs.
#include "dialogs/button_automation_dialogs.h"

#include <optional>

#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "editing/selection_state.h"
#include "media/navigation_bar_generator.h"
#include "pagedb/databases.h"
#include "pagedb/whole_number.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/file_location.h"

namespace dialogs {

namespace {

using platform::Event;

// A page chosen into `field`; a cancelled choice or a missing file changes nothing.
void scegli_pagina(Window d, int field, const char* filter, const char* title) {
    // The dialog is opened with the multiple-choice flag, but only `name` is used, so one page
    // reaches the field.
    auto names = platform::dlg_GetFileName("*.pag", {{filter, "*.pag"}}, title, platform::fd_Multiple);
    // The tests run from left to right: a cancelled dialog is caught before `name` is read, and an
    // empty name before the disk is asked.
    if (!names || names->name.empty() || !shell::trap([&] { return platform::file_exists(names->name); })) return;
    shell::camb_dir_scelta(names->name);
    platform::ctl_SetText(d, field, names->name);
}

// Selects the first item after filling, so the list starts with a choice and the author can apply
// without touching it.
void fill_button_automation(Window d, int id, std::initializer_list<const char*> items) {
    const Window box = platform::win_GetCtlHandle(d, id);
    for (const char* item : items) platform::lbox_Add(box, -1, item);
    platform::lbox_SetSel(box, 0);
}

// A negative index means that nothing is selected; it is turned into an empty result before it can
// be used to fetch an item.
std::optional<std::string> scelta(Window d, int id) {
    const Window box = platform::win_GetCtlHandle(d, id);
    const int at = platform::lbox_GetSelIndex(box);
    if (at < 0) return std::nullopt;
    return platform::lbox_GetItem(box, at);
}

// Each path through here ends by destroying the dialog, the one with incomplete choices included,
// so the author has to open it again to correct an entry.
void applica_automazione(Window d) {
    const auto kind = scelta(d, kAutomazioneTasti), orientation = scelta(d, kAutomazioneOrientamento),
               size = scelta(d, kAutomazioneGrandezza);
    if (!kind || !orientation || !size) {
        platform::dlg_Note(kNoteDatiNonCompleti);
        platform::win_Destroy(d);
        return;
    }
    const std::string first = platform::ctl_GetText(d, kAutomazionePrimaPagina);
    const std::string last = platform::ctl_GetText(d, kAutomazioneUltimaPagina);
    // The words shown in the lists are passed on unchanged as the generator's arguments, so
    // changing an item's text in `automazione_eh` also changes what the generator receives. The
    // two page names go in as typed, without a check here; a false result leads to the note that
    // no bar was added.
    const bool done = shell::trap([&] { return media::crea_pulsanti_automatico(first, last, *kind, *orientation, *size); });
    platform::dlg_Note(done ? kNoteFinitoIlLavoro : kNoteLavoroNonFatto);
    platform::win_Destroy(d);
}

// Fills the three lists on creation, then sends each button to its action. Events it does not
// recognise return false.
bool automazione_eh(Window d, const Event& e) {
    if (e.kind == platform::e_create) {
        fill_button_automation(d, kAutomazioneTasti, {"avanzamento", "anche uscita", "anche sonoro", "anche video", "anche esercizi"});
        // \xF9 is the single byte for "ù" in the Windows Western code page, matching the one-byte
        // text used here. The escape closes each string, since a following hexadecimal digit would
        // be read as part of it.
        fill_button_automation(d, kAutomazioneOrientamento, {"gi\xF9", "s\xF9", "destra", "sinistra"});
        fill_button_automation(d, kAutomazioneGrandezza, {"piccolo", "grande", "medio"});
        return true;
    }
    if (clicked(e, kAutomazionePrima))
        scegli_pagina(d, kAutomazionePrimaPagina, "Pagina", "Dimmi la prima pagina della presentazione");
    else if (clicked(e, kAutomazioneUltima))
        scegli_pagina(d, kAutomazioneUltimaPagina, "Pagina", "Dimmi l'ultima pagina della presentazione");
    else if (clicked(e, 3)) ass(18);
    else if (clicked(e, 1)) applica_automazione(d);
    else if (clicked(e, 2)) platform::win_Destroy(d);
    else return false;
    return true;
}

// The fields of two rectangles, four each in the order left, top, right, bottom. A table is needed
// because the first id, 10065, does not run on with the others.
constexpr int kRettangoli[] = {10065, 10444, 10445, 10446, 10447, 10448, 10449, 10450};

// `band` is only the starting value of the first rectangle; afterwards the fields hold the
// numbers. Button 3 is reported as handled but does nothing.
bool con_toolbar_eh(Window d, const Event& e, const platform::Rct& band) {
    if (e.kind == platform::e_create) {
        const int sides[] = {band.left, band.top, band.right, band.bottom};
        // Fills the first four fields only: for a band (10, 20, 110, 70), field 10065 gets "10"
        // and field 10446 gets "70". The second rectangle is left for the author.
        for (int i = 0; i < 4; ++i) platform::ctl_SetText(d, kRettangoli[i], std::to_string(sides[i]));
        return true;
    }
    if (clicked(e, kConToolbarFile))
        scegli_pagina(d, kConToolbarPagina, "Pagina dei toolbar", "Carica la pagina toolbar");
    else if (clicked(e, kConToolbarContenuti))
        scegli_pagina(d, kConToolbarPaginaContenuti, "Pagina dei contenuti", "Carica la pagina dei contenuti");
    else if (clicked(e, 1)) {
        // The toolbar page must be named and all eight fields must hold whole numbers; the
        // contents page is not tested. Once one test fails, `valid` stays false and the remaining
        // fields are not read. A failed check calls `mess1` and does not destroy the dialog here.
        bool valid = !platform::ctl_GetText(d, kConToolbarPagina).empty();
        for (int id : kRettangoli) valid = valid && pagedb::whole_number(platform::ctl_GetText(d, id)).has_value();
        if (!valid) mess1(d);
        else platform::win_Destroy(d);
    } else if (clicked(e, 2)) annulla(d, "con toolbar");
    else return clicked(e, 3);
    return true;
}

}  // namespace

bool dlg_automazione_pulsanti_Create(Window parent) {
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgAutomazionePulsanti, parent,
                                  platform::Handler(automazione_eh));
    return true;
}

bool dlg_presentazione_con_toolbar_Create(Window parent) {
    // Read once, before the dialog exists, so a missing rectangle is reported without any window
    // having been made.
    const auto band = editing::rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru");
    if (!band) return false;
    // The handler holds its own copy of the rectangle, so it does not depend on the local `band`
    // or on later changes to the fact.
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgPresentazioneConToolbar, parent,
                                  platform::Handler([b = *band](Window d, const Event& e) { return con_toolbar_eh(d, e, b); }));
    return true;
}

}  // namespace dialogs
