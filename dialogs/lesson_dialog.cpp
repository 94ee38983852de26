/*
 * Runs the dialog that gathers the data of a composed lesson, then hands them to the page builder
 * and opens the first page. The creation event sets up the controls for the chosen layout, and
 * later events go to the button handler. The fact "specifiche_per_lezione_ancora" carries state
 * between steps: field 0 is the colour and field 1 the layout. The layout given at creation only
 * sets up the controls, while the lesson itself takes its layout from the fact, so the fact must
 * hold the same one before the pages are made.
 */
#include "dialogs/lesson_dialog.h"

#include "dialogs/composition_folder.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/lesson_builder.h"
#include "dialogs/page_opening.h"
#include "pagedb/databases.h"
#include "pagedb/whole_number.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/facts.h"

namespace dialogs {

namespace {

using platform::Window;

constexpr const char* kMaschera = "*.wav;*.au;*.snd;*.aif;*.aiff;*.aifc;*.mid;*.rm;*.mp3";
constexpr platform::Colour kColoreIniziale = 16777214;

using pagedb::state;

// Matches only at the start of the name, which covers the four timer layouts whatever their
// spacing.
bool is_timer_layout(const std::string& layout) { return layout.rfind("Timer", 0) == 0; }

// Without the fact this gives an empty text, so a colour never chosen reaches the lesson as empty.
std::string ancora(int field) {
    const auto fact = state().first(pagedb::Pattern::any("specifiche_per_lezione_ancora"));
    return fact ? fact->args()[field].as_string() : "";
}

// Which parts the layout uses: the sound, the delay, and the pages proposed.
void metti_disabled(Window dialog, const std::string& layout) {
    const bool sound = layout != "Immagine e Suono";
    const bool delay = is_timer_layout(layout);
    const bool rtf = layout == "R.T.F.  Generico" || layout == "Esercizio R.T.F.";
    for (int id : {kLezSuonoBtn, kLezSuono}) platform::ctl_Enable(dialog, id, sound);
    for (int id : {kLezRitardo, kLezRitardoLabel}) platform::ctl_Enable(dialog, id, delay);
    platform::ctl_SetText(dialog, kLezPagine, rtf ? "1" : "10");
    // The effects are added in the order of kEffetti and the first is selected, so a choice exists
    // from the start.
    const Window effects = platform::win_GetCtlHandle(dialog, kLezEffetto);
    for (const char* effect : kEffetti) platform::lbox_Add(effects, -1, effect);
    platform::lbox_SetSel(effects, 0);
}

bool suono(Window dialog) {
    if (const auto chosen = file_scelto(kMaschera, "Suoni digitali", "Carica il suono", 2, false,
                                        cartella_del_campo(dialog, kLezSuono, cartella_composizione())))
        platform::ctl_SetText(dialog, kLezSuono, *chosen);
    return true;
}

// The chosen number is kept twice: in the control for the user to see, and in the fact, from which
// the lesson takes it. Cancelling changes neither.
bool colore(Window dialog) {
    const auto chosen = platform::dlg_ChooseColor(kColoreIniziale);
    if (!chosen) return true;
    const std::string text = std::to_string(*chosen);
    platform::ctl_SetText(dialog, kLezColore, text);
    // The layout is read from the old fact while the new one is being built, before the
    // replacement, so field 1 survives a change of colour.
    shell::set_single(state(), pagedb::Term::compound("specifiche_per_lezione_ancora",
                                                      {pagedb::Term::string(text), pagedb::Term::string(ancora(1))}));
    return true;
}

std::string selected_effect(Window dialog) {
    const Window list = platform::win_GetCtlHandle(dialog, kLezEffetto);
    const int at = platform::lbox_GetSelIndex(list);
    // A negative index means no selection, which gives an empty name that associa_animazione does
    // not find.
    return at < 0 ? "" : platform::lbox_GetItem(list, at);
}

// Builds the lesson and opens its first page; tells a lesson that could not be built whole.
void componi(Window task, const Lezione& lesson) {
    int written = 0;
    const bool built = shell::trap([&] { written = crea_le_pagine(1, lesson); });
    if (!built || written < lesson.count) platform::dlg_Note(nota_composizione_interrotta(written, lesson.count));
    if (written >= 1) apri_prima_pagina(task, pagina_lezione(lesson.base, 1));
}

// Every control is read while the dialog still exists, since it is destroyed before the pages are
// written. It returns true in both outcomes, so the event counts as handled.
bool crea(Window dialog) {
    const std::string layout = ancora(1);
    Lezione lesson;
    const auto count = pagedb::whole_number(platform::ctl_GetText(dialog, kLezPagine));
    lesson.base = cartella_composizione() + platform::ctl_GetText(dialog, kLezNome);
    lesson.title = platform::ctl_GetText(dialog, kLezTitolo);
    lesson.layout = layout;
    lesson.colour = ancora(0);
    lesson.sound = platform::ctl_GetText(dialog, kLezSuono);
    lesson.delay = pagedb::whole_number_text(platform::ctl_GetText(dialog, kLezRitardo));
    lesson.effect = selected_effect(dialog);
    // The delay matters only to timer layouts; for the others, whatever the field holds is
    // accepted.
    const bool delay_ok = !is_timer_layout(layout) || pagedb::whole_number(lesson.delay).value_or(0) >= 1;
    // A count that is not a number or is below 1, an empty file name or a missing delay keeps the
    // dialog open with what was typed.
    if (!count || *count < 1 || platform::ctl_GetText(dialog, kLezNome).empty() || !delay_ok) {
        platform::dlg_Note(kDatiMancanti);
        return true;
    }
    lesson.count = *count;
    // The parent has to be fetched before the dialog is destroyed, because the first page is
    // opened over it afterwards.
    const Window task = platform::win_GetParent(dialog);
    platform::win_Destroy(dialog);
    entra_nella_cartella_composizione();
    componi(task, lesson);
    return true;
}

}  // namespace

std::string nota_composizione_interrotta(int written, int count) {
    // \xE8 is the single byte for "è" in the Windows Western code page. The space after it ends
    // the escape; a hexadecimal letter such as the "f" of the next word would be read as part of
    // it.
    return "La composizione si \xE8 fermata: pagine scritte " + std::to_string(written) + " su " +
           std::to_string(count) + ". Controlla il modello delle pagine e la cartella scelta.";
}

void dlg_automposizione_lezione_Create(Window task, const std::string& layout) {
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgLezioneAuto, task,
                                  platform::Handler([layout](Window dialog, const platform::Event& e) {
                                      if (e.kind != platform::e_create) return dlg_automposizione_lezione_eh(dialog, e);
                                      metti_disabled(dialog, layout);
                                      return true;
                                  }));
}

bool dlg_automposizione_lezione_eh(Window dialog, const platform::Event& e) {
    // Control 2 closes the dialog without building anything, though a colour already chosen stays
    // in the fact.
    if (is_control(e, 2)) {
        platform::win_Destroy(dialog);
        return true;
    }
    if (is_control(e, kLezSuonoBtn)) return suono(dialog);
    if (is_control(e, kLezColoreBtn)) return colore(dialog);
    if (is_control(e, kLezDir)) return cambia_cartella_composizione("Cambia DIR ...");
    // "&Crea le pagine" is always taken here, so nothing reaches a dialog it has closed.
    if (is_control(e, 1)) return crea(dialog);
    return false;
}

}  // namespace dialogs
