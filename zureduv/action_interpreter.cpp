#include "zureduv/action_interpreter.h"

#include <array>
#include <string_view>

#include "pagedb/databases.h"
#include "pagedb/tokens.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/window.h"
#include "platform/host/paths.h"
#include "reader/action_interpreter.h"
#include "reader/page_links.h"
#include "shell/error_sink.h"
#include "shell/file_location.h"
#include "shell/handles.h"
#include "zureduv/hypertext_viewer.h"
#include "zureduv/page_navigation.h"
#include "zureduv/reader_services.h"
#include "zureduv/reader_state.h"
#include "zureduv/web_cache.h"

namespace zureduv {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using reader::Esito;
using reader::ReaderCases;
using Test = bool (*)(std::string_view);
using Body = Esito (*)(Window, const std::string&);

Esito of(bool done) { return done ? Esito::fatto : Esito::non_applica; }

bool starts(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool first_is(std::string_view s, char c) { return !s.empty() && s[0] == c; }
bool holds(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }

template <std::size_t N>
bool one_of(std::string_view s, const std::array<std::string_view, N>& keywords) {
    for (std::string_view k : keywords)
        if (s == k) return true;
    return false;
}

// A shared alternative, run as the shared interpreter runs it.
template <ReaderCases::Case ReaderCases::*slot>
Esito shared(Window w, const std::string& s) {
    const auto& c = reader::reader_cases().*slot;
    return of(c && c(w, s));
}

// The text windows of "<scroll testo giù>" and "<scroll testo su>": no step of the reader
// records one, so the keywords find none and do nothing.
Esito scroll_text(Window, const std::string&) {
    return of(database_lettore().contains(Pattern{"finestra_del_testo", {Term::integer(1), {}}}));
}

Esito destra(Window w, const std::string& s) {
    if (shared<&ReaderCases::panorama>(w, s) != Esito::fatto) return Esito::non_applica;
    platform::dlg_Note("destra");
    return Esito::fatto;
}

Esito hypertext(Window w, const std::string& s) { return of(esegui_azione_ipertesto(w, s)); }

Esito realplayer(Window w, const std::string&) { return of(reader_services().sincronizza_realplayer(w)); }

// The reader's window exits also forget the page's transition.
Esito exit_without_transition(Window w, const std::string& s) {
    pagedb::database_pagina().remove_all("animazione_sfondo");
    return shared<&ReaderCases::window_exit>(w, s);
}

Esito chart(Window w, const std::string& s) {
    const bool marks = database_lettore().contains(Pattern::any("voti_per_grafico"));
    if (!marks || !reader_services().grafico(w, s == "<grafico a torta>" ? "torta" : "istogrammi"))
        platform::dlg_Note("Non hai risposto alle domande");
    return Esito::fatto;
}

Esito inizia_stream(Window w, const std::string& s) {
    if (!pagedb::database_pagina().contains(Pattern::any("finestra_toolbar"))) return Esito::non_applica;
    return shared<&ReaderCases::media>(w, s);
}

Esito stepping(Window w, const std::string& s) { return of(pagina_vicina(w, s)); }

Esito domanda_successiva(Window w, const std::string& s) {
    if (web_mode()) return of(reader_services().pagina_vicina_web(w, s));
    return shared<&ReaderCases::domanda_successiva>(w, s);
}

// "<run>": only a program of this computer, never one from the cache folder of web mode and
// never while web mode is on (a page from a server must not make the reader run its programs).
Esito run(Window w, const std::string& s) {
    if (web_mode()) return Esito::non_applica;
    const std::string rest = s.substr(5);
    const auto program = shell::tentativi(rest.substr(0, rest.find(';')));
    const std::string cache = pagedb::fold_case(platform::program_folder() + "cache\\");
    if (program && pagedb::fold_case(*program).starts_with(cache)) return Esito::non_applica;
    return shared<&ReaderCases::run_program>(w, s);
}

Esito auto_show(Window w, const std::string& s) { return of(reader_services().presentazione_auto(w, s)); }

// The scored answer also keeps its mark for the result charts.
Esito scored(Window w, const std::string& s) {
    if (shared<&ReaderCases::scored_answer>(w, s) != Esito::fatto) return Esito::non_applica;
    if (auto vote = pagedb::database_stato().first(Pattern::any("voto")))
        database_lettore().add_end(Term::compound("voti_per_grafico", {vote->args()[1]}));
    return Esito::fatto;
}

Esito full_change(Window w, const std::string& s) { return collegamento_pieno(w, s.substr(1)); }
Esito keep_sound(Window w, const std::string& s) { return of(collegamento_con_suono(w, s.substr(1))); }
Esito parent_link(Window w, const std::string& s) {
    return of(azione_ipertestuale(platform::win_GetParent(w), std::string("#").append(s, 1)));
}
Esito same_child(Window w, const std::string& s) { return of(reader::collegamento_stessa_figlia(w, s.substr(1))); }
Esito move_window(Window w, const std::string& s) { return of(collegamento_figlia(w, s, true)); }
Esito table_window(Window w, const std::string& s) { return of(collegamento_figlia(w, s, false)); }
Esito nothing(Window, const std::string&) { return Esito::fatto; }

constexpr std::array<std::string_view, 5> kPanorama{"<zoom in>", "<zoom out>", "<sinistra>", "<alto>", "<basso>"};
constexpr std::array<std::string_view, 6> kReaderExits{
    "<uscita dalla finestra figlia>", "<uscita dalla finestra principale>", "<ritorno alla finestra principale>",
    "<uscita dalla finestra>",        "<uscita dalla finestra_mci>",        "<uscita dal toolbar>"};
constexpr std::array<std::string_view, 4> kSharedExits{"<ritorno alla domanda>", "<INT-uscita da figlia>",
                                                       "<elimina link>", "<elimina link 2>"};
constexpr std::array<std::string_view, 2> kHistory{"<ultimo link visitato>", "<storia>"};
constexpr std::array<std::string_view, 12> kMedia{
    "<inizia suono>",          "<pausa suono>",         "<ricomincia suono>",      "<pausa stream>",
    "<ricomincia stream>",     "<inizia registrazione>", "<ferma registrazione>", "<ascolta registrazione>",
    "<salva suono>",           "<inizia video>",         "<pausa video>",          "<ricomincia video>"};
constexpr std::array<std::string_view, 5> kStepping{"<pag.successiva con suono>", "<pag.successiva>",
                                                    "<pag.successiva figlia>", "<pag.precedente>",
                                                    "<pag.precedente figlia>"};

// A row that shows a page in the window (a page link, a page keyword): it supersedes the page
// that an earlier link of the window still waits for from the server.
constexpr bool kPagina = true;

struct Row {
    Test test;
    Body body;
    bool page = false;
};

// The alternatives in the reader's order. A keyword row that does not run to its end hands the
// string to the later rows; the four hypertext keywords find no viewer open (the reader opens
// none), so they go on to the later rows and reach the last one, which does nothing.
const Row kRows[] = {
    {[](std::string_view s) { return s == "<scroll testo gi\xF9>" || s == "<scroll testo su>"; }, scroll_text},
    {[](std::string_view s) { return one_of(s, kPanorama); }, shared<&ReaderCases::panorama>},
    {[](std::string_view s) { return s == "<destra>"; }, destra},
    {reader::second_token_mouse, shared<&ReaderCases::roll_over>},
    {[](std::string_view s) { return azione_ipertesto(std::string(s)); }, hypertext},
    {[](std::string_view s) { return s == "<sincronizza realplayer>"; }, realplayer, kPagina},
    {[](std::string_view s) { return one_of(s, kReaderExits); }, exit_without_transition},
    {[](std::string_view s) { return one_of(s, kSharedExits); }, shared<&ReaderCases::window_exit>},
    {[](std::string_view s) { return one_of(s, kHistory); }, shared<&ReaderCases::link_history>, kPagina},
    {[](std::string_view s) { return s == "<grafico a istogrammi>" || s == "<grafico a torta>"; }, chart},
    {[](std::string_view s) { return s == "<inizia stream>"; }, inizia_stream},
    {[](std::string_view s) { return one_of(s, kMedia); }, shared<&ReaderCases::media>},
    {[](std::string_view s) { return one_of(s, kStepping); }, stepping, kPagina},
    {[](std::string_view s) { return s == "<domanda successiva>"; }, domanda_successiva, kPagina},
    {[](std::string_view s) { return starts(s, "<run>"); }, run},
    {[](std::string_view s) { return starts(s, "<auto>"); }, auto_show},
    {[](std::string_view s) { return starts(s, "<dom.next"); }, shared<&ReaderCases::dom_next>, kPagina},
    {reader::sound_name, shared<&ReaderCases::sound_file>},
    {[](std::string_view s) { return holds(s, '|'); }, scored},
    {[](std::string_view s) { return holds(s, '*'); }, shared<&ReaderCases::tabella_link>, kPagina},
    {[](std::string_view s) { return holds(s, '+'); }, shared<&ReaderCases::niente_link>, kPagina},
    {[](std::string_view s) { return first_is(s, '#'); }, full_change, kPagina},
    {[](std::string_view s) { return first_is(s, '-'); }, keep_sound, kPagina},
    {[](std::string_view s) { return first_is(s, '!'); }, parent_link, kPagina},
    {[](std::string_view s) { return first_is(s, '\xE7'); }, shared<&ReaderCases::next_question_link>, kPagina},
    {[](std::string_view s) { return first_is(s, '\xB0'); }, same_child, kPagina},
    {[](std::string_view s) { return holds(s, '&'); }, move_window, kPagina},
    {[](std::string_view s) { return s.find(".pag") != std::string_view::npos; }, table_window, kPagina},
    {[](std::string_view) { return true; }, nothing},
};

}  // namespace

bool azione_ipertestuale(Window w, const std::string& azione) {
    // A page the action links to that web mode must fetch first runs the action again once there.
    // The page of the window's last link is the one shown: the first page row of a link supersedes
    // the window's earlier links still waiting for their pages, and neither the later rows the
    // string reaches nor the actions it runs inside on the same window undo what it started.
    bool superseded = collegamento_in_corso(w);
    durante(Lavoro::collegamento, w, azione, [&] {
        for (const Row& row : kRows) {
            if (!row.test(azione)) continue;
            if (row.page && !superseded) {
                lascia_i_collegamenti(w);
                superseded = true;
            }
            if (row.body(w, azione) != Esito::non_applica) return;
        }
    });
    return true;
}

}  // namespace zureduv
