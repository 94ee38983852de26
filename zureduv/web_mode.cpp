#include "zureduv/web_mode.h"

#include "pagedb/databases.h"
#include "platform/gui/app.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "platform/gui/timer.h"
#include "platform/gui/window.h"
#include "reader/page_links.h"
#include "reader/scored_answers.h"
#include "render/exercise_marks.h"
#include "shell/program_operations.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/handles.h"
#include "zureduv/action_interpreter.h"
#include "zureduv/file_lookup.h"
#include "zureduv/keys.h"
#include "zureduv/page_checks.h"
#include "zureduv/page_window_handler.h"
#include "zureduv/reader_services.h"
#include "zureduv/reader_state.h"
#include "zureduv/web_cache.h"

namespace zureduv {

namespace {

using pagedb::Pattern;
using pagedb::Term;

constexpr const char* kPaginaSondata = "prova.pag";

Window frame_of(Window w) {
    const Window frame = platform::vpi_GetTaskWin();
    return frame ? frame : w;
}

// The polling stops: its timers are killed and their records forgotten.
void ferma_sondaggio() {
    for (const Term& f : database_lettore().all(Pattern::any("timer_web")))
        shell::trap([&] { platform::timer_Kill(int(f.args()[1].as_integer())); });
    database_lettore().remove_all("timer_web");
}

// Web mode off: the polling and the fetches stop, what the server lacked is forgotten, and the
// page shown, fetched or not, has its links lead where the course's own links lead.
void http_library(bool on) {
    if (on) return;
    ferma_sondaggio();
    ferma_scaricamenti();
    database_lettore().remove_all("mancante_sul_server");
    lascia_la_cartella_cache();
}

// Starts the 5000 ms polling timer, the only one: a new F5 replaces the old. It runs on the main
// page window, where the polled page shows: the window that got F5 may be one that a page shows
// inside its own (a table's), which goes with that page when the first polled page replaces it.
void assegna_timer_real_audio(Window w) {
    ferma_sondaggio();
    database_lettore().remove_all("sondaggio_fallito");
    const Window polling = main_page_window().value_or(w);
    const int id = platform::timer_Set(polling, kPollingPeriod);
    database_lettore().add_end(Term::compound("timer_web", {shell::window_term(polling), Term::integer(id)}));
}

// The URL dialog of F5 (automatic) or F6.
std::optional<std::string> chiedi_url(bool automatic) {
    if (automatic)
        return platform::dlg_GetStr("Sincronizza Pelagrin e RealPlayer: metodo automatico",
                                    "Inserisci URL per scaricare la prima pagina;le altre si autoscaricano. ", "http://");
    return platform::dlg_GetStr("Sincronizza Pelagrin e RealPlayer: metodo interattivo",
                                "Inserisci URL per scaricare la prima pagina; premi sul tasto di avanzamento per "
                                "andare alla pagina successiva.",
                                "http://");
}

// The note of an address typed for F5 or F6 that names no page of a server (shown to its first
// 200 characters).
void indirizzo_sbagliato(const std::string& typed) {
    platform::dlg_Note("Attenzione ! L'indirizzo \"" + typed.substr(0, 200) +
                       "\" non \xE8 valido.\nScrivi l'indirizzo della prima pagina del corso sul server, per "
                       "esempio http://server/corso/lezione_1.pag");
}

// F5 and F6 on page window `w` (`main`: it is the main page window). A wrong address is told and
// changes nothing.
bool sincronizza(Window w, bool automatic, bool main) {
    const auto answer = chiedi_url(automatic);
    if (!answer) return true;
    const auto typed = url_digitato(*answer);
    if (!typed) {
        indirizzo_sbagliato(*answer);
        return true;
    }
    const std::string& url = *typed;
    set_web_mode(true);
    scrivi_informaz(frame_of(w), "attiva", kStatusRect);
    const auto server = converti_url_path(url);
    if (!server) return true;
    shell::set_single(database_lettore(), Term::compound("assegna_url", {Term::string(url), Term::integer(0)}));
    if (automatic) {
        assegna_timer_real_audio(w);
        return true;
    }
    const std::string local = cartella_cache() + server->file;
    shell::set_single(database_lettore(), Term::compound("parametri_per_realplayer",
                                                         {Term::integer(0), Term::string(local),
                                                          Term::string(server->path + server->file)}));
    scarica(w, server->host, server->path + server->file, server->file, Seguito::azione, main ? "#" + local : "");
    return main;
}

// "<sincronizza realplayer>": the page of F6 fetched again and shown on `w`.
bool sincronizza_realplayer(Window w) {
    const auto url = database_lettore().first(Pattern::any("assegna_url"));
    const auto params = database_lettore().first(Pattern::any("parametri_per_realplayer"));
    if (!url || !params) return false;
    const auto server = converti_url_path(url->args()[0].as_string());
    if (!server) return false;
    const std::string local = params->args()[1].as_string();
    return scarica(w, server->host, params->args()[2].as_string(), shell::bare_name(local), Seguito::azione,
                   "#" + local);
}

// A tick of the polling timer of `w` fetches "prova.pag" of the synchronisation URL's folder;
// ticks of other timers are not this clause's.
bool sondaggio(Window w, const platform::Event& e) {
    if (e.kind != platform::e_timer) return false;
    if (!database_lettore().contains(Pattern{"timer_web", {shell::window_term(w), Term::integer(e.id)}})) return false;
    const auto url = database_lettore().first(Pattern::any("assegna_url"));
    const auto server = url ? converti_url_path(url->args()[0].as_string()) : std::nullopt;
    if (!server) return true;
    for (const Term& f : database_lettore().all(Pattern::any("scaricamento")))
        if (f.args()[2].as_string() == kPaginaSondata) return true;  // the last poll is still under way
    scarica(w, server->host, server->path + kPaginaSondata, kPaginaSondata, Seguito::confronto,
            cartella_cache() + kPaginaSondata);
    return true;
}

bool holds_both(const std::string& s) { return s.find('<') != std::string::npos && s.find('>') != std::string::npos; }

// A page link that web mode does not follow: one without a drive letter (".\indice.pag",
// "lezione_1.pag"), whose folder no server path stands for, or any before a server is known. The
// pupil is told at each press, instead of meeting a link that does nothing. False for any other
// action.
bool non_seguito(const std::string& action) {
    if (action.find(".pag") == std::string::npos) return false;
    if (action.find(':') != std::string::npos && server_corrente()) return false;
    nessun_collegamento();
    return true;
}

// A page link in web mode: its page by its bare name in the cache folder, the link's drive letter
// kept before the cache path.
bool page_link_web(Window w, const std::string& action) {
    if (action.empty()) return false;
    const std::string rest = action.substr(1);
    const std::string name = rest.substr(rest.find_last_of('\\') + 1);
    const std::size_t pag = name.find(".pag");
    const std::size_t colon = action.find(':');
    const auto server = server_corrente();
    if (pag == std::string::npos || colon == std::string::npos || !server) return false;
    const std::string local = cartella_cache() + name;
    const std::size_t local_colon = local.find(':');
    const std::string rewritten = action.substr(0, colon + 1) + local.substr(local_colon + 1);
    return dopo_scaricamento(w, *server, name.substr(0, pag + 4), rewritten);
}

// "<domanda successiva>": the answered question closes first; the next question's page is then
// shown from the cache folder, fetched from the server when the cache does not hold it.
bool domanda_successiva_web(Window w) {
    const auto link = reader::prepara_domanda_successiva(w, cartella_cache());
    const auto server = server_corrente();
    if (!link || !server) return false;
    return dopo_scaricamento(w, *server, shell::bare_name(link->substr(1)), *link);
}

}  // namespace

bool scrivi_informaz(Window w, const std::string& state, const platform::Rct& rect) {
    if (state != "attiva" && state != "inattiva") return false;
    platform::win_SetForeColor(w, 255);
    platform::win_SetFont(w, platform::font_Create(platform::ff_Times, platform::fs_Italic, 8));
    platform::win_SetBrush(w, {platform::pat_Solid, 0});
    platform::draw_Rect(w, rect);
    platform::draw_TextInRect(w, rect, state == "attiva" ? "Navigazione WEB abilitata" : "Risorse locali", -1, 0);
    return true;
}

bool azione_web(Window w, const std::string& action) {
    if (!web_mode()) return azione_ipertestuale(w, action);
    if (holds_both(action) && action.starts_with("<http")) {
        if (const auto server = converti_url_path(action.substr(1)))
            return dopo_scaricamento(w, *server, server->file, std::string("#").append(cartella_cache()).append(server->file));
    }
    if (holds_both(action)) return azione_ipertestuale(w, action);
    if (action == "nessuna" || non_seguito(action)) return false;
    return page_link_web(w, action);
}

bool azione_2(Window w, const std::string& action, platform::Pnt, const platform::Rct& rect) {
    if (action == "nessuna") return true;
    render::introduci_quad(w, action, rect);
    return azione_web(w, action);
}

bool pagina_vicina_web(Window w, const std::string& keyword) {
    if (keyword == "<domanda successiva>") return domanda_successiva_web(w);
    const auto server = server_corrente();
    if (!server) return false;
    const auto link = reader::prepara_pagina_vicina_in(w, keyword, cartella_cache());
    if (!link) return false;
    const std::string name = shell::bare_name(link->substr(1));
    return dopo_scaricamento(w, *server, name, *link);
}

void install_web_mode() {
    shell::program().azione_2 = azione_2;
    shell::program().tentativi = tentativi;
    ReaderServices& s = reader_services();
    s.scrivi_informaz = [](Window w, const std::string& state, const platform::Rct& r) { scrivi_informaz(w, state, r); };
    s.http_library = http_library;
    s.sincronizza = sincronizza;
    s.sincronizza_realplayer = sincronizza_realplayer;
    s.pagina_vicina_web = pagina_vicina_web;
    // The clauses go in once, however often the slots are filled again.
    static const bool installed = [] {
        auto& clauses = reader_page_clauses(ReaderGroup::timer_web);
        clauses.push_back(sondaggio);
        clauses.push_back(risposta_scaricamento);
        clauses.push_back(scaricamenti_lasciati);
        return true;
    }();
    (void)installed;
}

}  // namespace zureduv
