#include "zureduv/web_cache.h"

#include "pagedb/databases.h"
#include "pagedb/file_bytes.h"
#include "pagedb/term_text.h"
#include "pagedb/tokens.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "platform/http/http_client.h"
#include "reader/page_links.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/handles.h"
#include "zureduv/action_interpreter.h"
#include "zureduv/keys.h"
#include "zureduv/page_checks.h"
#include "zureduv/reader_state.h"

namespace zureduv {

namespace {

using pagedb::Pattern;
using pagedb::Term;

constexpr const char* kSeguiti[] = {"azione", "ridisegna", "confronto", "ricostruisci"};
constexpr const char* kLavori[] = {"costruzione", "controlli", "collegamento"};

// The comparison base before any polled page was shown: no valid page, so the first poll shows.
constexpr const char* kTestoIniziale = "sfondo([colore(12632256,0,0,640,480)],[]))";

Pattern fetch_of(std::int64_t id) { return Pattern{"scaricamento", {Term::integer(id), {}, {}, {}, {}, {}}}; }

// Stops the fetches `gone` picks and forgets them: none writes its file or answers any more.
void lascia_gli_scaricamenti(const std::function<bool(const Term&)>& gone) {
    for (const Term& f : database_lettore().all(Pattern::any("scaricamento"))) {
        if (!gone(f)) continue;
        platform::http_Cancel(int(f.args()[0].as_integer()));
        database_lettore().remove_first(Pattern::exactly(f));
    }
}

// A fetch that `w` asked for and that its page no longer wants now that `w` shows `page`: one
// begun on another page. A poll is the polling's own, whatever page shows.
bool lasciato_dalla_pagina(const Term& fetch, Window w, const std::string& page) {
    return shell::window_of(fetch.args()[1]) == w && fetch.args()[3].as_string() != "confronto" &&
           fetch.args()[5].as_string() != page;
}

// A fetch whose answer runs an action on `w`.
bool collegamento_di(const Term& fetch, Window w) {
    return shell::window_of(fetch.args()[1]) == w && fetch.args()[3].as_string() == "azione";
}

bool being_fetched(const std::string& name) {
    for (const Term& f : database_lettore().all(Pattern::any("scaricamento")))
        if (f.args()[2].as_string() == name) return true;
    return false;
}

std::string controllo_temporanea(const std::string& file) {
    const auto text = shell::trap([&] { return platform::read_bytes(file, pagedb::kMaxFactFileBytes); });
    return text ? *text : kTestoIniziale;
}

bool is_page(const std::string& name) { return pagedb::fold_case(name).ends_with(".pag"); }

// The name a page is fetched under before it takes its own: no name the cache keeps holds "..",
// so the two never meet.
std::string in_arrivo(const std::string& name) { return name + "..in_arrivo"; }

// A page fetched whole takes its name in the cache when it reads as a page. One that does not (cut
// short by its server) is dropped, the cache keeping what it held, and the reader is told as for a
// page link it cannot open; the same polled text is told once. False when there is no page to show.
bool accetta_pagina(const std::string& name, bool polled) {
    const std::string staged = cartella_cache() + in_arrivo(name);
    if (!shell::trap([&] { return platform::file_exists(staged); })) return false;
    const auto bytes = shell::trap([&] { return platform::read_bytes(staged, pagedb::kMaxFactFileBytes); });
    shell::trap([&] { platform::delete_file(staged); });
    if (bytes && pagedb::reads_as_facts(pagedb::database_pagina(), *bytes))
        return shell::trap([&] { platform::write_bytes(cartella_cache() + name, *bytes); });
    if (polled) {
        const std::string text = bytes.value_or("");
        if (shell::holds(database_lettore(), "sondaggio_illeggibile", text)) return false;
        shell::set_single(database_lettore(), shell::str_fact("sondaggio_illeggibile", text));
    }
    nessun_collegamento();
    return false;
}

// Shows the polled page `file` in the main page window when its text differs from the last one
// shown, which it then becomes.
void prendi_le_stringhe(const std::string& file) {
    const std::string base_file = cartella_cache() + "temp.pag";
    const auto text = shell::trap([&] { return platform::read_bytes(file, pagedb::kMaxFactFileBytes); });
    if (!text || *text == controllo_temporanea(base_file)) return;
    if (!shell::trap([&] { platform::write_bytes(base_file, *text); })) return;
    if (const auto main = main_page_window()) azione_ipertestuale(*main, "#" + file);
}

// What the pupil is told of the file `name` that could not be fetched, and what to do.
std::string nota_non_scaricato(const std::string& name, int result) {
    const std::string what = (is_page(name) ? "la pagina \"" : "il file \"") + name + "\"";
    const std::string locali = "premi F1 per tornare alle risorse locali.";
    if (result == platform::http_NoFile)
        return "Attenzione ! Il server non ha " + what + ".\nControlla l'indirizzo del corso, oppure " + locali;
    if (result == platform::http_TooLarge)
        return "Attenzione ! Non \xE8 stato possibile scaricare " + what + ": supera i " +
               std::to_string(platform::http_Limits().max_bytes / (1024 * 1024)) + " MB.\nPer continuare " + locali;
    return "Attenzione ! Non \xE8 stato possibile scaricare " + what +
           ": il server non risponde.\nControlla il collegamento alla rete e l'indirizzo del corso, oppure " + locali;
}

// What follows a fetch that brought its file.
void segui(Window w, const std::string& then, const std::string& argument) {
    if (then == "azione") azione_ipertestuale(w, argument);
    if (then == "ridisegna") platform::win_Invalidate(w);
    if (then == "ricostruisci") reader::ricostruisci_alberi_e_testi(w);
    if (then == "confronto") prendi_le_stringhe(argument);
}

// A fetch that failed. A file of a page's build is taken from the local road from now on, and its
// window builds again to show it; the page of a link is told; a poll is told once until a poll
// succeeds, since the polling goes on.
void non_arrivato(Window w, const std::string& name, const std::string& then, int result) {
    if (then == "ridisegna" || then == "ricostruisci") {
        if (!manca_sul_server(name)) database_lettore().add_end(shell::str_fact("mancante_sul_server", name));
        return segui(w, then, "");
    }
    if (then == "confronto") {
        if (database_lettore().contains(Pattern::any("sondaggio_fallito"))) return;
        database_lettore().add_end(shell::str_fact("sondaggio_fallito", name));
    }
    platform::dlg_Note(nota_non_scaricato(name, result));
}

// The work under way while `body` runs: added first, removed when it ends however it ends.
class InCorso {
public:
    explicit InCorso(Term work) : work_(std::move(work)) { database_lettore().add_front(work_); }
    ~InCorso() { database_lettore().remove_first(work_); }
    InCorso(const InCorso&) = delete;
    InCorso& operator=(const InCorso&) = delete;

private:
    Term work_;
};

// What follows a fetch: the window it answers and what runs there with which argument.
struct Dopo {
    Window w;
    Seguito seguito;
    std::string argument;
};

// What follows a file (`page`: a page) fetched while `work` (a `lavoro_in_corso` fact) is under way.
std::optional<Dopo> dopo_il_lavoro(const std::optional<Term>& work, bool page) {
    const std::string kind = work ? work->args()[0].as_string() : "";
    const Window w = work ? shell::window_of(work->args()[1]) : Window{};
    if (kind == "collegamento" && page) return Dopo{w, Seguito::azione, work->args()[2].as_string()};
    // An off-screen build (a page painted with its transition) is followed by the window's own.
    if ((kind == "costruzione" || kind == "controlli") && platform::win_GetType(w) != platform::w_Picture)
        return Dopo{w, kind == "controlli" ? Seguito::ricostruisci : Seguito::ridisegna, ""};
    const auto main = main_page_window();
    if (!main) return std::nullopt;
    return Dopo{*main, Seguito::ridisegna, ""};
}

}  // namespace

std::string cartella_cache() { return platform::program_folder() + "cache\\"; }

bool nella_cache(const std::string& file) {
    const auto cache = shell::trap([] { return pagedb::fold_case(cartella_cache()); });
    const std::string folded = pagedb::fold_case(file);
    return cache && folded.starts_with(*cache) && folded.find('\\', cache->size()) == std::string::npos;
}

std::string nel_corso(const std::string& file) {
    if (!nella_cache(file)) return file;
    const auto folder = shell::trap([] { return platform::program_folder(); });
    return folder ? *folder + shell::bare_name(file) : file;
}

void lascia_la_cartella_cache() {
    if (web_mode()) return;
    const auto folder = shell::trap([] { return platform::current_folder(); });
    if (folder && nella_cache(*folder + "\\")) shell::trap([] { platform::set_current_folder(platform::program_folder()); });
}

std::optional<Server> converti_url_path(const std::string& url) {
    const auto server = dividi_url(url);
    if (!server) return std::nullopt;
    const auto before = server_corrente();
    if (!before || before->host != server->host || before->path != server->path)
        database_lettore().remove_all("mancante_sul_server");
    shell::set_single(database_lettore(),
                      Term::compound("server_path_file", {Term::string(server->host), Term::string(server->path),
                                                          Term::string(server->file)}));
    return server;
}

bool manca_sul_server(const std::string& name) {
    return database_lettore().contains(Pattern::exactly(shell::str_fact("mancante_sul_server", name)));
}

std::optional<Server> server_corrente() {
    const auto fact = database_lettore().first(Pattern::any("server_path_file"));
    if (!fact) return std::nullopt;
    return Server{fact->args()[0].as_string(), fact->args()[1].as_string(), fact->args()[2].as_string()};
}

bool scarica(Window w, const std::string& host, const std::string& remote, const std::string& name, Seguito then,
             const std::string& argument) {
    if (!nome_in_cache(name) || !platform::win_Exists(w)) return false;
    if ((then == Seguito::ridisegna || then == Seguito::ricostruisci) && being_fetched(name)) return true;
    if (then == Seguito::azione) lascia_i_collegamenti(w);
    const std::string local = cartella_cache() + (is_page(name) ? in_arrivo(name) : name);
    const auto id = shell::trap([&] { return platform::http_GetFile(host, remote, local, w); });
    if (!id) return false;
    database_lettore().add_end(Term::compound(
        "scaricamento", {Term::integer(*id), shell::window_term(w), Term::string(name),
                         Term::string(kSeguiti[int(then)]), Term::string(argument),
                         Term::string(platform::win_GetText(w))}));
    return true;
}

bool dopo_scaricamento(Window w, const Server& server, const std::string& name, const std::string& action) {
    if (!nome_in_cache(name)) return false;
    if (shell::trap([&] { return platform::file_exists(cartella_cache() + name); }))
        return azione_ipertestuale(w, action);
    return scarica(w, server.host, server.path + name, name, Seguito::azione, action);
}

void durante(Lavoro lavoro, Window w, const std::string& action, const std::function<void()>& body) {
    const InCorso work(Term::compound("lavoro_in_corso", {Term::string(kLavori[int(lavoro)]), shell::window_term(w),
                                                          Term::string(action)}));
    body();
}

bool collegamento_in_corso(Window w) {
    return database_lettore().contains(
        Pattern{"lavoro_in_corso", {Term::string(kLavori[int(Lavoro::collegamento)]), shell::window_term(w), {}}});
}

void scarica_mancante(const Server& server, const std::string& name) {
    const auto then = dopo_il_lavoro(database_lettore().first(Pattern::any("lavoro_in_corso")), is_page(name));
    if (then) scarica(then->w, server.host, server.path + name, name, then->seguito, then->argument);
}

void ferma_scaricamenti() {
    lascia_gli_scaricamenti([](const Term&) { return true; });
}

void lascia_i_collegamenti(Window w) {
    lascia_gli_scaricamenti([w](const Term& f) { return collegamento_di(f, w); });
}

bool scaricamenti_lasciati(Window w, const platform::Event& e) {
    if (e.kind == platform::e_destroy)
        lascia_gli_scaricamenti([w](const Term& f) { return shell::window_of(f.args()[1]) == w; });
    if (e.kind == platform::e_update) {
        lascia_la_cartella_cache();
        const std::string page = platform::win_GetText(w);
        lascia_gli_scaricamenti([&](const Term& f) { return lasciato_dalla_pagina(f, w, page); });
    }
    return false;
}

bool risposta_scaricamento(Window w, const platform::Event& e) {
    if (e.kind != platform::e_native || e.message != platform::kHttpNotice) return false;
    const auto fact = database_lettore().first(fetch_of(e.wparam));
    if (!fact) return true;
    database_lettore().remove_first(fetch_of(e.wparam));
    const std::string name = fact->args()[2].as_string();
    const std::string then = fact->args()[3].as_string();
    if (e.lparam != platform::http_Ok) {
        non_arrivato(w, name, then, int(e.lparam));
        return true;
    }
    if (then == "confronto") database_lettore().remove_all("sondaggio_fallito");
    if (is_page(name) && !accetta_pagina(name, then == "confronto")) return true;
    segui(w, then, fact->args()[4].as_string());
    return true;
}

}  // namespace zureduv
