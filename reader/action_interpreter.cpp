// The dispatch of the action interpreter: its 56 cases in their order.
#include "reader/action_interpreter.h"

#include <array>
#include <string_view>

#include "pagedb/tokens.h"
#include "platform/gui/common_dialogs.h"
#include "reader/page_links.h"
#include "shell/mode_switch.h"

namespace reader {

namespace {

using Test = bool (*)(std::string_view);
using Body = Esito (*)(Window, const std::string&);

// The keyword cases compare the whole string, byte for byte.
template <std::size_t N>
bool one_of(std::string_view s, const std::array<std::string_view, N>& keywords) {
    for (std::string_view k : keywords)
        if (s == k) return true;
    return false;
}

constexpr std::array<std::string_view, 6> kPanorama{"<zoom in>", "<zoom out>", "<destra>",
                                                    "<sinistra>", "<alto>",    "<basso>"};
constexpr std::array<std::string_view, 10> kWindowExit{
    "<uscita dalla finestra figlia>", "<uscita dalla finestra principale>", "<ritorno alla domanda>",
    "<ritorno alla finestra principale>", "<INT-uscita da figlia>", "<uscita dalla finestra>",
    "<uscita dalla finestra_mci>", "<uscita dal toolbar>", "<elimina link>", "<elimina link 2>"};
constexpr std::array<std::string_view, 2> kHistory{"<ultimo link visitato>", "<storia>"};
constexpr std::array<std::string_view, 13> kMedia{
    "<inizia suono>",          "<pausa suono>",          "<ricomincia suono>",    "<inizia stream>",
    "<pausa stream>",          "<ricomincia stream>",    "<inizia registrazione>", "<ferma registrazione>",
    "<ascolta registrazione>", "<salva suono>",          "<inizia video>",        "<pausa video>",
    "<ricomincia video>"};
constexpr std::array<std::string_view, 5> kStepping{"<pag.successiva con suono>", "<pag.successiva>",
                                                    "<pag.successiva figlia>", "<pag.precedente>",
                                                    "<pag.precedente figlia>"};

const char* const kPieNote = "Questo pulsante, effettivo solo nel ZUREDUV, mostra il grafico a torta dell'esercizio.";
const char* const kBarNote =
    "Questo pulsante, effettivo solo nel ZUREDUV, mostra il grafico a istogrammi dell'esercizio.";

// Taking substr from 0 is valid even for an empty string; a string shorter than the prefix simply
// compares unequal.
bool starts(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool first_is(std::string_view s, char c) { return !s.empty() && s[0] == c; }
bool holds(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }

// Looks for the extension anywhere and in either case, so "Cap1.PAG" followed by more text still
// counts as a page.
bool page_name(std::string_view s) { return pagedb::fold_case(std::string(s)).find(".pag") != std::string::npos; }

// A false result means that the case does not apply, so the search goes on. It does not stop the
// action as a failure.
Esito of(bool done) { return done ? Esito::fatto : Esito::non_applica; }

// A case that another part of the reader fills.
template <ReaderCases::Case ReaderCases::*slot>
Esito delegated(Window w, const std::string& s) {
    // The slot is read from the table at each call, so a case filled in later takes effect without
    // touching kRows. An empty slot counts as not applicable.
    const auto& c = reader_cases().*slot;
    return of(c && c(w, s));
}

Esito chart_note(Window, const std::string& s) {
    platform::dlg_Note(s == "<grafico a torta>" ? kPieNote : kBarNote);
    return Esito::fatto;
}

// Passes the whole keyword on, since the keyword itself tells the direction. The link cases below
// drop their first character instead, which first_is has already shown to exist: "@a.pag" becomes
// "a.pag".
Esito stepping(Window w, const std::string& s) { return of(pagina_vicina(w, s)); }
Esito cache_link(Window w, const std::string& s) { return of(collegamento_cache(w, s.substr(1))); }
// The one body that hands back an Esito from elsewhere unchanged, so it alone can give fallito and
// make azione_ipertestuale return false.
Esito full_change(Window w, const std::string& s) { return collegamento_pieno(w, s.substr(1)); }
Esito parent_link(Window w, const std::string& s) { return of(collegamento_al_padre(w, s.substr(1))); }
Esito same_child(Window w, const std::string& s) { return of(collegamento_stessa_figlia(w, s.substr(1))); }
Esito keep_sound(Window w, const std::string& s) { return of(collegamento_con_suono(w, s.substr(1))); }
// Accepts whatever no earlier row has dealt with, so an unknown action counts as done and has no
// effect.
Esito nothing(Window, const std::string&) { return Esito::fatto; }

// One case: the test picks it and the body acts. Rows are tried from the top, so a narrow test
// must stand above a broad one: "<run>a.wav" has to reach run_program before sound_name sees its
// extension. In the same way "@a+b.pag" goes to niente_link for its plus sign, then to cache_link
// if that declines, and to plain_link last.
struct Row {
    Test test;
    Body body;
};

// The order of the cases. Within the keyword rows only one keyword can match a string, so a
// keyword whose body fails goes on, with no other effect, to the general cases after its group.
const Row kRows[] = {
    {[](std::string_view s) { return one_of(s, kPanorama); }, delegated<&ReaderCases::panorama>},
    {second_token_mouse, delegated<&ReaderCases::roll_over>},
    {[](std::string_view s) { return one_of(s, kWindowExit); }, delegated<&ReaderCases::window_exit>},
    {[](std::string_view s) { return one_of(s, kHistory); }, delegated<&ReaderCases::link_history>},
    {[](std::string_view s) { return s == "<grafico a torta>" || s == "<grafico a istogrammi>"; }, chart_note},
    {[](std::string_view s) { return one_of(s, kMedia); }, delegated<&ReaderCases::media>},
    {[](std::string_view s) { return one_of(s, kStepping); }, stepping},
    {[](std::string_view s) { return s == "<domanda successiva>"; }, delegated<&ReaderCases::domanda_successiva>},
    {[](std::string_view s) { return starts(s, "<run>"); }, delegated<&ReaderCases::run_program>},
    {[](std::string_view s) { return starts(s, "<auto>"); }, delegated<&ReaderCases::reader_only>},
    {[](std::string_view s) { return starts(s, "<dom.next"); }, delegated<&ReaderCases::dom_next>},
    {sound_name, delegated<&ReaderCases::sound_file>},
    {[](std::string_view s) { return holds(s, '|'); }, delegated<&ReaderCases::scored_answer>},
    {[](std::string_view s) { return holds(s, '*'); }, delegated<&ReaderCases::tabella_link>},
    {[](std::string_view s) { return holds(s, '+'); }, delegated<&ReaderCases::niente_link>},
    {[](std::string_view s) { return first_is(s, '@'); }, cache_link},
    {[](std::string_view s) { return first_is(s, '#'); }, full_change},
    {[](std::string_view s) { return first_is(s, '!'); }, parent_link},
    {[](std::string_view s) { return first_is(s, '\xE7'); }, delegated<&ReaderCases::next_question_link>},
    {[](std::string_view s) { return first_is(s, '\xB0'); }, same_child},
    {[](std::string_view s) { return first_is(s, '-'); }, keep_sound},
    {[](std::string_view s) { return holds(s, '&'); }, delegated<&ReaderCases::move_link>},
    {page_name, delegated<&ReaderCases::plain_link>},
    {[](std::string_view) { return true; }, nothing},
};

}  // namespace

// A roll-over message: "<" then the word "mouse" as the second token.
bool second_token_mouse(std::string_view s) {
    // Takes one token off the front, then another off the rest. Only the second is compared, and a
    // string with fewer than two tokens gives false.
    auto first = pagedb::fronttoken(s);
    if (!first) return false;
    auto second = pagedb::fronttoken(first->rest);
    return second && second->text == "mouse";
}

// The extension may stand anywhere and in either case, so "Suono.WAV|3" is tried as a sound before
// the row for the bar character. The entry ".aif" already matches ".aiff" and ".aifc".
bool sound_name(std::string_view s) {
    const std::string lower = pagedb::fold_case(std::string(s));
    for (const char* ext : {".wav", ".au", ".snd", ".aif", ".aiff", ".mid", ".rmi", ".aifc"})
        if (lower.find(ext) != std::string::npos) return true;
    return false;
}

// More than one row may run for one action: a body that answers non_applica hands the string on to
// the next row whose test accepts it. A body must therefore have no effect before it declines, or
// the action would be carried out in part and then tried again elsewhere.
bool azione_ipertestuale(Window w, const std::string& azione) {
    for (const Row& row : kRows) {
        if (!row.test(azione)) continue;
        switch (row.body(w, azione)) {
            case Esito::fatto: return true;
            case Esito::fallito: return false;
            // This break leaves only the switch; the loop goes on with the next row.
            case Esito::non_applica: break;
        }
    }
    return true;
}

// Goes through the function installed in the shell's services and does not call
// azione_ipertestuale here directly, so whatever is installed there decides the result.
bool azione_del_programma(Window w, const std::string& azione) {
    return shell::mode_switch_services().azione_ipertestuale(w, azione);
}

ReaderCases standin_reader_cases() { return ReaderCases{}; }

// The table is made at the first call and shared from then on. It is returned by reference so that
// other parts can fill its slots in place, and delegated reads those same slots.
ReaderCases& reader_cases() {
    static ReaderCases table = standin_reader_cases();
    return table;
}

}  // namespace reader
