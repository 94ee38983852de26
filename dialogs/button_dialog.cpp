// The picture-button dialog.
#include "dialogs/button_dialog.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "dialogs/bitmap_preview.h"
#include "dialogs/button_picker.h"
#include "dialogs/button_states.h"
#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/link_actions.h"
#include "dialogs/object_lists.h"
#include "dialogs/pickers.h"
#include "editing/list_primitives.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "pagedb/whole_number.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "platform/imaging/bitmap.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/handles.h"

namespace dialogs {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Event;

constexpr int kFile = 10367, kLeft = 10368, kTop = 10369, kRight = 10065, kBottom = 10117;
constexpr int kLinks[] = {10371, 10372, 10373, 10374};
constexpr int kResources = 10397, kSoundButton = 10394, kTextButton = 10396, kPreviewButton = 10376;
constexpr int kEffect = 10377, kDelay = 10378, kGrain = 10379;
constexpr int kStateRadios[] = {10386, 10387, 10388, 10389};  // down, up, move in, move out

const std::vector<std::string>& resource_groups() {
    static const std::vector<std::string> groups{"avanti", "indietro", "uscita", "suono", "video", "generici"};
    return groups;
}

// The group of the button's picture: the first whose word its file name holds, as the picture list
// of a group finds its pictures; the first group for a picture of none.
int own_group(const std::string& picture) {
    const std::string name = shell::bare_name(picture);
    const auto& groups = resource_groups();
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (name.find(groups[i]) != std::string::npos) return static_cast<int>(i);
    return 0;
}

// What the dialog opens with besides the records.
struct ButtonApertura {
    std::string picture;
    pagedb::Rct rect;
    std::array<std::string, 4> actions;  // the stored action of each state, in `stati_mouse` order
    std::array<std::string, 4> link;     // the stored link rectangle, as text
};
ButtonApertura& button_apertura() {
    static ButtonApertura a;
    return a;
}

// True while the dialog fills its own controls or the chooser inserts: the selection changes
// that follow are not the author's picks.
bool& busy() {
    static bool flag = false;
    return flag;
}

bool selected(const Event& e, int id) {
    return e.kind == platform::e_control && e.id == id && e.notification == platform::cn_SelChanged;
}

std::string text(Window d, int id) { return platform::ctl_GetText(d, id); }

std::string state_shown() {
    return editing::str_value(pagedb::database_stato(), "tipo_mouse").value_or("down");
}

void fill_button(Window d) {
    busy() = true;
    const ButtonApertura& a = button_apertura();
    platform::ctl_SetText(d, kPictureField, a.picture);
    const int values[] = {a.rect.left, a.rect.top, a.rect.right, a.rect.bottom};
    const int fields[] = {kLeft, kTop, kRight, kBottom};
    for (int i = 0; i < 4; ++i) platform::ctl_SetText(d, fields[i], std::to_string(values[i]));
    platform::ctl_SetText(d, kEffect, "1000");
    platform::ctl_SetText(d, kDelay, "1");
    platform::ctl_SetText(d, kGrain, "1");
    const Window groups = platform::win_GetCtlHandle(d, kResources);
    for (const std::string& g : resource_groups()) platform::lbox_Add(groups, -1, g);
    platform::lbox_SetSel(groups, own_group(a.picture));
    const Window types = platform::win_GetCtlHandle(d, kTipoFinestra);
    for (const std::string& t : tipi_di_finestra()) platform::lbox_Add(types, -1, t);
    const auto shown = leggi_stato("down");
    metti_giusto_giusto(d, *shown);
    // The window type of the Down action, as its prefix gave it.
    auto index = pagedb::database_stato().first(Pattern::any("tipo_finestra_num"));
    platform::lbox_SetSel(types, index ? int(index->args()[0].as_integer()) : 0);
    platform::ctl_SetChecked(d, kStateRadios[0], true);
    busy() = false;
}

void show_in_preview(Window d, const std::string& file) {
    const Window preview = platform::win_GetCtlHandle(d, kPreview);
    bmpctrl_SetBMPFile(preview, file);
    platform::win_Invalidate(preview);
}

// The picture named in the file field follows into the preview once it names another file.
void follow_picture_field(Window d) {
    if (!pagedb::al()) return;
    const std::string name = text(d, kPictureField);
    if (name.empty() || name == bmpctrl_file() || !shell::trap([&] { return platform::file_exists(name); })) return;
    show_in_preview(d, name);
}

void switch_state(Window d, const std::string& next) {
    if (!raccogli(d, state_shown())) return;
    const auto values = leggi_stato(next);
    if (!values) return;
    shell::set_single(pagedb::database_stato(), shell::str_fact("tipo_mouse", next));
    busy() = true;
    metti_giusto_giusto(d, *values);
    busy() = false;
}

void anteprima(Window d) {
    const auto effect = pagedb::whole_number(text(d, kEffect)), delay = pagedb::whole_number(text(d, kDelay));
    const auto grain = pagedb::whole_number(text(d, kGrain));
    if (!effect || !delay || !grain) return;
    metti_effetto(*effect, *grain, *delay);
    platform::win_Invalidate(platform::win_GetCtlHandle(d, kPreview));
}

void choose_picture(Window d) {
    const auto file = immagine_scelta("Immagini", "Scegli l'immagine", platform::fd_Multiple, false,
                                      cartella_del_campo(d, kPictureField));
    if (!file) return;
    shell::trap([&] { shell::camb_dir_scelta(*file); });
    platform::ctl_SetText(d, kPictureField, *file);
    show_in_preview(d, *file);
}

void choose_sound(Window d) {
    const std::string mask = "*.wav;*.au;*.snd;*.aif;*.aiff;*.aifc;*.mid;*.rm;*.mp3";
    if (auto file = file_scelto(mask, "Suoni digitali", "Attiva il suono", 0, false, cartella_del_campo(d, kSuono)))
        platform::ctl_SetText(d, kSuono, *file);
}

// The picture list of the group chosen in "Scegli le risorse". Browsing it shows its pictures in
// the preview; once it is closed the preview shows what the file field holds (the picture taken,
// or the one the field held when the list was cancelled); with the field empty, what it showed.
void resource_pictures(Window d) {
    const Window groups = platform::win_GetCtlHandle(d, kResources);
    const int index = platform::lbox_GetSelIndex(groups);
    if (index < 0) return;
    auto& state = pagedb::database_stato();
    state.remove_all("file_pulsanti");
    recupera_da_dir(platform::program_folder() + "pulsanti\\*.*", platform::lbox_GetItem(groups, index));
    std::vector<std::string> names;
    for (const Term& f : state.all(Pattern::any("file_pulsanti"))) names.push_back(f.args()[0].as_string());
    const std::optional<std::string> shown = bmpctrl_file();
    dlg_lista_Create(d, names);
    if (!platform::win_Exists(d)) return;
    const std::string now = text(d, kPictureField);
    show_in_preview(d, now.empty() && shown ? *shown : now);
}

// The group list opens a group's pictures when a group is chosen by the mouse, or by Enter; the
// arrow keys, Home, End and the letters only move among the groups.
bool group_chosen(Window d, const Event& e) {
    if (e.kind == platform::e_keydown && e.key == platform::k_Enter)
        return platform::win_GetFocus() == platform::win_GetCtlHandle(d, kResources);
    return selected(e, kResources) && e.key == 0;
}

void look_chosen(Window d) {
    const Window looks = platform::win_GetCtlHandle(d, kGrafica);
    const int index = platform::lbox_GetSelIndex(looks);
    if (index < 0) return;
    const std::string look = platform::lbox_GetItem(looks, index);
    if (look == "altra immagine") {
        if (auto file = immagine_scelta("Immagine", "Carica l'immagine", 0, false)) inserisci_azione(looks, *file);
    } else if (look == "animazione") {
        shell::set_single(pagedb::database_stato(), shell::str_fact("arrivo_da", "pulsante"));
        selettori().dlg_effetti_Create(d);
    }
}

void action_chosen(Window d) {
    const Window box = platform::win_GetCtlHandle(d, kAzione);
    const int index = platform::lbox_GetSelIndex(box);
    if (index < 0) return;
    busy() = true;
    se_è(box, platform::lbox_GetItem(box, index));
    busy() = false;
}

// The state's record as the button stores it; the stored action `stored` comes back as it was
// while the record still shows what it was read as.
std::optional<pagedb::ButtonState> stored_state(const StatoMouse& v, const std::string& stored, bool first_shown) {
    const AzioneLetta shown{v.action, car_numfinestra(v.window).value_or(0), v.link[0], v.link[1], v.link[2], v.link[3]};
    if (auto same = azione_intatta(stored, lettura_pulsante(stored, first_shown), shown))
        return pagedb::ButtonState{v.graphic, *same, v.cursor, v.sound, v.text};
    int link[4];
    for (int i = 0; i < 4; ++i) {
        const auto n = pagedb::whole_number(v.link[i]);
        if (!n) return std::nullopt;
        link[i] = *n;
    }
    auto action = aggiungi_asterix(carattere_stringa(v.window), v.action, link[0], link[1], link[2], link[3]);
    if (!action) return std::nullopt;
    return pagedb::ButtonState{v.graphic, *action, v.cursor, v.sound, v.text};
}

// The button's rectangle from (left, top): its picture's size, or for a picture of a format that
// cannot be shown, whose size is not known, the rectangle the fields give.
std::optional<pagedb::Rct> button_rect(Window d, const std::string& picture, int left, int top) {
    if (platform::L_IsUnshowable(picture)) {
        const auto right = pagedb::whole_number(text(d, kRight)), bottom = pagedb::whole_number(text(d, kBottom));
        if (!right || !bottom) return std::nullopt;
        return pagedb::Rct{left, top, *right, *bottom};
    }
    platform::FileInfo info;
    platform::L_FileInfo(picture, info);
    return pagedb::Rct{left, top, left + info.Width, top + info.Height};
}

// Apply: the button built from the controls and the records, put in front of the page's list.
bool store_button(Window d) {
    const auto names = conditio_link();
    if (!names) return false;
    if (platform::lbox_GetSelIndex(platform::win_GetCtlHandle(d, kTipoFinestra)) < 0) return false;
    // The button keeps its link rectangle while the fields show what they opened with.
    const ButtonApertura& a = button_apertura();
    const AzioneLetta down = lettura_pulsante(a.actions[0], true);
    std::array<std::string, 4> link_texts;
    for (int i = 0; i < 4; ++i) link_texts[i] = text(d, kLinks[i]);
    if (link_texts == std::array<std::string, 4>{down.left, down.top, down.right, down.bottom}) link_texts = a.link;
    pagedb::Rct link;
    int* link_values[] = {&link.left, &link.top, &link.right, &link.bottom};
    for (int i = 0; i < 4; ++i) {
        const auto n = pagedb::whole_number(link_texts[i]);
        if (!n) return false;
        *link_values[i] = *n;
    }
    const std::string picture = text(d, kPictureField);
    if (picture.empty() || !platform::file_exists(picture)) return false;
    shell::camb_dir_scelta(picture);
    const auto left = pagedb::whole_number(text(d, kLeft)), top = pagedb::whole_number(text(d, kTop));
    if (!left || !top) return false;
    const auto rect = button_rect(d, picture, *left, *top);
    if (!rect || !raccogli(d, state_shown())) return false;
    pagedb::Pulsante button{nome_da_scrivere(*names, picture), *rect, link, {}, {}, {}, {}};
    pagedb::ButtonState* groups[] = {&button.down, &button.up, &button.move_in, &button.move_out};
    for (int i = 0; i < 4; ++i) {
        const auto values = leggi_stato(stati_mouse()[i]);
        const auto group = values ? stored_state(*values, button_apertura().actions[i], i == 0) : std::nullopt;
        if (!group) return false;
        *groups[i] = *group;
    }
    editing::metti_lista("pulsanti", editing::unisci(button, prendi_i_pulsanti()));
    auto& state = pagedb::database_stato();
    shell::set_single(state, shell::str_fact("voduru_zureduv1", "normale"));
    state.remove_all("finestra_dialogo");
    state.remove_all("finestra_modeless");
    return true;
}

// The records of the open dialog.
void record_open(Window d) {
    auto& state = pagedb::database_stato();
    state.add_front(Term::compound("finestra_modeless", {shell::window_term(d)}));
    shell::set_single(state, Term::compound("finestra_dialogo", {shell::window_term(d)}));
    shell::set_single(state, shell::str_fact("voduru_zureduv1", "pic-coord"));
}

void apply(Window d) {
    applica(d, "pulsanti", [d](Window) { return store_button(d); });
    // A save that failed keeps the dialog open: it is the open modeless dialog again.
    if (platform::win_Exists(d)) record_open(d);
}

}  // namespace

