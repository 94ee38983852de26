#pragma once
// The exercise wizard: a chain of modal dialogs over the task window, each "&Avanti" closing its
// step and opening the next. 1 "Scelta tipo esercizio" (the exercise kind), 2 "Tipo Domanda" (what
// the questions hold), 3 "Tipologia risposte" (what the answers hold, multiple choice only),
// 4 "Tipo Avanzamento" (the order of the questions and the timer), then "Valutazione": 10140 for
// a multiple choice, 10040 for the other kinds, which builds the exercise and opens its first
// page. The choices are kept in `caratteristiche` and `caratteristiche_ancora`.
#include <optional>
#include <string>

#include "dialogs/exercise_answers.h"
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

inline constexpr int kDlgEser1 = 10100, kDlgEser2 = 10088, kDlgEser3 = 10075, kDlgEser4 = 10053, kDlgEse5 = 10040;
// The progression fields of step 4.
inline constexpr int kDa = 10064, kA = 10065, kAttesa = 10059, kDaTimer = 10069, kATimer = 10070,
                     kAttesaTimer = 10060, kVoto = 10073;
// The fields of step 5b.
inline constexpr int kEseTitolo = 10049, kEseNome = 10051, kEseNumero = 10044, kEseGiusta = 10045,
                     kEseSbagliata = 10046, kEseDir = 10052;

void dlg_eser1_Create(platform::Window task);
void dlg_eser2_Create(platform::Window task);
void dlg_eser3_Create(platform::Window task);
void dlg_eser4_Create(platform::Window task);
void dlg_ese5_Create(platform::Window task);

// Step 4's field states for the order of the radio button `id`.
void dis_o_att(platform::Window dialog, int id);

// Builds the exercise of the wizard's choices and opens its first page; the failures are told.
// `marks` are the four marks, the last two empty for the kinds without distractors.
void componi_esercizio(platform::Window task, const std::string& title, const std::string& page_name, int count,
                       const Voti& marks);

// Reads a count field: a whole number of at least 1, else nothing.
std::optional<int> numero_item(const std::string& text);

}  // namespace dialogs
