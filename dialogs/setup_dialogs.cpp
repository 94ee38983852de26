// The gradient, resources and transition dialogs.
#include "dialogs/setup_dialogs.h"

#include <array>
#include <vector>

#include "dialogs/background_commands.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/loadable_pictures.h"
#include "dialogs/picture_preview.h"
#include "dialogs/colour_swatches.h"
#include "dialogs/field_numbers.h"
#include "pagedb/whole_number.h"
#include "editing/list_primitives.h"
#include "pagedb/databases.h"
#include "pagedb/term_text.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "platform/imaging/bitmap.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/page_saving.h"
#include "shell/page_window.h"

namespace dialogs {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Event;

// ---- Gradient ----

// The kinds of gradient by their radio buttons.
constexpr std::array<std::pair<int, const char*>, 5> kGradientKinds{
    {{10313, "lineare"}, {10314, "angolare"}, {10315, "rettangolare"}, {10316, "ellittici"}, {10317, "conici"}}};
constexpr int kGradientNames = 10310, kGranularity = 10312;

// Entries have the form gradient(kind, number, name); the names come back in the order the
// database holds them.
std::vector<std::string> gradient_names(const std::string& kind) {
    std::vector<std::string> names;
    for (const Term& g : pagedb::database_gradienti().all(Pattern{"gradient", {Term::string(kind), {}, {}}}))
        names.push_back(g.args()[2].as_string());
    return names;
}

// Also runs when the kind changes, hence the clearing. The first name is selected so that OK has a
// choice at once; a kind without entries leaves no selection, and OK then gives the note.
void show_gradient_names(Window dialog, const std::string& kind) {
    const Window list = platform::win_GetCtlHandle(dialog, kGradientNames);
    platform::lbox_Clear(list);
    for (const std::string& name : gradient_names(kind)) platform::lbox_Add(list, -1, name);
    if (platform::lbox_CountAll(list) > 0) platform::lbox_SetSel(list, 0);
}

std::pair<std::int64_t, std::int64_t> gradient_colours() {
    auto fact = pagedb::database_stato().first(Pattern::any("colori_gradient_def"));
    if (!fact) return {0, 255};  // the start value: black to red
    return {fact->args()[0].as_integer(), fact->args()[1].as_integer()};
}

// The gradient text of the chosen entry, or nothing when no entry is chosen.
std::optional<std::string> chosen_gradient(Window dialog) {
    const Window list = platform::win_GetCtlHandle(dialog, kGradientNames);
    const int index = platform::lbox_GetSelIndex(list);
    // The kind is taken from the fact `tipo_gradient`, not from the radio buttons, so the handler
    // must update that fact whenever it refills the list.
    auto kind = pagedb::database_gradienti().first(Pattern::any("tipo_gradient"));
    if (index < 0 || !kind) return std::nullopt;
    // Kind and name are matched together, so an equal name under another kind is not picked up.
    auto entry = pagedb::database_gradienti().first(
        Pattern{"gradient", {kind->args()[0], {}, Term::string(platform::lbox_GetItem(list, index))}});
    if (!entry) return std::nullopt;
    const auto [first, second] = gradient_colours();
    // The order is first colour, second colour, entry number, granularity: colours 0 and 255,
    // entry 3 and a typed 64 give "0 255 3 64".
    return std::to_string(first) + " " + std::to_string(second) + " " + std::to_string(entry->args()[1].as_integer()) +
           " " + senza_spazi(platform::ctl_GetText(dialog, kGranularity));
}

bool dlg_gradient_eh(Window dialog, const Event& e) {
    auto& gradients = pagedb::database_gradienti();
    if (e.kind == platform::e_create) {
        // The checked button, the names shown and the `tipo_gradient` set by `dlg_gradient_Create`
        // must all start at the same kind, "lineare".
        platform::ctl_SetChecked(dialog, kGradientKinds[0].first, true);
        show_gradient_names(dialog, "lineare");
        return true;
    }
    for (const auto& [id, kind] : kGradientKinds) {
        if (!is_control(e, id)) continue;
        shell::set_single(gradients, shell::str_fact("tipo_gradient", kind));
        show_gradient_names(dialog, kind);
        return true;
    }
    if (is_control(e, 3)) {
        shell::project_ShowHelpContext(1);
        return true;
    }
    if (is_control(e, 2)) {
        // Cancel writes no `risultato_gradient`; as the opening removed the old one, its absence
        // tells that nothing was chosen.
        gradients.remove_all("gradient");
        platform::win_Destroy(dialog);
        return true;
    }
    if (!is_control(e, 1)) return false;
    // A missing entry or a granularity outside 2..256 gets the note; the dialog stays for another try.
    auto text = chosen_gradient(dialog);
    const auto granularity = intero(platform::ctl_GetText(dialog, kGranularity));
    if (!text || !granularity || *granularity < 2 || *granularity > 256) {
        platform::dlg_Note(kNoteGradientIncompleto);
        return true;
    }
    // The result is left behind as a fact for use after the dialog has closed; the entries and the
    // kind served only the choice and are dropped.
    shell::set_single(gradients, shell::str_fact("risultato_gradient", *text));
    gradients.remove_all("gradient");
    gradients.remove_all("tipo_gradient");
    platform::win_Destroy(dialog);
    return true;
}

// ---- Risorse ----

constexpr int kResourceList = 10229, kResourcePreview = 10230;

// Relies on `program_folder()` ending with a separator, and ends with one itself so that a file
// name can be appended directly.
std::string sfondi_folder() { return platform::program_folder() + "sfondi\\"; }

// False means that nothing was changed and the dialog is still open; it closes only after the
// background has been applied.
bool risorse_ok(Window dialog) {
    auto main = pagedb::database_finestre_prime().first(Pattern::any("finestra_prima_a"));
    const Window list = platform::win_GetCtlHandle(dialog, kResourceList);
    const int index = platform::lbox_GetSelIndex(list);
    if (!main || index < 0) return false;
    const std::string path = sfondi_folder() + platform::lbox_GetItem(list, index);
    // Only a picture that still loads becomes the background.
    platform::FileInfo info;
    // Called only to see whether it fails on this file; what it puts in `info` is not used.
    if (!shell::trap([&] { platform::L_FileInfo(path, info); })) return false;
    const Window page = shell::window_of(main->args()[0]);
    editing::prendi_lo_sfondo(platform::win_GetText(page));
    applica_sfondo(page, {}, sfondo_su_tutto(page, path));
    platform::win_Destroy(dialog);
    return true;
}

bool dlg_risorse_eh(Window dialog, const Event& e) {
    if (e.kind == platform::e_create) {
        const Window list = platform::win_GetCtlHandle(dialog, kResourceList);
        auto& state = pagedb::database_stato();
        // Names from an earlier opening are removed first, or they would be listed a second time.
        state.remove_all("file_bmp");
        for (const std::string& name : immagini_caricabili(sfondi_folder())) state.add_end(shell::str_fact("file_bmp", name));
        for (const Term& f : state.all(Pattern::any("file_bmp"))) platform::lbox_Add(list, -1, f.args()[0].as_string());
        if (platform::lbox_CountAll(list) > 0) platform::lbox_SetSel(list, 0);
        return true;
    }
    if (e.kind == platform::e_control && e.id == kResourceList && e.notification == platform::cn_SelChanged) {
        // The preview does not receive the new name: its repaint reads the selection from the list
        // again.
        platform::win_Invalidate(platform::win_GetCtlHandle(dialog, kResourcePreview));
        return true;
    }
    // An OK that could not be carried out is returned as unhandled, just like an event of no
    // interest here.
    return is_control(e, 1) && risorse_ok(dialog);
}

// ---- Transizione ----

constexpr int kEffectNames = 10028, kDelay = 10030, kStep = 10031;

std::optional<Term> effect_entry(const Pattern& pattern) { return pagedb::database_movimenti_testo().first(pattern); }

// The page is the dialog's parent and its window text is the path of the page file. Each check
// comes before the first change, so false leaves the page facts and the loaded effects as they
// were.
bool transizione_applica(Window dialog) {
    const Window page = platform::win_GetParent(dialog);
    const std::string file = platform::win_GetText(page);
    if (!shell::trap([&] { return platform::file_exists(file); })) return false;
    // The combo shows names while the page stores numbers, so the name is turned back into its
    // entry here. A text that matches no loaded name fails.
    auto entry = effect_entry(
        Pattern{"movimento_testo_esterno", {Term::string(platform::ctl_GetText(dialog, kEffectNames)), {}, {}, {}}});
    const auto delay = pagedb::whole_number(platform::ctl_GetText(dialog, kDelay));
    const auto step = pagedb::whole_number(platform::ctl_GetText(dialog, kStep));
    if (!entry || !delay || !step) return false;
    // An entry numbered 7 with delay "50" and step "4" is stored as animazione_sfondo(7, 50, 4),
    // in place of any earlier one.
    shell::set_single(pagedb::database_pagina(),
                      Term::compound("animazione_sfondo", {entry->args()[1], Term::integer(*delay), Term::integer(*step)}));
    // `entry` has been used by now; the effects are loaded anew at each opening.
    pagedb::database_movimenti_testo().remove_all("movimento_testo_esterno");
    // Skipped when `ritrova_spec` gives nothing; the dialog closes and reports success all the
    // same.
    if (auto defaults = editing::ritrova_spec()) shell::bubba(page, "", *defaults);
    platform::win_Destroy(dialog);
    return true;
}

}  // namespace

