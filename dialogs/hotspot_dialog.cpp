// The hot-spot dialog.
#include "dialogs/hotspot_dialog.h"

#include <optional>

#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/link_actions.h"
#include "dialogs/map_line.h"
#include "dialogs/object_lists.h"
#include "editing/list_primitives.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "pagedb/term_codec.h"
#include "pagedb/term_text.h"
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

using pagedb::Pattern;
using pagedb::Term;
using platform::Event;

constexpr int kLook = 10390, kTarget = 10591, kForm = 10589;
// Left, top, right and bottom of the spot. The ids are not consecutive, so the order of this array
// is what ties each control to its side.
constexpr int kMap[] = {10368, 10369, 10065, 10117};
constexpr int kWindowFields[] = {10371, 10372, 10373, 10374};
constexpr int kApply = 10584, kCancel = 10551, kHelp = 10585;

// Values of voduru_zureduv, compared exactly by in_mode. In these two modes the dialog works on
// the main page's file and not through the shared apply.
const char* const kSottofinestra = "marcatura sottofinestra";
const char* const kPanorama = "marcatura panorama";

// What the dialog opens with.
struct HotspotApertura {
    pagedb::Rct rect;
    ListaGrafica looks;
    std::string stored_link;  // as the page holds it
    AzioneLetta link;         // as the dialog shows it
};
// One instance serves the dialog, so a second opening overwrites the first. It must be filled
// before the window is created, because the create event reads it, and it is read again at
// "Applica" to compare the link with what was first shown.
HotspotApertura& hotspot_apertura() {
    static HotspotApertura a;
    return a;
}

// True while the dialog fills its own lists: the selection changes that follow are not the
// author's picks.
bool& busy() {
    static bool flag = false;
    return flag;
}

using pagedb::state;

// An absent mode fact counts as no match, so both marking modes are then off.
bool in_mode(const char* mode) {
    auto fact = state().first(Pattern::any("voduru_zureduv"));
    return fact && fact->args()[0].as_string() == mode;
}

bool selected(const Event& e, int id) { return is_control(e, id) && e.notification == platform::cn_SelChanged; }

// An index of -1 stands for no selected row; the target list uses it because its text is set
// separately.
void fill_list(Window d, int id, const std::vector<std::string>& items, int index) {
    const Window box = platform::win_GetCtlHandle(d, id);
    for (const std::string& item : items) platform::lbox_Add(box, -1, item);
    platform::lbox_SetSel(box, index);
}

// The flag stays up for the whole filling, so the handler ignores the control events this causes.
// The target's text is set after its rows are added, since the link shown need not be one of them.
void fill_hotspot(Window d) {
    busy() = true;
    const HotspotApertura& a = hotspot_apertura();
    const int values[] = {a.rect.left, a.rect.top, a.rect.right, a.rect.bottom};
    for (int i = 0; i < 4; ++i) platform::ctl_SetText(d, kMap[i], std::to_string(values[i]));
    fill_list(d, kLook, a.looks.items, a.looks.index);
    fill_list(d, kTarget, dammi_tutti_i_link1(), -1);
    platform::ctl_SetText(d, kTarget, a.link.text);
    fill_list(d, kForm, tipi_di_finestra(), a.link.window_type);
    const std::string* window[] = {&a.link.left, &a.link.top, &a.link.right, &a.link.bottom};
    for (int i = 0; i < 4; ++i) platform::ctl_SetText(d, kWindowFields[i], *window[i]);
    busy() = false;
}

void record_open(Window d) {
    const Term modeless = Term::compound("finestra_modeless", {shell::window_term(d)});
    // Takes out every copy of this window's fact before one is put in front, so calling this again
    // after a failed save leaves a single record.
    while (state().remove_first(modeless)) {
    }
    state().add_front(modeless);
    shell::set_single(state(), Term::compound("finestra_dialogo_coord", {shell::window_term(d)}));
    shell::set_single(state(), shell::str_fact("voduru_zureduv1", "coordinate"));
}

// Clears the modeless record of every window, not just of this dialog.
void drop_records() {
    state().remove_all("finestra_modeless");
    state().remove_all("finestra_dialogo_coord");
}

// A look that is not a keyword: a picture chosen in the file dialog goes first and is selected.
bool look_chosen(Window d) {
    // The test is against the three keywords, so both "altra immagine" and a picture already in
    // the fourth row open the file dialog. Closing it without a choice still counts as handled and
    // leaves the list as it is.
    const std::string look = voce_scelta(d, kLook).value_or("");
    if (look == "niente" || look == "inset" || look == "raised") return false;
    const auto file = immagine_scelta("Immagini", "Scegli l'immagine", platform::fd_Multiple, false);
    if (!file) return true;
    busy() = true;
    inserisci_azione(platform::win_GetCtlHandle(d, kLook), *file);
    busy() = false;
    return true;
}

