// Copy and cut of the selected object.
#include "editing/copy.h"

#include "editing/clipboard_keys.h"
#include "editing/edit_menu.h"
#include "editing/records.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/window.h"
#include "shell/menu_enabling.h"

namespace editing {

namespace {

// Turns the selected object into clipboard text. The object's kind picks the function that builds
// its record, as_object wraps that record in the common type testo_appunti takes, and a missing
// record stays missing up to copia_selezione, which then reports niente. Copy and cut share
// copia_selezione, and its three results guide them: copiata means the text is on the clipboard,
// rifiutata that a picture was refused with a note.
template <class R>
std::optional<pagedb::OggettoAppunti> as_object(const std::optional<R>& record) {
    if (!record) return std::nullopt;
    return pagedb::OggettoAppunti{*record};
}

}  // namespace

std::optional<pagedb::OggettoAppunti> oggetto_da_copiare(const Oggetto& o) {
    const std::string& k = o.kind;
    if (k == "pulsanti animati") return as_object(animato_del_registro(o, o.rect));
    if (k == "trascinamento") return as_object(drop_del_registro(o));
    if (k == "timer pagina") return as_object(timer_del_registro(o, o.rect));
    if (k == "pulsanti") return as_object(pulsante_del_registro(o, o.rect));
    if (k == "testo semplice") return as_object(testo_del_registro(o, o.rect));
    // A shape that carries strings gives no object, so it is not copied.
    if (k == "forme") return o.strings.empty() ? as_object(forma_del_registro(o)) : std::nullopt;
    if (k == "avi") return as_object(avi_del_registro(o, o.rect));
    if (k == "immagini semplici") return as_object(immagine_del_registro(o, o.rect));
    if (k == "disegni") return as_object(disegno_del_registro(o, o.rect));
    return std::nullopt;
}

Copia copia_selezione(Window w) {
    const auto selected = selezione(w);
    const auto object = selected ? oggetto_da_copiare(*selected) : std::nullopt;
    if (!object) return Copia::niente;
    const std::string text = pagedb::testo_appunti(*object);
    // Pictures take their own last step because their display mode, held in s2, can forbid the
    // copy.
    if (selected->kind == "immagini semplici") return discrimina_img(selected->s2, text);
    platform::cb_PutString(text);
    att();
    return Copia::copiata;
}

bool copia(Window w, const platform::Event& e) {
    if (e.kind != platform::e_menu || e.command != kCmdCopia) return false;
    // A refused picture still counts as handled, since its note was shown; only niente lets the
    // event go on.
    return copia_selezione(w) != Copia::niente;
}

bool taglia(Window w, const platform::Event& e) {
    if (e.kind != platform::e_menu || e.command != kCmdTaglia || !pagedb::al()) return false;
    // Deletion needs copiata: a refused picture is not on the clipboard, and deleting it would
    // lose it.
    if (copia_selezione(w) == Copia::copiata) platform::win_SendEvent(w, platform::ev_menu(kCmdElimina));
    for (int item : {kCmdTaglia, kCmdCopia, kCmdElimina}) shell::disabilita_menu(w, item);
    // The object cut stays on the clipboard: its paste items stay in reach of the mouse.
    shell::incolla_secondo_appunti(w);
    return true;
}

}  // namespace editing
