// The background commands of the page window.
#include "dialogs/background_commands.h"

#include "dialogs/setup_dialogs.h"
#include "editing/list_primitives.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/handles.h"
#include "shell/page_saving.h"

namespace dialogs {

namespace {

using pagedb::Pattern;
using pagedb::Term;

bool is_command(const platform::Event& e, int command) { return e.kind == platform::e_menu && e.command == command; }

pagedb::Rct client_of(Window w) { return editing::from_rct(platform::win_GetClientRect(w)); }

// Compares `w` with the window named by the first `finestra_prima_a` fact alone; without such a
// fact the answer is false.
bool is_active_first_page(Window w) {
    auto fact = pagedb::database_finestre_prime().first(Pattern::any("finestra_prima_a"));
    return fact && shell::window_of(fact->args()[0]) == w;
}

}  // namespace

// The rectangle is the client area at the moment of the call, stored as plain numbers, so a later
// resize of the window does not change the entry.
std::vector<pagedb::Immagine> sfondo_su_tutto(Window w, const std::string& text) {
    return {pagedb::Immagine{text, "", "", client_of(w)}};
}

// The window's text serves as the page's file name, so it must still be that name when this is
// called. Both lists are replaced together: an empty `pictures` removes earlier pictures, just as
// an empty `colours` removes earlier colours.
bool applica_sfondo(Window w, const std::vector<pagedb::Colore>& colours, const std::vector<pagedb::Immagine>& pictures) {
    const std::string file = platform::win_GetText(w);
    std::vector<Term> colour_terms, picture_terms;
    for (const auto& c : colours) colour_terms.push_back(pagedb::to_term(c));
    for (const auto& p : pictures) picture_terms.push_back(pagedb::to_term(p));
    const Term colour_list = Term::list(colour_terms), picture_list = Term::list(picture_terms);
    // Added in front without removing older `sfondo_f` facts, while `sfondo` below is kept as a
    // single fact.
    pagedb::database_stato().add_front(Term::compound("sfondo_f", {Term::string(file), colour_list, picture_list}));
    shell::set_single(pagedb::database_pagina(), Term::compound("sfondo", {colour_list, picture_list}));
    const Term area = pagedb::to_term(client_of(w));
    shell::set_single(pagedb::database_stato(), Term::compound("rettangolo_per_update", {area, area}));
    // The facts are already replaced at this point. Without drawing defaults `bubba` is not called
    // and the result is false, yet the new background stays in the databases.
    const auto defaults = editing::ritrova_spec();
    return defaults && shell::bubba(w, "", *defaults);
}

// A cancelled colour choice returns false, the same answer as for an event that is not this
// command.
bool colore_unico(Window w, const platform::Event& e) {
    if (!is_command(e, kCmdColoreUnico)) return false;
    const auto colour = platform::dlg_ChooseColor(0);
    if (!colour) return false;
    // Must come before `applica_sfondo`, which replaces the page's `sfondo`.
    editing::prendi_lo_sfondo(platform::win_GetText(w));
    applica_sfondo(w, {pagedb::Colore{static_cast<pagedb::Color>(*colour), client_of(w)}}, {});
    return true;
}

bool immagini_da_file(Window w, const platform::Event& e) {
    if (!is_command(e, kCmdImmaginiDaFile)) return false;
    const auto chosen = platform::dlg_GetFileName(kSfondiMask, {{"Sfondi", kSfondiMask}}, "Carica uno sfondo", 0);
    if (!chosen) return false;
    const std::string path = chosen->name;
    // Both checks stand ahead of the first change to the page, so a file that is gone or a folder
    // change that fails leaves the background as it was.
    if (!shell::trap([&] { return platform::file_exists(path); })) return false;
    if (!shell::trap([&] { shell::camb_dir_scelta(path); })) return false;
    editing::prendi_lo_sfondo(platform::win_GetText(w));
    applica_sfondo(w, {}, sfondo_su_tutto(w, path));
    return true;
}

// Does not apply a background itself: it records where the request came from and the area to
// repaint, then opens the picture list on "sfondi". Both facts are set first so that the dialog
// finds them.
bool immagini_da_risorse(Window w, const platform::Event& e) {
    if (!is_command(e, kCmdImmaginiDaRisorse)) return false;
    auto& state = pagedb::database_stato();
    shell::set_single(state, shell::str_fact("arrivo_da1", "sfondo"));
    const Term area = pagedb::to_term(client_of(w));
    shell::set_single(state, Term::compound("rettangolo_per_update", {area, area}));
    dlg_risorse_Create(w, "sfondi");
    return true;
}

bool sfondo_gradient(Window w, const platform::Event& e) {
    if (!is_command(e, kCmdGradient)) return false;
    // Checked before the dialog opens; the command counts as handled even when only the note is
    // shown.
    if (!shell::trap([] { return platform::file_exists(platform::program_folder() + "gradiente.lst"); })) {
        platform::dlg_Note(kNoteGradientMancante);
        return true;
    }
    // Only an OK of this run leaves a result: an earlier run's result never reaches this page.
    auto& gradients = pagedb::database_gradienti();
    gradients.remove_all("risultato_gradient");
    dlg_gradient_Create(w);
    auto result = gradients.first(Pattern::any("risultato_gradient"));
    // The page is tested again after the dialog has run, because the result may be applied only if
    // `w` is still the active first page.
    if (!result || !is_active_first_page(w)) return true;
    editing::prendi_lo_sfondo(platform::win_GetText(w));
    // The gradient's text takes the place of a file name in the picture entry, so gradients and
    // picture files share one list.
    applica_sfondo(w, {}, sfondo_su_tutto(w, result->args()[0].as_string()));
    return true;
}

}  // namespace dialogs