bool target_chosen(Window d) {
    const Window box = platform::win_GetCtlHandle(d, kTarget);
    const std::string picked = voce_scelta(d, kTarget).value_or("");
    // Both helpers may change the list they are given; the flag keeps those changes from coming
    // back here as new picks.
    busy() = true;
    const bool done = picked == "altra pagina" ? se_èè(box, picked) : se_è(box, picked, kCampiCoordinate);
    busy() = false;
    return done;
}

// What "Applica" reads of the controls; nothing when a map field is not a whole number or the
// link cannot be built.
struct Campi {
    pagedb::Rct map;
    std::string link, look;
};
// A single bad map field stops everything: 12, 20, 112 and an empty bottom give nothing. The four
// window fields are not checked here but handed on as text.
std::optional<Campi> leggi_campi(Window d) {
    std::optional<int> v[4];
    for (int i = 0; i < 4; ++i)
        if (!(v[i] = pagedb::whole_number(platform::ctl_GetText(d, kMap[i])))) return std::nullopt;
    auto field = [d](int id) { return platform::ctl_GetText(d, id); };
    const AzioneLetta shown{field(kTarget), platform::lbox_GetSelIndex(platform::win_GetCtlHandle(d, kForm)),
                            field(kWindowFields[0]), field(kWindowFields[1]), field(kWindowFields[2]),
                            field(kWindowFields[3])};
    // The stored link is compared by way of what the dialog first showed and what it shows now. A
    // new link is built only when this gives nothing, so an untouched link need not survive a
    // round trip through the controls.
    auto link = azione_intatta(hotspot_apertura().stored_link, hotspot_apertura().link, shown);
    if (!link)
        link = rottura(voce_scelta(d, kForm).value_or(""), shown.text,
                       shown.left + " " + shown.top + " " + shown.right + " " + shown.bottom);
    if (!link) return std::nullopt;
    return Campi{{*v[0], *v[1], *v[2], *v[3]}, *link, voce_scelta(d, kLook).value_or("")};
}

// Author mode: the hot spot in front of `coordinate`, saved through the shared apply.
void apply_author(Window d) {
    // The steps run inside the shared apply and their order matters: the fields are read, the
    // page's condition is checked, and only then is the list taken and stored again with the new
    // spot. Returning false leaves the list unstored and the dialog's record in place.
    applica(d, "coordinate", [d](Window page) {
        const auto c = leggi_campi(d);  // read before the edited spot is taken out of its list
        if (!c || !conditio_coordinate(page)) return false;
        editing::metti_lista("coordinate", editing::unisci(pagedb::Coord{c->map, c->link, c->look}, prendi_coordinate()));
        state().remove_all("finestra_dialogo_coord");
        return true;
    });
    if (platform::win_Exists(d)) record_open(d);  // a failed save keeps the dialog open
}

// Prefers the first window on record; the dialog's parent stands in when there is none.
Window main_window(Window d) {
    auto fact = pagedb::database_finestre_prime().first(Pattern::any("finestra_prima_a"));
    return fact ? shell::window_of(fact->args()[0]) : platform::win_GetParent(d);
}

// Ends a marking mode without saving: back to page editing, the page not repainted.
void cancel_marking(Window d) {
    shell::set_single(state(), shell::str_fact("voduru_zureduv", "voduru"));
    shell::set_single(state(), shell::str_fact("voduru_zureduv1", "normale"));
    drop_records();
    platform::win_Destroy(d);
}

// The new list of the marked spots as the term text of its fact; nothing for bad input.
std::optional<std::string> marked_list(Window d, bool panorama) {
    const auto c = leggi_campi(d);
    if (!c) return std::nullopt;
    if (panorama) {
        if (!conditio_coordinate_vr()) return std::nullopt;
        // A panorama spot has no look, so the look read from the dialog is dropped.
        const auto list = editing::unisci(pagedb::CoordVr{c->map, c->link}, prendi_coordinate_vr());
        editing::metti_lista("coordinate_vr", list);
        return pagedb::term_to_string(pagedb::list_fact("coordinate_vr", list));
    }
    if (!conditio_coordinate_figlia()) return std::nullopt;
    const auto list = editing::unisci(pagedb::CoordFiglia{c->map, c->link, c->look}, prendi_coordinate_figlia());
    editing::metti_lista("coordinate_figlia", list);
    return pagedb::term_to_string(pagedb::list_fact("coordinate_figlia", list));
}

// A marking mode: the list's line of the main page file rewritten, then the page reloaded. Bad
// input gets the note and ends the mode; a failed write keeps the dialog open.
void apply_marking(Window d, bool panorama) {
    const Window main = main_window(d);
    // The main window's title is the path of its page file, so it must be read before anything
    // changes that title.
    const std::string file = platform::win_GetText(main);
    std::optional<std::string> line;
    // The page's facts are loaded before the list is built, so that the new spot joins the list
    // belonging to this file. An error raised in either step leaves built false and ends like bad
    // input.
    const bool built = shell::trap([&] {
        shell::load_own_page(file);
        line = marked_list(d, panorama);
    });
    if (!built || !line) {
        platform::dlg_Note(kNoteDatiNonCompleti);
        cancel_marking(d);
        // Called on both ways out, whether or not the file was in fact rewritten.
        shell::page_file_rewritten(file);
        return;
    }
    const bool written = riscrivi_riga_mappa(file, *line);
    shell::page_file_rewritten(file);
    if (written) falso_bibbo(main, d);
}