bool dlg_immagini_Create(Window page, const std::string& picture, const std::string& empty1,
                         const std::string& empty2, const std::vector<std::string>& strings) {
    if (!empty1.empty() || !empty2.empty() || strings.size() != 24) return false;
    std::array<std::string, 4> actions;
    for (int i = 0; i < 4; ++i) {
        const auto at = strings.begin() + 4 + 5 * i;
        if (!fai_ass(stati_mouse()[i], pagedb::ButtonState{at[0], at[1], at[2], at[3], at[4]})) return false;
        actions[i] = at[1];
    }
    auto& state = pagedb::database_stato();
    shell::set_single(state, shell::str_fact("tipo_mouse", "down"));
    bmpctrl_SetBMPFile(page, picture);
    metti_effetto(0, 0, 0);
    const auto rect = editing::rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru");
    if (!rect) return false;
    bmpctrl_register();
    elimina_y(strings[5]);  // the window type of the Down action
    button_apertura() = {picture, editing::from_rct(*rect), actions, {strings[0], strings[1], strings[2], strings[3]}};
    const Window d =
        platform::win_CreateResDialog(platform::w_ModelessDialog, kDlgPulsanti, page, platform::Handler(dlg_immagini_eh));
    record_open(d);
    return true;
}

bool dlg_immagini_eh(Window d, const Event& e) {
    if (e.kind == platform::e_create) {
        fill_button(d);
        return true;
    }
    if (e.kind == platform::e_mousemove) {
        follow_picture_field(d);
        return false;
    }
    if (!busy() && group_chosen(d, e)) {
        resource_pictures(d);
        return true;
    }
    // The close box goes on to the closing clauses, where it cancels.
    if ((e.kind != platform::e_control && e.kind != platform::e_closerequest) || busy()) return false;
    for (int i = 0; i < 4; ++i)
        if (clicked(e, kStateRadios[i])) {
            switch_state(d, stati_mouse()[i]);
            return true;
        }
    if (clicked(e, kPreviewButton)) anteprima(d);
    else if (clicked(e, kFile)) choose_picture(d);
    else if (selected(e, kTipoFinestra))
        aggiungi_zeri(d, platform::lbox_GetSelIndex(platform::win_GetCtlHandle(d, kTipoFinestra)));
    else if (clicked(e, 1)) apply(d);
    else if (selected(e, kResources)) return true;  // a group reached by a key
    else if (clicked(e, kTextButton)) selettori().dlg_testo_da_azione_create(d);
    else if (clicked(e, kSoundButton)) choose_sound(d);
    else if (selected(e, kGrafica)) look_chosen(d);
    else if (selected(e, kAzione)) action_chosen(d);
    else return clausole_di_chiusura(d, e, *chiusura_di(kDlgPulsanti), [](Window) { return false; });
    return true;
}

}  // namespace dialogs
