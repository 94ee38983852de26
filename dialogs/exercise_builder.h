#pragma once
// The exercise page builder: one page file per question (PageName1.pag, PageName2.pag … in the
// current folder), six lines each — background, texts, pictures, buttons, sounds, timer — made
// from the exercise template, then the three result pages "vero.pag", "falso.pag" and "media.pag"
// in the exercise's folder.
#include <optional>
#include <string>

#include "dialogs/exercise_answers.h"

namespace dialogs {

// The wizard's choices (`caratteristiche` and `caratteristiche_ancora`) and the last dialog's.
struct Esercizio {
    std::string exercise_kind, question_kind, answer_kind, order;
    std::string from, to, wait, vote;
    std::string title, page_name;
    int count = 0;
    Voti marks;
};

// The pieces of a page that do not depend on its answers.
std::optional<std::string> procura_pulsante_avanti(int index, int count, const std::string& order,
                                                   const std::string& from, const std::string& to);
// The page timer of a timed order; empty on the last page, without a vote or a wait that is a
// whole number, or without the template's "timer" section.
std::string procura_timer(int index, int count, const std::string& vote, const std::string& wait);
std::string meglio_testo(const std::string& exercise_kind, const std::string& answer_kind, const std::string& counter,
                         const std::string& title, const std::string& question, const std::string& extra);
std::string meglio_immagine(const std::string& answer_kind, const std::string& question_image, const std::string& extra);
std::string meglio_pulsante(const std::string& answer_kind, const std::string& buttons, const std::string& answer_buttons,
                            const std::string& extra);

// The text of question page `index`; nothing when a kind, a section or the folder is missing.
// Raises RunError when the template cannot be read or a section is filled with too many values.
std::optional<std::string> testo_pagina_esercizio(const Esercizio& e, int index);

// The file of question page `index`: PageName + index + ".pag" in the current folder.
std::string pagina_esercizio(const Esercizio& e, int index);

// The three result pages, written into the exercise's folder; false when a section or the
// folder is missing. Raises RunError when a page cannot be written.
bool pagine_risultato();

// Writes the question pages and then the result pages; gives the number of question pages
// written, or nothing when the exercise stopped before its result pages. Raises RunError as the
// pieces do.
std::optional<int> cost_pag_ese(const Esercizio& e);

// The state facts of the wizard as an exercise of `count` questions with this title, page name
// and marks; nothing without `caratteristiche`.
std::optional<Esercizio> esercizio_dal_mago(const std::string& title, const std::string& page_name, int count,
                                            const Voti& marks);

}  // namespace dialogs
