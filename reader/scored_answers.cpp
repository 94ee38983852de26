// Scored answers and the question sequence.
#include "reader/scored_answers.h"

#include <charconv>

#include "pagedb/databases.h"
#include "pagedb/tokens.h"
#include "platform/gui/window.h"
#include "reader/action_interpreter.h"
#include "reader/clean_up.h"
#include "reader/link_rectangle.h"
#include "reader/name_arithmetic.h"
#include "reader/page_links.h"
#include "reader/random_order.h"
#include "render/exercise_marks.h"
#include "render/window_entries.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/media_calls.h"
#include "shell/page_loading.h"
#include "shell/page_window.h"
#include "shell/services.h"
#include "shell/window_teardown.h"

namespace reader {

namespace {

using pagedb::Pattern;
using pagedb::Term;

constexpr int kArrowCursor = 1;
// The byte of 'ç' in code page 1252, written as an escape so that it does not depend on the
// encoding of the source.
constexpr const char kQuestionPrefix = '\xE7';

using pagedb::state;
using pagedb::page;
void set(pagedb::Database& db, const char* kind, const char* value) { shell::set_single(db, shell::str_fact(kind, value)); }
void vero(pagedb::Database& db, const char* kind) { set(db, kind, "vero"); }

// The flag reads the other way round from its name: "no" means that an answer has been given, "si"
// that the question is still open. risposta_con_voto needs "si", the steps to another question
// need "no".
bool answered() { return shell::holds(state(), "disattiva_pulsante_esercizio", "no"); }

// Puts the panorama drag back to its start, so that a drag begun on the old page does not go on
// over the new one.
void panorama_released() {
    shell::set_single(state(), Term::compound("premuto_per_panorama",
                                              {Term::string("prima volta"), Term::integer(0), Term::integer(0)}));
    page().remove_all("immagine_panorama");
}

// The whole text must be a number, with a point as decimal sign whatever the locale: "7.5" gives
// 7.5, while "7,5", "+1" and "" give nothing.
std::optional<double> number(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// All four parts are still plain text; risposta_con_voto converts the mark and the rectangle and
// may yet refuse the answer.
struct Risposta {
    std::string mark, file, rectangle, name;
};

// "|Mark C<page>.pag L T R B;Name", read as tokens: the '|', the mark, one character, then the
// page name up to its ".pag", one separator, the rectangle up to the first ';' and the name.
std::optional<Risposta> split_answer(const std::string& action) {
    const auto bar = pagedb::fronttoken(action);
    const auto mark = bar ? pagedb::fronttoken(bar->rest) : std::nullopt;
    const auto unused = mark ? pagedb::fronttoken(mark->rest) : std::nullopt;
    // The token between mark and page name is dropped, but it must be exactly one character long.
    if (!unused || unused->text.size() != 1) return std::nullopt;
    const std::string rest(unused->rest);
    // The search runs on a folded copy, while the parts are cut from the original, so the page
    // name keeps its case.
    const std::size_t ext = pagedb::fold_case(rest).find(".pag");
    // At least one character must follow ".pag". For "ese1.pag 10 20 300 200;uno" the extension is
    // found at 4, the file is the first 8 characters, and the rectangle text starts at 9, past the
    // separator.
    if (ext == std::string::npos || rest.size() < ext + 5) return std::nullopt;
    const std::string after = rest.substr(ext + 5);
    const std::size_t semicolon = after.find(';');
    if (semicolon == std::string::npos) return std::nullopt;
    return Risposta{std::string(mark->text), rest.substr(0, ext + 4), after.substr(0, semicolon), after.substr(semicolon + 1)};
}

// The closing of the question on screen that both next-question keywords begin with.
void leave_question() {
    shell::services().cancella_top();
    shell::distruggi_controlli();
    vero(state(), "prima_volta_per_controlli");
    for (const char* kind : {"quadrato_rosso_per_ese", "cerca_rct", "giusto_per_completamento"}) state().remove_all(kind);
}

// A page path taken apart so that question_link can put it together again with another number.
struct Serie {
    std::string folder, text;
    int number = 0;
};

// The folder, the text before the number and the number of the page that the window title
// `title` names (percorso_della_pagina).
std::optional<Serie> series_of(const std::string& title) {
    const std::string page_path = percorso_della_pagina(title);
    const std::size_t ext = pagedb::fold_case(page_path).find(".pag");
    if (ext == std::string::npos) return std::nullopt;
    // Only the path before ".pag" is taken apart. The first step splits off the folder and hands
    // on the name reversed, the form in which the second step receives it to separate text from
    // number.
    const auto path = trova_numero_giusto(page_path.substr(0, ext));
    if (!path) return std::nullopt;
    const auto name = trova_alfanum_num(path->reversed);
    if (!name) return std::nullopt;
    return Serie{path->folder, name->text, name->number};
}

std::string question_link(const Serie& s, long long number) {
    // No separator is added, so the folder must bring its own. Folder "corso\", text "ese" and
    // number 8 give "corso\ese8.pag" behind the prefix; the number is written without leading
    // zeros.
    return kQuestionPrefix + s.folder + s.text + std::to_string(number) + ".pag";
}

std::optional<int> whole(const std::optional<pagedb::Token>& token) {
    if (!token || token->kind != pagedb::TokenKind::integer) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(token->text.data(), token->text.data() + token->text.size(), value);
    // The token kind already vouches for the digits, so only a value outside the range of int is
    // left to refuse.
    if (ec != std::errc()) return std::nullopt;
    return value;
}

}  // namespace

bool risposta_con_voto(Window w, const std::string& action) {
    if (!shell::holds(state(), "disattiva_pulsante_esercizio", "si")) return false;
    const auto parts = split_answer(action);
    if (!parts) return false;
    const auto rect = dammi_il_rettangolo(parts->rectangle);
    if (!rect) return false;
    const auto file = pagina_trovata(parts->file);
    if (!file || !se_esiste_si(*file)) return false;
    const auto mark = number(parts->mark);
    if (!mark) return false;
    // The first change of state. All the checks stand above it, so a refused link records no mark
    // and leaves the question open.
    shell::set_single(state(), Term::compound("voto", {Term::string(parts->name), Term::real(*mark)}));
    render::per_accumulazione(w, *mark);
    set(state(), "disattiva_pulsante_esercizio", "no");
    vero(state(), "prima_volta_per_avi");
    panorama_released();
    for (const char* flag : {"prima_volta_per_controlli", "prima_volta_per_immagini"}) vero(state(), flag);
    shell::services().cancella_timer(w);
    shell::se_non_destroy();
    vero(state(), "prima_volta_di_creare");
    vero(page(), "prima_volta_disegno_tabella");
    // The rectangle from the link places the feedback page as a child window of the question's
    // window.
    return shell::win_finestra_principale_Create(w, *rect, *file, platform::w_Child, "altro");
}

std::optional<std::string> prepara_domanda_successiva(Window w, const std::optional<std::string>& folder) {
    // Tested before leave_question, which destroys the controls the pupil may still be filling in.
    if (!answered()) return std::nullopt;
    leave_question();
    const std::string title = platform::win_GetText(w);
    // With a folder, only the bare name of the title is kept and looked up there; without one, the
    // title is used as it stands.
    const auto serie = series_of(folder ? *folder + shell::bare_name(pagedb::fold_case(title)) : title);
    if (!serie) return std::nullopt;
    shell::services().cancella_timer(w);
    shell::services().destroy();
    // Widened before the addition, so the largest int does not overflow.
    return question_link(*serie, static_cast<long long>(serie->number) + 1);
}

bool domanda_successiva(Window w, const std::string&) {
    const auto link = prepara_domanda_successiva(w);
    // The link comes back through the interpreter to pagina_domanda, which tests answered() again;
    // the flag must therefore still be "no" at this point.
    return link && azione_del_programma(w, *link);
}

bool dom_next(Window w, const std::string& action) {
    if (!answered()) return false;
    leave_question();
    // "<dom.next" is nine characters long, so "<dom.next 2 10" leaves " 2 10", giving Low 2 and N
    // 10. substr throws on a shorter action, so the caller must have matched the keyword first.
    const auto low_token = pagedb::fronttoken(std::string_view(action).substr(9));
    const auto low = whole(low_token);
    const auto n = low ? whole(pagedb::fronttoken(low_token->rest)) : std::nullopt;
    if (!n) return false;
    const auto serie = series_of(platform::win_GetText(w));
    // The title is checked before the draw: a window whose page has no number uses up nothing of
    // the cycle.
    if (!serie || !ricava_random(w, *low, *n)) return false;
    // A successful ricava_random has just put its number in front, so the first fact exists and is
    // the new one.
    const std::int64_t q = state().first(Pattern::any("numero_random"))->args()[0].as_integer();
    // Marks the number as used, since ricava_random itself does not. With N 3 and a count of 2 the
    // cycle ends: the used numbers are cleared, 3 is given, and 3 is then recorded here.
    state().add_front(Term::compound("colleziona", {Term::integer(q)}));
    shell::services().cancella_timer(w);
    vero(state(), "solo_prima");
    shell::services().destroy();
    return azione_del_programma(w, question_link(*serie, q));
}

bool pagina_domanda(Window w, const std::string& rest) {
    // Repeated here because a question link can also be run directly, without passing through the
    // two keywords.
    if (!answered()) return false;
    set(state(), "fermo_a", "0");
    shell::cancella_il_cancellabile();
    render::forget_window_objects(w);
    cancella_pittura();
    const auto file = existing_page(rest);
    if (!file) return false;
    // Closes the open multimedia devices, so the old question's sound does not play on over the
    // new page.
    shell::mciSendStringA("close all");
    shell::services().killTimerMCI(w);
    page().remove_all("simil_produci");
    vero(page(), "prima_volta_del_suono");
    // The title is also the record of the current question: series_of reads the folder and number
    // of the next link from it.
    platform::win_SetText(w, *file);
    vero(page(), "prima_volta_pulsanti_animati");
    vero(state(), "prima_volta_di_pulsante");
    shell::services().cancella_pittura_vr();
    platform::cursor_Set(w, kArrowCursor);
    set(state(), "disattiva_pulsante_esercizio", "si");
    for (const char* flag : {"prima_volta_per_immagini", "prima_volta_per_avi"}) vero(state(), flag);
    panorama_released();
    shell::services().cancella_timer(w);
    shell::services().destroy();
    // The old question's rich-text boxes, trees and form controls go with their flags, so the new
    // question's are made and the old ones never stay over it.
    shell::distruggi_controlli();
    for (const char* flag : {"prima_volta_per_rtf", "prima_volta_per_albero", "prima_volta_per_controlli"}) vero(state(), flag);
    vero(state(), "solo_prima");
    shell::cancella_pittura_provv();
    vero(state(), "prima_volta_di_creare");
    // This only asks for a repaint. The new page is built during that update, so the flags above
    // must all be set beforehand.
    platform::win_Invalidate(w);
    return true;
}

void install_scored_answers() {
    ReaderCases& cases = reader_cases();
    cases.scored_answer = risposta_con_voto;
    cases.domanda_successiva = domanda_successiva;
    cases.dom_next = dom_next;
    // Drops the one-byte prefix, since pagina_domanda expects the bare page link.
    cases.next_question_link = [](Window w, const std::string& s) { return pagina_domanda(w, s.substr(1)); };
}

}  // namespace reader
