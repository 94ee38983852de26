#pragma once
// Scored answers and the question sequence of an exercise. A scored-answer link ('|') records
// the answer's mark in `voto`, adds it once per page to the running score `accumulatore` and
// opens the feedback page in a window over the question; the question can then not be answered
// again (`disattiva_pulsante_esercizio` "no"). "<domanda successiva>" goes to the question with
// the next number, "<dom.next Low N" to one drawn at random, both through the question-page link
// 'ç', which shows the page only once the question on screen has been answered, and keeps the
// score and the draws running across the questions.
#include <optional>
#include <string>

#include "platform/gui/gui_types.h"

namespace reader {

using platform::Window;

// '|': "|Mark C<page>.pag L T R B;Name". False, with nothing done, when the question was already
// answered or a part is missing or wrong (no ';', a rectangle that does not read, a page that is
// not found, a mark that is no number).
bool risposta_con_voto(Window w, const std::string& action);

// "<domanda successiva>": the question page numbered one more than the window's page. While the
// question on screen is unanswered nothing happens at all, so the pupil keeps the question with
// its answer fields. False then, and when the title has no folder or no trailing number.
bool domanda_successiva(Window w, const std::string& action);
// "<domanda successiva>" up to its link: with the question answered, the question's closing, then
// the question-page link ('ç' + folder + name) to run, with the window's page timers stopped and
// its pop-up windows gone. With `folder` (web mode: the cache folder) the page is the window
// page's bare name, lower-cased, in that folder. Nothing when unanswered (then nothing is done)
// and when the name has no trailing number (the question is closed all the same).
std::optional<std::string> prepara_domanda_successiva(Window w, const std::optional<std::string>& folder = std::nullopt);

// "<dom.next Low N": the question page drawn by ricava_random. While the question on screen is
// unanswered nothing happens at all: nothing is drawn, so no question is lost from the cycle.
// False then, and when Low or N is no whole number or the cycle has no draw left.
bool dom_next(Window w, const std::string& action);

// 'ç' with the rest of the link: the window shows that page (it is rebuilt at its next update);
// false, with nothing changed, when the question on screen is unanswered, and false with the page
// content already cleared when the page is not found.
bool pagina_domanda(Window w, const std::string& rest);

// Puts the four cases into the interpreter's table.
void install_scored_answers();

}  // namespace reader
