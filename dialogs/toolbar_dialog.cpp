// The toolbar dialog: opening, preview, the page picking, and the apply and cancel steps.
#include "dialogs/toolbar_dialog.h"

#include <optional>

#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/picture_preview.h"
#include "editing/list_primitives.h"
#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/state_resets.h"
#include "pagedb/whole_number.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "platform/imaging/bitmap.h"
#include "render/picture_files.h"
#include "render/registry.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/page_saving.h"

namespace dialogs {

namespace {

using pagedb::Pattern;
using pagedb::Term;

constexpr int kAnteprima = 10199, kLista = 10195, kPagina = 10196, kPrimaPagina = 10208;
constexpr int kSinistra = 10200, kAlto = 10065, kDestra = 10117, kBasso = 10207, kOrizzontale = 10206;
constexpr int kFinestra[] = {10201, 10202, 10203, 10204};
constexpr int kApplica = 1, kCancella = 2;
const char* const kNotaDati =
    "Scegli una figura della lista e scrivi le coordinate del toolbar con numeri interi.";

using pagedb::page;
using pagedb::state;

// The file `item` of the program folder's "toolbar" folder (the folder itself for an empty item).
std::string toolbar_file(const std::string& item) { return platform::in_program_folder("toolbar\\" + item); }

using pagedb::whole_number;

// One `file_bmp` for every file of the toolbar folder, in listing order; their names. A folder
// that cannot be listed gives none.
std::vector<std::string> cerca_i_bmp() {
    state().remove_all("file_bmp");
    std::vector<std::string> names;
    shell::trap([&] { names = platform::list_files(toolbar_file(""), "*.*"); });
    for (const std::string& name : names) state().add_end(shell::str_fact("file_bmp", name));
    return names;
}

std::string selected_item(Window dialog) {
    const Window list = platform::win_GetCtlHandle(dialog, kLista);
    const int at = platform::lbox_GetSelIndex(list);
    return at < 0 ? "" : platform::lbox_GetItem(list, at);
}

bool pick_page(Window dialog) {
    auto chosen = platform::dlg_GetFileName("*.pag", {{"Pagina", "*.pag"}}, "Collega la pagina", 0, "");
    if (chosen && shell::trap([&] { return platform::file_exists(chosen->name); }))
        platform::ctl_SetText(dialog, kPagina, chosen->name);
    return true;
}

// The toolbar that the dialog's fields make: nothing when no picture is chosen, a coordinate is
// not a whole number, the picture's size cannot be read or the toolbar would reach beyond the
// integers.
std::optional<pagedb::Avanzamento> toolbar_of(Window dialog) {
    const std::string item = selected_item(dialog);
    const auto x = whole_number(platform::ctl_GetText(dialog, kSinistra));
    const auto y = whole_number(platform::ctl_GetText(dialog, kAlto));
    if (item.empty() || !x || !y) return std::nullopt;
    platform::FileInfo info;
    if (!shell::trap([&] { platform::L_FileInfo(toolbar_file(item), info); })) return std::nullopt;
    int right = 0, bottom = 0;
    if (__builtin_add_overflow(*x, info.Width, &right) || __builtin_add_overflow(*y, info.Height, &bottom))
        return std::nullopt;
    std::string window_rect = platform::ctl_GetText(dialog, kFinestra[0]);
    for (int i = 1; i < 4; ++i) {
        window_rect += ' ';  // appended apart: GCC 12 reports a false overlap on `" " + text`
        window_rect += platform::ctl_GetText(dialog, kFinestra[i]);
    }
    return pagedb::Avanzamento{toolbar_file(item), toolbar_file("p" + item), toolbar_file("u" + item),
                               platform::ctl_GetText(dialog, kPagina), {*x, *y, right, bottom}, window_rect};
}

bool applica_barra(Window dialog) {
    const Window page_window = platform::win_GetParent(dialog);
    const auto toolbar = toolbar_of(dialog);
    const auto defaults = editing::ritrova_spec();
    if (!toolbar || !defaults) {
        platform::dlg_Note(kNotaDati);
        return true;
    }
    // The toolbar goes on the page of this window, whatever page another window loaded since.
    if (!shell::trap([&] { shell::load_own_page(platform::win_GetText(page_window)); })) return true;
    state().remove_all("voduru_zureduv1");
    // The save repaints the area that changed: the old toolbar's and the new one's, as an editing
    // step records it before it saves.
    platform::Rct changed = render::to_rct(toolbar->rect);
    if (auto old = page().first(Pattern::any("avanzamento")))
        if (auto was = pagedb::from_term<pagedb::Avanzamento>(*old)) changed = platform::rect_Union(changed, render::to_rct(was->rect));
    shell::set_single(state(), Term::compound("rettangolo_per_update", {render::rct_term(changed), render::rct_term(changed)}));
    page().remove_all("avanzamento");
    page().add_front(pagedb::to_term(*toolbar));
    platform::win_Destroy(dialog);
    shell::bubba(page_window, "toolbar", *defaults);
    return true;
}

bool cancella(Window dialog) {
    const auto defaults = editing::ritrova_spec();
    distruggi1(dialog, platform::win_GetParent(dialog), "toolbar", defaults.value_or(shell::DrawingDefaults{}));
    return true;
}

void fill_toolbar(Window dialog, const std::vector<std::string>& items, const pagedb::Rct& dragged) {
    const Window list = platform::win_GetCtlHandle(dialog, kLista);
    for (const std::string& item : items) platform::lbox_Add(list, -1, item);
    if (!items.empty()) platform::lbox_SetSel(list, 0);
    const int corners[] = {dragged.left, dragged.top, dragged.right, dragged.bottom};
    const int fields[] = {kSinistra, kAlto, kDestra, kBasso};
    for (int i = 0; i < 4; ++i) platform::ctl_SetText(dialog, fields[i], std::to_string(corners[i]));
    platform::ctl_SetChecked(dialog, kOrizzontale, true);
}

}  // namespace

bool dlg_toolbar_Create(Window page_window) {
    auto dragged = page().first(Pattern::any("rettangolo_per_voduru"));
    auto rect = dragged ? pagedb::from_term<pagedb::Rct>(dragged->args()[0]) : std::nullopt;
    if (!rect) return false;
    // The preview shows the chosen picture of the toolbar folder whatever dialog set its mode last.
    shell::set_single(state(), shell::str_fact("arrivo_da1", "toolbar"));
    bmp_risorse();
    const std::vector<std::string> items = cerca_i_bmp();
    shell::set_single(state(), shell::str_fact("voduru_zureduv1", "toolbar"));
    state().remove_all("finestra_dialogo_toolbar");
    const Window dialog = platform::win_CreateResDialog(platform::w_ModelessDialog, kDialogoToolbar, page_window,
                                                        platform::Handler(dlg_toolbar_eh));
    fill_toolbar(dialog, items, *rect);
    state().add_front(Term::compound("finestra_dialogo_toolbar", {shell::window_term(dialog)}));
    return true;
}

bool dlg_toolbar_eh(Window dialog, const platform::Event& e) {
    if (is_control(e, kLista) && e.notification == platform::cn_SelChanged) {
        platform::win_Invalidate(platform::win_GetCtlHandle(dialog, kAnteprima));
        return true;
    }
    // The close box closes as "&Cancella" does, so that the author mode does not stay in the
    // dialog's sub-mode with no dialog to end it.
    if (is_control(e, kCancella) || e.kind == platform::e_closerequest) return cancella(dialog);
    if (is_control(e, kPrimaPagina)) return pick_page(dialog);
    if (is_control(e, kApplica)) return applica_barra(dialog);
    return false;
}

bool punto_per_il_toolbar(Window, const platform::Event& e) {
    if (e.kind != platform::e_mousedown || e.button > 1 || !pagedb::al() ||
        !shell::holds(state(), "voduru_zureduv1", "toolbar"))
        return false;
    auto fact = state().first(Pattern::any("finestra_dialogo_toolbar"));
    if (!fact) return true;
    const Window dialog = shell::window_of(fact->args()[0]);
    const int* fields = e.button == 0 ? &kFinestra[0] : &kFinestra[2];
    shell::trap([&] {
        platform::ctl_SetText(dialog, fields[0], std::to_string(e.point.x));
        platform::ctl_SetText(dialog, fields[1], std::to_string(e.point.y));
    });
    return true;
}

}  // namespace dialogs
