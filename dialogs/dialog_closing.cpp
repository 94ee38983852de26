// The closing routines of the object and set-up dialogs and their tables.
#include "dialogs/dialog_closing.h"

#include <algorithm>
#include <map>

#include "editing/list_primitives.h"
#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/font.h"
#include "platform/gui/window.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/page_window.h"

namespace dialogs {

std::optional<Chiusura> chiusura_di(int dialog_id) {
    // Kind (the insertion mode Apply and Cancel leave), help context, help button and whether the
    // close box cancels (the timed streams and the automatic presentation only close).
    static const std::map<int, Chiusura> table{
        {10479, {"rtf", 1, 10481}},
        {10533, {"animazioni", 1}},
        {10309, {"", 1}},
        {10554, {"immagini", 2, 10555}},
        {10366, {"pulsanti", 6}},
        {10236, {"lead", 8}},
        {10408, {"suono", 9}},
        {10401, {"video", 10}},
        {10411, {"tabella", 11}},
        {10420, {"albero", 12}},
        {10334, {"controllo", 13}},
        {10526, {"pulsanti animati", 15}},
        {10592, {"attributi", 16}},
        {10322, {"", 18}},
        {10457, {"stream immagini", 19, 3, false}},
        {10470, {"stream pagine_readchar", 20, 10464, false}},
        {10574, {"", 21}},
        {10494, {"suonomarcato", 23}},
        {10547, {"marcaavi", 24}},
        {10583, {"coordinate", 25, 10585}},
        {10161, {"timer pagina", 26}},
        {10463, {"stream pagine", 27, 10464, false}},
        {10296, {"", 28}},
        {10568, {"", 29}},
        {10520, {"", 0}},
        {10451, {"automatico", 0, 3, false}},
        {10152, {"allineamento", 0}},
        {10113, {"trascinamento", 0}},
        {10352, {"", 0}},
        {10439, {"con toolbar", 0}},
        {10194, {"toolbar", 0}},
    };
    auto it = table.find(dialog_id);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

void distruggi1(Window dialog, Window page_window, const std::string& kind, const shell::DrawingDefaults& defaults) {
    using pagedb::Term;
    pagedb::database_stato().remove_all("finestra_modeless");
    pagedb::database_pagina().remove_all("rettangolo_per_voduru");
    shell::reset_working_facts(page_window);
    shell::set_single(pagedb::database_pagina(), shell::str_fact("tipo_operazione", kind));
    shell::keep_caller_settings(Term::compound(
        "setup_default_disegni", {Term::string(defaults.option1), Term::string(defaults.option2),
                                  Term::integer(defaults.colour1), Term::integer(defaults.colour2), defaults.font}));
    if (platform::win_Exists(dialog)) platform::win_Destroy(dialog);
    // No dialog is pending any more: the repaint must not draw its band again, nor a marking.
    shell::set_single(pagedb::database_stato(), Term::compound("rettangolo_per_dialogo", {pagedb::to_term(pagedb::Rct{})}));
    shell::set_single(pagedb::database_stato(),
                      Term::compound("zona_selezionata", {pagedb::to_term(pagedb::Rct{0, 0, -10, -10})}));
    if (platform::win_Exists(page_window)) platform::win_Invalidate(page_window, platform::win_GetClientRect(page_window));
}

void mess(Window dialog) { distruggi1(dialog, platform::win_GetParent(dialog), "", ritrova_spec1()); }

void mess1(Window dialog) {
    platform::dlg_Note(kNoteDatiNonCompleti);
    mess(dialog);
}

void ass(int context) { shell::project_ShowHelpContext(context); }

shell::DrawingDefaults ritrova_spec1() {
    if (auto recorded = editing::ritrova_spec()) return *recorded;
    // The program's start values, as the reset of the working facts puts them back.
    const platform::FontBytes font = platform::font_Create(platform::ff_Helvetica, 0, 12);
    return {0, 0, "trasparente", "1", pagedb::Term::binary(std::string(font.begin(), font.end()))};
}

std::optional<int> cerca_il_numero(const std::string& text, const std::vector<std::string>& list) {
    auto it = std::find(list.begin(), list.end(), text);
    if (it == list.end()) return std::nullopt;
    return static_cast<int>(it - list.begin()) + 1;
}

void applica(Window dialog, const std::string& kind, const std::function<bool(Window page)>& build) {
    const Window page = platform::win_GetParent(dialog);
    const std::string file = platform::win_GetText(page);
    // The database must hold this page: after a failed save the window reloaded its file.
    const bool built = shell::trap([&] {
        shell::load_own_page(file);
        return build(page) && platform::win_GetParent(dialog) == page;
    });
    if (!platform::win_Exists(dialog)) return;  // the build refused with its own note and closed
    if (!built) {
        mess1(dialog);
        return;
    }
    if (shell::bibbo(dialog, page, kind, ritrova_spec1())) return;
    // The save failed: nothing was written and the snapshots are as they were. The page window
    // goes back to its file, so the edit can be made again from the dialog, which stays open.
    shell::page_file_rewritten(file);
}

void annulla(Window dialog, const std::string& kind) {
    distruggi1(dialog, platform::win_GetParent(dialog), kind, ritrova_spec1());
}

bool chiede_annulla(const platform::Event& e, int cancel) {
    return e.kind == platform::e_closerequest ||
           (e.kind == platform::e_control && e.notification == platform::cn_Clicked && e.id == cancel);
}

bool clausole_di_chiusura(Window dialog, const platform::Event& e, const Chiusura& c,
                          const std::function<bool(Window page)>& build) {
    if (e.kind == platform::e_closerequest && !c.close_box_cancels) return false;  // the layer closes it
    if (chiede_annulla(e)) {
        annulla(dialog, c.kind);
        return true;
    }
    if (e.kind != platform::e_control || e.notification != platform::cn_Clicked) return false;
    if (e.id == c.help_control) ass(c.help_context);
    else if (e.id == 1) applica(dialog, c.kind, build);
    else return false;
    return true;
}

}  // namespace dialogs
