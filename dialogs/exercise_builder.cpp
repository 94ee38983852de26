/*
 * Turns the wizard's choices into the files of an exercise by filling named sections of the
 * exercise template and joining them as term text. cost_pag_ese drives the work: it composes and
 * writes the question pages in turn, then the result pages. The small formatting functions decide
 * which line of a page receives the answers' texts, pictures and sound buttons. Apart from the
 * optional timer, a missing section, unknown kind or missing folder comes back as an empty result
 * and stops the run, leaving the files already written in place. esercizio_dal_mago gathers the
 * input from the state facts.
 */
#include "dialogs/exercise_builder.h"

#include <vector>

#include "dialogs/composition_folder.h"
#include "dialogs/composition_templates.h"
#include "pagedb/databases.h"
#include "pagedb/whole_number.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/services.h"

namespace dialogs {

namespace {

std::optional<std::string> section(const char* name, const std::vector<Valore>& values) {
    const auto body = estrai_sezione(leggi_modello(kModelloEsercizio), name);
    if (!body) return std::nullopt;
    return compila_sezione(*body, values);
}

// The order names are compared letter for letter with those the wizard stores, and just the random
// timed one has underscores. A random order carries its range inside the action: from 1 to 10
// gives <dom.next 1 10>. An order not known gives nothing, which stops the page.
std::optional<std::string> ricava_pulsante(const std::string& order, const std::string& from, const std::string& to) {
    if (order == "Sequenziale" || order == "Sequenziale con timer") return stringa_termine("<domanda successiva>");
    if (order == "Casuale" || order == "Casuale_con_timer")
        return stringa_termine("<dom.next " + from + " " + to + ">");
    return std::nullopt;
}

// The comma depends on whether anything has been written yet, not on the part: "a", "", "b" gives
// "a,,b", while empty parts at the front leave no comma.
std::string join(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ",") + p;
    return out;
}

void write_page(const std::string& file, const std::string& text) {
    shell::services().se_temporanea(file);
    platform::write_text(file, text, true);
}

// The folder ends in a backslash, so the file name is appended to it directly. The same folder
// text fills the first two values of the section; the average page takes a percent sign as its
// third.
bool pagina_risultato(const char* section_name, const char* file, bool with_percent) {
    const auto folder = cartella_esercizio();
    if (!folder) return false;
    // Made whole, without a push_back: GCC 12 takes the moves of a growing vector of these for
    // reads of an unset value (-Wmaybe-uninitialized) when the file is compiled in a unity build.
    const std::string name = testo_termine(*folder);
    const std::vector<Valore> values =
        with_percent ? std::vector<Valore>{name, name, std::string("%")} : std::vector<Valore>{name, name};
    const auto text = section(section_name, values);
    if (!text) return false;
    write_page(*folder + file, *text);
    return true;
}

// An absent fact reads as empty text, so a caller that must tell the two apart has to look for the
// fact itself.
std::string text_fact(const std::string& kind, std::size_t field) {
    const auto fact = pagedb::database_stato().first(pagedb::Pattern::any(kind));
    return fact ? fact->args()[field].as_string() : "";
}

}  // namespace

// The sections are all filled before the position is looked at, so one missing section fails every
// page, even a page that would not show it. With three questions, page 1 gets next, page 2 next
// and average, page 3 average and exit.
std::optional<std::string> procura_pulsante_avanti(int index, int count, const std::string& order,
                                                   const std::string& from, const std::string& to) {
    const auto action = ricava_pulsante(order, testo_termine(from), testo_termine(to));
    if (!action) return std::nullopt;
    const auto next = section("pulsante avanti", {program_folder_term(), *action, program_folder_term()});
    const auto average = section("pulsante media", {program_folder_term(), program_folder_term(), program_folder_term()});
    const auto exit = section("pulsante uscita", {program_folder_term(), program_folder_term()});
    if (!next || !average || !exit) return std::nullopt;
    if (index == 1) return next;
    if (index == count) return *average + "," + *exit;
    return *next + "," + *average;
}

// The order is not looked at: an untimed one gets no timer because the wizard stores its wait and
// vote as empty. A wait of 0 or less also means no timer.
std::string procura_timer(int index, int count, const std::string& vote, const std::string& wait) {
    const auto points = pagedb::whole_number(vote);
    const auto delay = pagedb::whole_number(wait);
    if (index >= count || !points || !delay || *delay < 1) return "";
    return section("timer", {std::to_string(*delay), static_cast<long long>(*points)}).value_or("");
}

