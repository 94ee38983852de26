// The drag frame dialog.
#include "dialogs/drag_frame_dialog.h"

#include <optional>

#include "dialogs/bitmap_preview.h"
#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/picture_preview.h"
#include "editing/list_primitives.h"
#include "editing/records.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "pagedb/whole_number.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/page_saving.h"

namespace dialogs {

namespace {

using pagedb::Drop;
using pagedb::Term;
using platform::Event;

// The pieces join into one string, so each must end with its semicolon; without it the last
// pattern of one line and the first of the next would run together.
constexpr const char* kImmagini =
    "*.bmp;*.png;*.jfif;*.jpg;*.jpeg;*.tif;*.tiff;*.mpt;*.pcx;*.dcx;*.pcd;*.fpx;*.wmf;*.emf;*.psd;*.tga;*.eps;*.ras;"
    "*.wpg;*.pct;*.pic";

using pagedb::state;

// The chosen existing file; nothing when cancelled or missing.
std::optional<std::string> choose(const char* filter, const char* pattern, const char* title) {
    // The pattern serves as the mask, as the only filter and as the last argument, so the author
    // is offered just these kinds of file.
    auto names = platform::dlg_GetFileName(pattern, {{filter, pattern}}, title, 0, pattern);
    if (!names || names->name.empty() || !shell::trap([&] { return platform::file_exists(names->name); }))
        return std::nullopt;
    return names->name;
}

// The record the fields make; nothing unless the picture exists and the places are whole numbers.
std::optional<Drop> record_of_fields(Window d) {
    // The picture is tested before the numbers are read. The page file in kDragLink is not tested,
    // because it is optional: an empty field gives a record with an empty link.
    const std::string file = platform::ctl_GetText(d, kDragPicture);
    if (file.empty() || !shell::trap([&] { return platform::file_exists(file); })) return std::nullopt;
    std::optional<int> v[4];
    const int ids[] = {kDragX1, kDragY1, kDragX2, kDragY2};
    // The assignment inside the test keeps each number as it is read, and the first field that is
    // not a whole number ends the attempt. Past the loop all four values are therefore present and
    // can be dereferenced.
    for (int i = 0; i < 4; ++i)
        if (!(v[i] = pagedb::whole_number(platform::ctl_GetText(d, ids[i])))) return std::nullopt;
    return Drop{*v[0], *v[1], file, platform::ctl_GetText(d, kDragLink), *v[2], *v[3]};
}

// The page's list without the edited item (`conditio_trascinamento`); the whole list for a new
// one; nothing when an edited item is not on the page or the condition is unknown.
std::optional<std::vector<Drop>> list_without_edited(Window page) {
    // An empty list and no list mean different things here: a page with no drag items gives an
    // empty list, which is a valid start for a new item, while nothing stops the whole operation.
    const auto condition = editing::str_value(state(), "avi_condizione");
    if (condition == "nuovo") return prendi_i_drag();
    if (condition != "aggiorna") return std::nullopt;
    const auto selected = editing::selezione(page);
    if (!selected || selected->kind != "trascinamento") return std::nullopt;
    const auto old = editing::drop_del_registro(*selected);
    if (!old) return std::nullopt;
    // The item is taken out of the list in memory only; the page's stored list changes later, in
    // build.
    return editing::cancella_elem(*old, prendi_i_drag());
}

bool build(Window d, Window page) {
    const auto record = record_of_fields(d);
    // Without a record the list is not even looked up, so the single test of `rest` below covers
    // bad fields as well as an edited item that cannot be found.
    const auto rest = record ? list_without_edited(page) : std::nullopt;
    if (!rest) {
        platform::dlg_Note(kNoteDatiNecessari);
        mess(d);
        return false;
    }
    // This is the first write to the page's list, reached only when every check has passed, so bad
    // input leaves the list as it was.
    editing::metti_lista("drag", editing::unisci(*record, *rest));
    return true;
}

// However the dialog goes, the page's clicks go back to "normale" and the dialog is forgotten.
bool closed(Window dialog) {
    const Term self = shell::window_term(dialog);
    // Both facts are matched by this dialog's own handle, so those of another open modeless window
    // stay in place.
    state().remove_first(Term::compound("finestra_dialogo_trascinamento", {self}));
    state().remove_first(Term::compound("finestra_modeless", {self}));
    // The mode is put back only while it is still this dialog's; a mode that something else has
    // set in the meantime is kept.
    if (shell::holds(state(), "voduru_zureduv1", "trascinamento"))
        shell::set_single(state(), shell::str_fact("voduru_zureduv1", "normale"));
    return false;
}

// Handles every event after creation, which the handler in dlg_trascinamento_Create takes itself.
// It answers true for the clicks it knows and false for the rest.
bool dlg_trascinamento_eh(Window d, const Event& e) {
    if (e.kind == platform::e_destroy) return closed(d);
    if (clicked(e, kDragFile)) {
        if (auto file = choose("Immagini", kImmagini, "Scegli l'immagine")) {
            platform::ctl_SetText(d, kDragPicture, *file);
            // The preview paints the picture named by the field, so it is redrawn only after the
            // new name has been written there.
            platform::win_Invalidate(platform::win_GetCtlHandle(d, kPreview));
        }
    } else if (clicked(e, kDragLinkButton)) {
        if (auto file = choose("Pagina", "*.pag", "Scegli la pagina")) platform::ctl_SetText(d, kDragLink, *file);
    } else if (clicked(e, 1)) {
        applica(d, "trascinamento", [d](Window page) { return build(d, page); });
    } else if (clicked(e, 2)) {
        // Nothing is cleaned up here: destroying the window brings e_destroy, and closed does the
        // work for the button and the close box alike.
        platform::win_Destroy(d);
    } else {
        return clicked(e, 3);  // the help button does nothing
    }
    return true;
}

}  // namespace

bool dlg_trascinamento_Create(Window page, const std::string& x1, const std::string& y1, const std::string& file,
                              const std::string& link, const std::string& x2, const std::string& y2) {
    shell::set_single(state(), shell::str_fact("voduru_zureduv1", "trascinamento"));
    // The preview paints the picture named by the dialog's field, not a picker's choice.
    shell::set_single(state(), shell::str_fact("arrivo_da1", "trascinamento"));
    bmp_risorse();
    // The strings are captured by copy because the dialog is modeless and its handler outlives
    // this call; references to the caller's strings could dangle.
    platform::Handler handler([=](Window d, const Event& e) {
        if (e.kind != platform::e_create) return dlg_trascinamento_eh(d, e);
        // The pointers lead to the copies held by the handler, which last through the loop.
        const std::pair<int, const std::string*> fields[] = {{kDragPicture, &file}, {kDragLink, &link},
                                                             {kDragX1, &x1},        {kDragY1, &y1},
                                                             {kDragX2, &x2},        {kDragY2, &y2}};
        for (const auto& [id, text] : fields) platform::ctl_SetText(d, id, *text);
        return true;
    });
    const Window dialog = platform::win_CreateResDialog(platform::w_ModelessDialog, kDlgTrascinamento, page, std::move(handler));
    // These facts need the window's handle, so they can only be stored once it has been created;
    // closed removes the same two.
    state().add_front(Term::compound("finestra_modeless", {shell::window_term(dialog)}));
    shell::set_single(state(), Term::compound("finestra_dialogo_trascinamento", {shell::window_term(dialog)}));
    return true;
}

std::vector<Drop> prendi_i_drag() { return editing::prendi_lista<Drop>("drag"); }

}  // namespace dialogs
