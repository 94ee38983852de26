// The automatic presentation dialog.
#include "dialogs/automatic_presentation_dialog.h"

#include <memory>
#include <string>
#include <vector>

#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/object_lists.h"
#include "editing/list_primitives.h"
#include "editing/selection_state.h"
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

// A line of the list as its fields gave it.
struct Riga {
    // The positions stay as text until Apply, when costruiscibene converts them. Line i of the
    // list box and element i of Righe describe the same entry, so both must be changed together.
    std::string sound, picture, x, y;
};
using Righe = std::vector<Riga>;

void show(Window d, int id) { platform::win_SetState(platform::win_GetCtlHandle(d, id), {platform::wsf_Visible}); }

std::optional<std::string> choose(Window d, int field, const std::string& filter, const std::string& pattern,
                                  const char* title) {
    return file_scelto(pattern, filter, title, platform::fd_Multiple, true, cartella_del_campo(d, field));
}

void aggiungi(Window d, Righe& righe) {
    // The fields are read before the sound and picture are cleared below.
    Riga r{platform::ctl_GetText(d, kAutoSuono), platform::ctl_GetText(d, kAutoImmagine),
           platform::ctl_GetText(d, kAutoX), platform::ctl_GetText(d, kAutoY)};
    // The shown line looks like "a.wav+b.bmp;10,20". It is for display only; the records are built
    // from righe and this text is never parsed.
    platform::lbox_Add(platform::win_GetCtlHandle(d, kAutoLista), -1, r.sound + "+" + r.picture + ";" + r.x + "," + r.y);
    // Moved last, since the list box text above still needs the strings.
    righe.push_back(std::move(r));
    // Only sound and picture are cleared; the position stays as the starting value for the next
    // line.
    platform::ctl_SetText(d, kAutoSuono, "");
    platform::ctl_SetText(d, kAutoImmagine, "");
    // Apply and delete become available once there is a line to work on.
    show(d, 1);
    show(d, kAutoElimina);
}

void elimina(Window d, Righe& righe) {
    const Window list = platform::win_GetCtlHandle(d, kAutoLista);
    const int at = platform::lbox_GetSelIndex(list);
    // Covers a list with no selected line, and keeps the erase below within the vector.
    if (at < 0 || at >= static_cast<int>(righe.size())) return;
    platform::lbox_Delete(list, at);
    righe.erase(righe.begin() + at);
}

// The records of the lines at the end of the page's `suoni`; false when a position is not a whole
// number, with nothing changed.
bool costruiscibene(const Righe& righe) {
    // All lines are converted into a separate list first, so a bad position in the third line does
    // not leave the first two on the page.
    std::vector<pagedb::Suono> records;
    for (const Riga& r : righe) {
        const auto x = pagedb::whole_number(r.x), y = pagedb::whole_number(r.y);
        if (!x || !y) return false;
        records.push_back({r.sound, r.picture, *x, *y});
    }
    // The sounds already on the page are kept, with the new ones after them.
    auto list = editing::prendi_lista<pagedb::Suono>("suoni");
    list.insert(list.end(), records.begin(), records.end());
    editing::metti_lista("suoni", list);
    return true;
}

bool on_event(Window d, const Event& e, Righe& righe, const editing::Rct& band) {
    if (e.kind == platform::e_create) {
        // The drawn rectangle's top left corner is the proposed position; the author can overwrite
        // it.
        platform::ctl_SetText(d, kAutoX, std::to_string(band.left));
        platform::ctl_SetText(d, kAutoY, std::to_string(band.top));
        return true;
    }
    if (clicked(e, kAutoWav)) {
        if (auto f = choose(d, kAutoSuono, "Suoni digitali", "*.wav;*.au;*.snd;*.aif;*.aiff;*.aifc;*.mid;*.rm;*.mp3", "Carica il suono"))
            platform::ctl_SetText(d, kAutoSuono, *f);
    } else if (clicked(e, kAutoBmp)) {
        auto f = immagine_scelta("Immagini", "Scegli l'immagine", platform::fd_Multiple, true,
                                 cartella_del_campo(d, kAutoImmagine));
        // A cancelled choice ends here, leaving the picture field and the add button as they are.
        if (!f) return true;
        platform::ctl_SetText(d, kAutoImmagine, *f);
        // The add button appears when a picture is chosen while the sound field is already filled.
        if (!platform::ctl_GetText(d, kAutoSuono).empty()) show(d, kAutoAggiungi);
    } else if (clicked(e, kAutoAggiungi)) {
        aggiungi(d, righe);
    } else if (clicked(e, kAutoElimina)) {
        elimina(d, righe);
    } else {
        // Records left in memory by an earlier try never reach the page.
        if (clicked(e, 1)) pagedb::database_pagina().remove_all("per_il_momento");
        // A click on button 3 counts as handled and stops here, because the short circuit keeps it
        // from the closing clauses. Other events go on to them, with costruiscibene as the work
        // for Apply; its false result reports a position that is not a whole number.
        return clicked(e, 3) || clausole_di_chiusura(d, e, *chiusura_di(kDlgSenzaControlli),
                                                     [&righe](Window) { return costruiscibene(righe); });
    }
    return true;
}

}  // namespace

bool dlg_automatico_Create(Window page) {
    // Without the drawn rectangle there is no starting position, so the dialog is not opened.
    const auto band = editing::rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru");
    if (!band) return false;
    // Each opening starts with an empty list. It is shared through the pointer, so copies of the
    // handler work on the same lines and the list lives as long as any of them.
    auto righe = std::make_shared<Righe>();
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgSenzaControlli, page,
                                  platform::Handler([righe, b = *band](Window d, const Event& e) {
                                      return on_event(d, e, *righe, b);
                                  }));
    return true;
}

}  // namespace dialogs