std::string meglio_testo(const std::string& exercise_kind, const std::string& answer_kind, const std::string& counter,
                         const std::string& title, const std::string& question, const std::string& extra) {
    // The answers' texts join this line for text answers and for true/false; otherwise they are
    // left to the picture or button line. The true/false line carries no counter.
    if (answer_kind == "Solo testo") return "testo_semplice([" + join({counter, title, question, extra}) + "])";
    if (exercise_kind == "Vero / Falso") return "testo_semplice([" + join({title, question, extra}) + "])";
    return "testo_semplice([" + join({counter, title, question}) + "])";
}

std::string meglio_immagine(const std::string& answer_kind, const std::string& question_image, const std::string& extra) {
    if (answer_kind == "Immagine" && !question_image.empty()) return "immagini_assolute([" + question_image + "," + extra + "])";
    if (answer_kind == "Immagine") return "immagini_assolute([" + extra + "])";
    return "immagini_assolute([" + question_image + "])";
}

std::string meglio_pulsante(const std::string& answer_kind, const std::string& buttons, const std::string& answer_buttons,
                            const std::string& extra) {
    // Sound answers are buttons themselves, so their pieces go inside the list. Without extra
    // pieces the answer part follows the closed bracket as a term of its own.
    if (answer_kind == "Suono") return "pulsanti([" + join({buttons, answer_buttons, extra}) + "])";
    if (!extra.empty()) return "pulsanti([" + buttons + "," + answer_buttons + "])";
    return "pulsanti([" + buttons + "])," + answer_buttons;
}

std::string pagina_esercizio(const Esercizio& e, int index) {
    return cartella_composizione() + e.page_name + std::to_string(index) + ".pag";
}

std::optional<std::string> testo_pagina_esercizio(const Esercizio& e, int index) {
    const auto background = estrai_sezione(leggi_modello(kModelloEsercizio), "sfondo");
    const auto title = section("titolo", {stringa_termine(e.title)});
    const auto counter = section("numero domande", {static_cast<long long>(index), static_cast<long long>(e.count)});
    const auto buttons = procura_pulsante_avanti(index, e.count, e.order, e.from, e.to);
    if (!background || !title || !counter || !buttons) return std::nullopt;
    const std::string timer = procura_timer(index, e.count, e.vote, e.wait);
    const auto question = procura_domande(e.question_kind);
    // The answers are asked for only once the question is there, so the single test below covers
    // both before question is read. Their places are drawn at random, so composing the same page
    // twice can give different text.
    const auto answers = question ? procura_risposte(e.exercise_kind, e.answer_kind, e.marks) : std::nullopt;
    if (!answers) return std::nullopt;
    const std::string texts = meglio_testo(e.exercise_kind, e.answer_kind, *counter, *title, question->text, answers->extra);
    const std::string buttons_line = meglio_pulsante(e.answer_kind, *buttons, answers->buttons, answers->extra);
    const std::string pictures = meglio_immagine(e.answer_kind, question->image, answers->extra);
    // The order of the lines is fixed; without a timer the last one is empty.
    return *background + "\n" + texts + "\n" + pictures + "\n" + buttons_line + "\nsuoni([" + question->sound + "])\n" +
           timer;
}

bool pagine_risultato() {
    return pagina_risultato("pagina vero", "vero.pag", false) && pagina_risultato("pagina falso", "falso.pag", false) &&
           pagina_risultato("pagina media", "media.pag", true);
}

// Pages are numbered from 1 and the result pages come last, so a failure on page 3 leaves pages 1
// and 2 on disk and no new result pages.
std::optional<int> cost_pag_ese(const Esercizio& e) {
    for (int index = 1; index <= e.count; ++index) {
        const auto text = testo_pagina_esercizio(e, index);
        if (!text) return std::nullopt;
        write_page(pagina_esercizio(e, index), *text);
    }
    if (!pagine_risultato()) return std::nullopt;
    return e.count;
}

std::optional<Esercizio> esercizio_dal_mago(const std::string& title, const std::string& page_name, int count,
                                            const Voti& marks) {
    // Only this fact is required. Without caratteristiche_ancora the range, wait and vote stay
    // empty, and the fields below must keep the order in which the dialogs store them.
    if (!pagedb::database_stato().first(pagedb::Pattern::any("caratteristiche"))) return std::nullopt;
    Esercizio e;
    e.exercise_kind = text_fact("caratteristiche", 0);
    e.question_kind = text_fact("caratteristiche", 1);
    e.answer_kind = text_fact("caratteristiche", 2);
    e.order = text_fact("caratteristiche", 3);
    e.from = text_fact("caratteristiche_ancora", 0);
    e.to = text_fact("caratteristiche_ancora", 1);
    e.wait = text_fact("caratteristiche_ancora", 2);
    e.vote = text_fact("caratteristiche_ancora", 3);
    e.title = title;
    e.page_name = page_name;
    e.count = count;
    e.marks = marks;
    return e;
}

}  // namespace dialogs