// The marking modes are tested before author mode and so win over it. True means the click was
// dealt with, not that the save succeeded; false, outside all three modes, leaves the event
// unhandled.
bool apply(Window d) {
    if (in_mode(kSottofinestra)) apply_marking(d, false);
    else if (in_mode(kPanorama)) apply_marking(d, true);
    else if (pagedb::al()) apply_author(d);
    else return false;
    return true;
}

bool cancel(Window d) {
    if (in_mode(kPanorama) || in_mode(kSottofinestra)) cancel_marking(d);
    else if (pagedb::al()) {
        // In author mode the dialog's record goes first and the shared cancel does the rest; the
        // marking modes close the window themselves.
        state().remove_all("finestra_dialogo_coord");
        annulla(d, "coordinate");
    } else return false;
    return true;
}

}  // namespace

// The index returned points into the returned list. "raised" gives 2 with the choices unchanged,
// while a picture "foto.bmp" gives 3 and takes the fourth row in place of "altra immagine". At
// least three choices are required.
ListaGrafica prima_dis(const std::vector<std::string>& choices, const std::string& look) {
    for (int i = 0; i < 3; ++i)
        if (look == choices[i]) return {i, choices};
    return {3, {choices[0], choices[1], choices[2], look}};
}

void aggiungi_cco(Window dialog) {
    for (int id : kWindowFields) platform::ctl_SetText(dialog, id, "0");
}

// The numbers are rows of the window form list, so they must follow any change in its order. For
// these forms the typed window sides are set to 0; for the others they are kept.
void cambia_coordinate_coord(Window dialog, int form) {
    if (form == 0 || form == 1 || form == 5 || form == 6) aggiungi_cco(dialog);
}

void falso_bibbo(Window main_window, Window dialog) {
    // Comes first, so the values set below are the ones that remain after the reset.
    shell::reset_working_facts(main_window);
    auto& page = pagedb::database_pagina();
    const Term empty = pagedb::to_term(pagedb::Rct{});
    shell::set_single(state(), shell::str_fact("voduru_zureduv", "voduru"));
    shell::set_single(page, Term::compound("rettangolo_vecchio_per_maniglie", {empty}));
    shell::set_single(page, shell::str_fact("prima_volta_di_update", "prima"));
    shell::set_single(page, shell::str_fact("voduru_per_trascina", "vero"));
    shell::set_single(state(), shell::str_fact("voduru_zureduv1", "normale"));
    shell::set_single(state(), Term::compound("rettangolo_per_dialogo", {empty}));
    drop_records();
    if (platform::win_Exists(dialog)) platform::win_Destroy(dialog);
    if (platform::win_Exists(main_window)) platform::win_Invalidate(main_window);
    // Set a second time so that the mode ends as "voduru" whatever the closing and repainting
    // above have done to it.
    shell::set_single(state(), shell::str_fact("voduru_zureduv", "voduru"));
}

bool dlg_coordinate_Create(Window parent, const std::string& link, const std::string& look) {
    // Without a marked rectangle there is nothing to edit: no dialog opens and the state is left
    // untouched.
    const auto rect = editing::rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru");
    if (!rect) return false;
    shell::set_single(state(), shell::str_fact("voduru_zureduv1", "coordinate"));
    hotspot_apertura() = {editing::from_rct(*rect), prima_dis({"niente", "inset", "raised", "altra immagine"}, look),
                          link, trova_link_e_aster(link)};
    const Window d = platform::win_CreateResDialog(platform::w_ModelessDialog, kDlgCoordinate, parent,
                                                   platform::Handler(dlg_coordinate_eh));
    // Has to follow the creation, because the facts hold the new window's handle.
    record_open(d);
    return true;
}

bool dlg_coordinate_eh(Window d, const Event& e) {
    if (e.kind == platform::e_create) {
        fill_hotspot(d);
        return true;
    }
    if (e.kind == platform::e_closerequest && !busy()) return cancel(d);  // the close box cancels
    // While the dialog fills its lists every control event is turned away here, and a close
    // request is too, since the line above lets it through only when the flag is down.
    if (e.kind != platform::e_control || busy()) return false;
    if (clicked(e, kHelp)) ass(chiusura_di(kDlgCoordinate)->help_context);
    else if (selected(e, kLook)) return look_chosen(d);
    else if (is_control(e, kForm))
        cambia_coordinate_coord(d, platform::lbox_GetSelIndex(platform::win_GetCtlHandle(d, kForm)));
    else if (selected(e, kTarget)) return target_chosen(d);
    else if (clicked(e, kCancel) || clicked(e, 2)) return cancel(d);  // Esc arrives as 2
    else if (clicked(e, kApply)) return apply(d);
    else return false;
    return true;
}

}  // namespace dialogs
