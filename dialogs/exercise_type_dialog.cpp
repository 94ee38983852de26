// The steps of the exercise wizard.
#include "dialogs/exercise_type_dialog.h"

#include <array>
#include <vector>

#include "dialogs/composition_folder.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/exercise_builder.h"
#include "dialogs/lesson_dialog.h"
#include "dialogs/multiple_choice_dialog.h"
#include "dialogs/page_opening.h"
#include "pagedb/databases.h"
#include "pagedb/whole_number.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/facts.h"

namespace dialogs {

namespace {

using platform::Window;
using Scelte = std::vector<std::pair<int, const char*>>;

// The same numbers as IDOK and IDCANCEL in Windows dialogs.
constexpr int kAvanti = 1, kCancella = 2;

using pagedb::state;

// The radio buttons of each step and the value each stores; the first is the step's default.
const Scelte kTipi = {{10102, "Scelta multipla"}, {10103, "Vero / Falso"}, {10104, "Completamento"}};
// Some ids come back in the answers' step with another meaning: 10079 is "Testo e suono" here and
// "Suono" there. An id therefore has to be looked up in the list of its own step.
const Scelte kDomande = {{10078, "Solo testo"}, {10090, "Testo e immagine"}, {10079, "Testo e suono"},
                         {10091, "Testo, immagine e suono"}};
const Scelte kRisposte = {{10078, "Solo testo"}, {10079, "Suono"}, {10080, "Immagine"}};
// These texts are compared exactly in metti_ancora and in the page builder, so a change of
// spelling, underscores included, must be made in all of them.
const Scelte kOrdini = {{10055, "Sequenziale"}, {10056, "Casuale"}, {10057, "Sequenziale con timer"},
                        {10058, "Casuale_con_timer"}};

std::string scelto() {
    const auto fact = state().first(pagedb::Pattern::any("selezionato_ora"));
    return fact ? fact->args()[0].as_string() : "";
}

// The places hold the exercise kind, question kind, answer kind and order; the wizard's steps
// leave the fifth empty. Without the fact all five are empty.
std::array<std::string, 5> caratteristiche() {
    std::array<std::string, 5> fields;
    if (const auto fact = state().first(pagedb::Pattern::any("caratteristiche")))
        for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = fact->args()[i].as_string();
    return fields;
}

// The whole fact is replaced, so a step must read the fields, change its own and write all five
// back.
void metti_caratteristiche(const std::array<std::string, 5>& fields) {
    std::vector<pagedb::Term> args;
    for (const std::string& f : fields) args.push_back(pagedb::Term::string(f));
    shell::set_single(state(), pagedb::Term::compound("caratteristiche", std::move(args)));
}

// One step: its default choice is recorded and pressed, a radio click records its value, and
// "&Avanti" closes the step, stores the choice in field `field` of `caratteristiche` and goes on.
void passo(Window task, int resource, const Scelte& choices, std::size_t field, void (*next)(Window)) {
    // Recorded before the dialog opens, so "&Avanti" without a click stores this step's default
    // and not the pick left by the step before.
    shell::set_single(state(), shell::str_fact("selezionato_ora", choices.front().second));
    auto handler = [=](Window dialog, const platform::Event& e) {
        if (e.kind == platform::e_create) {
            platform::ctl_SetChecked(dialog, choices.front().first, true);
            return true;
        }
        if (is_control(e, kAvanti)) {
            platform::win_Destroy(dialog);
            auto fields = caratteristiche();
            // The first step starts from empty fields. Otherwise an answer kind such as "Immagine"
            // from an earlier multiple choice would survive into a true/false exercise, which
            // skips the answers' step, and the page builder would act on it.
            if (field == 0) fields = {};
            fields[field] = scelto();
            metti_caratteristiche(fields);
            next(task);
            return true;
        }
        // Leaving the wizard undoes nothing: the fields stored by earlier steps stay until the
        // first step is completed again.
        if (is_control(e, kCancella)) {
            platform::win_Destroy(dialog);
            return true;
        }
        for (const auto& [id, value] : choices) {
            if (!is_control(e, id)) continue;
            shell::set_single(state(), shell::str_fact("selezionato_ora", value));
            return true;
        }
        return false;
    };
    platform::win_CreateResDialog(platform::w_ModalDialog, resource, task, platform::Handler(handler));
}

// Only a multiple choice asks for the kind of its answers; the other kinds go straight to the
// order with that field empty.
void after_question(Window task) { (caratteristiche()[0] == "Scelta multipla" ? dlg_eser3_Create : dlg_eser4_Create)(task); }

void after_progression(Window task) {
    (caratteristiche()[0] == "Scelta multipla" ? dlg_autocomposizione_esercizio_Create : dlg_ese5_Create)(task);
}

// The progression fields of the order, read before the step's dialog is gone.
std::array<std::string, 4> metti_ancora(Window dialog, const std::string& order) {
    // The four places returned are from, to, wait and vote, the order esercizio_dal_mago reads
    // them in. Places the order does not use stay empty, and the page builder relies on that to
    // leave out the timer.
    auto text = [&](int id) { return pagedb::whole_number_text(platform::ctl_GetText(dialog, id)); };
    if (order == "Casuale") return {text(kDa), text(kA), "", ""};
    if (order == "Sequenziale con timer") return {"", "", text(kAttesa), text(kVoto)};
    if (order == "Casuale_con_timer") return {text(kDaTimer), text(kATimer), text(kAttesaTimer), text(kVoto)};
    return {"", "", "", ""};
}

void metti_caratteristiche_ancora(const std::array<std::string, 4>& fields) {
    std::vector<pagedb::Term> args;
    for (const std::string& f : fields) args.push_back(pagedb::Term::string(f));
    shell::set_single(state(), pagedb::Term::compound("caratteristiche_ancora", std::move(args)));
}

// The dialog stays open when the number is missing or below 1, so the author can correct it. The
// result is true in that case too, because the click has been dealt with.
bool crea_5b(Window dialog) {
    auto text = [&](int id) { return platform::ctl_GetText(dialog, id); };
    const auto count = numero_item(text(kEseNumero));
    if (!count) {
        platform::dlg_Note(kDatiMancanti);
        return true;
    }
    // These kinds have just a right and a wrong mark; the wrong one takes the second place and the
    // two distractor marks stay empty.
    const Voti marks{text(kEseGiusta), text(kEseSbagliata), "", ""};
    const std::string title = text(kEseTitolo), name = text(kEseNome);
    // The parent and the field texts are taken while the dialog still exists; the exercise is
    // built after it has closed.
    const Window task = platform::win_GetParent(dialog);
    platform::win_Destroy(dialog);
    componi_esercizio(task, title, name, *count, marks);
    return true;
}

}  // namespace

// "12" gives 12, while "0", "-3" and text that is no whole number give nothing. A count that
// passes means page 1 exists to be opened afterwards.
std::optional<int> numero_item(const std::string& text) {
    const auto value = pagedb::whole_number(text);
    if (!value || *value < 1) return std::nullopt;
    return value;
}

void componi_esercizio(Window task, const std::string& title, const std::string& page_name, int count,
                       const Voti& marks) {
    const auto exercise = esercizio_dal_mago(title, page_name, count, marks);
    // An empty title is let through, but the page name is required because the question files are
    // named from it.
    if (!exercise || page_name.empty()) {
        platform::dlg_Note(kDatiMancanti);
        return;
    }
    // Must come before the building, since the question pages are written to the current folder.
    entra_nella_cartella_composizione();
    std::optional<int> written;
    // Two kinds of failure end in the same note: an error raised while building, caught by the
    // trap, and a build that stopped with an empty result.
    if (!shell::trap([&] { written = cost_pag_ese(*exercise); }) || !written) {
        platform::dlg_Note("La composizione dell'esercizio si \xE8 fermata. Controlla il modello delle pagine e la "
                           "cartella scelta.");
        return;
    }
    apri_prima_pagina(task, pagina_esercizio(*exercise, 1));
}

void dlg_eser1_Create(Window task) {
    imposta_cartella_di_lavoro();
    passo(task, kDlgEser1, kTipi, 0, dlg_eser2_Create);
}

void dlg_eser2_Create(Window task) { passo(task, kDlgEser2, kDomande, 1, after_question); }

void dlg_eser3_Create(Window task) { passo(task, kDlgEser3, kRisposte, 2, dlg_eser4_Create); }

// This step does not use passo because it also has progression fields to read and to enable. Those
// of an earlier run are emptied first, so they cannot mix with the new order.
void dlg_eser4_Create(Window task) {
    metti_caratteristiche_ancora({"", "", "", ""});
    shell::set_single(state(), shell::str_fact("selezionato_ora", kOrdini.front().second));
    auto handler = [task](Window dialog, const platform::Event& e) {
        if (e.kind == platform::e_create) {
            platform::ctl_SetChecked(dialog, kOrdini.front().first, true);
            return true;
        }
        if (is_control(e, kAvanti)) {
            const std::string order = scelto();
            // Read before the dialog is destroyed, as the texts belong to its controls.
            const auto progression = metti_ancora(dialog, order);
            platform::win_Destroy(dialog);
            auto fields = caratteristiche();
            fields[3] = order;
            metti_caratteristiche(fields);
            metti_caratteristiche_ancora(progression);
            after_progression(task);
            return true;
        }
        for (const auto& [id, value] : kOrdini) {
            if (!is_control(e, id)) continue;
            shell::set_single(state(), shell::str_fact("selezionato_ora", value));
            // Makes the fields of the chosen order the ones that can be filled, matching those
            // metti_ancora will read.
            dis_o_att(dialog, id);
            return true;
        }
        return false;
    };
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgEser4, task, platform::Handler(handler));
}

// Each group is switched by its own radio button, and the vote pair 10072 and 10073 serves both
// timed orders. For 10057 the fields 10061, 10059, 10072 and 10073 are enabled and the rest
// disabled; 10055 disables them all.
void dis_o_att(Window dialog, int id) {
    const bool range = id == 10056, wait = id == 10057, timer_range = id == 10058;
    for (int c : {10066, 10064, 10067, 10065}) platform::ctl_Enable(dialog, c, range);
    for (int c : {10061, 10059}) platform::ctl_Enable(dialog, c, wait);
    for (int c : {10068, 10069, 10071, 10070, 10063, 10060}) platform::ctl_Enable(dialog, c, timer_range);
    for (int c : {10072, 10073}) platform::ctl_Enable(dialog, c, wait || timer_range);
}

void dlg_ese5_Create(Window task) {
    auto handler = [](Window dialog, const platform::Event& e) {
        if (is_control(e, kEseDir)) return cambia_cartella_composizione("Cambia DIR...");
        if (is_control(e, kCancella)) {
            platform::win_Destroy(dialog);
            return true;
        }
        if (is_control(e, kAvanti)) return crea_5b(dialog);
        return false;
    };
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgEse5, task, platform::Handler(handler));
}

}  // namespace dialogs