// False means that the list could not be loaded and no dialog was opened. True says only that the
// dialog was shown, not that a gradient was accepted: for that, look for `risultato_gradient`.
bool dlg_gradient_Create(Window page) {
    auto& gradients = pagedb::database_gradienti();
    shell::set_single(gradients, shell::str_fact("tipo_gradient", "lineare"));
    // Old entries go before the list is loaded so that they do not mix with the new ones, and the
    // old result goes so that it cannot pass for the outcome of this opening.
    gradients.remove_all("gradient");
    gradients.remove_all("risultato_gradient");
    const std::string list = platform::program_folder() + "gradiente.lst";
    if (!shell::trap([&] { pagedb::load_text(gradients, platform::read_text(list)); })) return false;
    colori_register1();
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgGradient, page, platform::Handler(dlg_gradient_eh));
    return true;
}

void dlg_risorse_Create(Window page, const std::string&) {
    // The preview's class has to be registered before the dialog that contains such a control is
    // created. `arrivo_da1` is not set here, and the preview shows the chosen background only
    // while that fact holds "sfondo".
    bmp_risorse();
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgRisorse, page, platform::Handler(dlg_risorse_eh));
}

// A missing list file gets its own note and returns true; false is left for an `effect` that is
// not a whole number or has no entry in the list.
bool dlg_transizione_Create(Window page, const std::string& effect, const std::string& delay, const std::string& step) {
    const std::string list = platform::program_folder() + "lista_movimento_testo.lst";
    if (!platform::file_exists(list)) {
        platform::dlg_Note(kNoteListaMovimenti);
        return true;
    }
    auto& effects = pagedb::database_movimenti_testo();
    effects.remove_all("movimento_testo_esterno");
    pagedb::load_text(effects, platform::read_text(list));
    const auto number = pagedb::whole_number(effect);
    if (!number) return false;
    // The reverse of the lookup in `transizione_applica`: the number is matched against argument 1
    // to find the name to show.
    auto entry = effect_entry(Pattern{"movimento_testo_esterno", {{}, Term::integer(*number), {}, {}}});
    if (!entry) return false;
    const std::string name = entry->args()[0].as_string();
    // The handler captures by value, so it holds its own copies of the name, delay and step that
    // fill the fields on creation.
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgTransizione, page, platform::Handler([=](Window dialog, const Event& e) {
                    if (e.kind == platform::e_create) {
                        const Window names = platform::win_GetCtlHandle(dialog, kEffectNames);
                        for (const Term& f : pagedb::database_movimenti_testo().all(Pattern::any("movimento_testo_esterno")))
                            platform::lbox_Add(names, -1, f.args()[0].as_string());
                        platform::ctl_SetText(dialog, kEffectNames, name);
                        platform::ctl_SetText(dialog, kDelay, delay);
                        platform::ctl_SetText(dialog, kStep, step);
                        return true;
                    }
                    // Cancel only drops the loaded effects here; the next line then returns false,
                    // so the event goes on as unhandled.
                    if (is_control(e, 2)) pagedb::database_movimenti_testo().remove_all("movimento_testo_esterno");
                    if (!is_control(e, 1)) return false;
                    // Bad input gets the note; the dialog stays for another try.
                    if (!transizione_applica(dialog)) platform::dlg_Note(kNoteGradientIncompleto);
                    // Handled in both cases: after a success the dialog is already destroyed,
                    // after bad input it is still open.
                    return true;
                }));
    return true;
}

}  // namespace dialogs
