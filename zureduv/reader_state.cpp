/*
 * Keeps the reader's own facts in one store shared by the whole program and reads or switches web
 * mode through it. The store is built on the first call of `database_lettore`, and later calls
 * return the same object, so a fact set by one caller is seen by the others.
 */
#include "zureduv/reader_state.h"

#include "pagedb/page_domains.h"
#include "pagedb/types.h"
#include "shell/facts.h"

namespace zureduv {

pagedb::Database& database_lettore() {
    static pagedb::Database db = [] {
        // Inside the initialiser, so the page domains are declared once, before this store's own
        // domain is made. A new kind of fact needs its signature in the list below.
        pagedb::declare_page_domains();
        return pagedb::Database(pagedb::make_fact_domain(
        "database_lettore", {"connessione(string)", "assegna_url(string,integer)",
                             "parametri_per_realplayer(integer,string,string)", "voti_per_grafico(real)",
                             "distintivo_grafico(string)", "finestra_grafico(window)",
                             "finestra_del_testo(integer,window)",
                             // The folder slide show and the hypertext viewer.
                             "numero_assegnato_timer_immagini(integer)", "nome_directory(string)",
                             "parametri_img_da_dir(string,string,string,integer,integer,integer,integer)",
                             "attiva_loop_o_no(string)", "timer_dir(window,long)",
                             "pagina_della_presentazione(window,string)",
                             "finestra_ipertestuale_uno(window,window)",
                             // Web mode.
                             "server_path_file(string,string,string)",
                             "scaricamento(integer,window,string,string,string,string)", "timer_web(window,integer)",
                             "sondaggio_illeggibile(string)", "lavoro_in_corso(string,window,string)",
                             "mancante_sul_server(string)", "sondaggio_fallito(string)"}));
    }();
    return db;
}

// A value other than "attiva" counts as off.
bool web_mode() { return shell::holds(database_lettore(), "connessione", "attiva"); }

void set_web_mode(bool on) { shell::set_single(database_lettore(), shell::str_fact("connessione", on ? "attiva" : "inattiva")); }

}  // namespace zureduv
