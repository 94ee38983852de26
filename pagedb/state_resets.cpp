#include "pagedb/state_resets.h"

#include <string>

#include "pagedb/databases.h"
#include "pagedb/reset_tables.h"

namespace pagedb {

namespace {

// The resets that empty page content leave the page database holding no page file's page.
void forget_loaded_page() {
    Database& db = database_pagina_caricata();
    db.remove_all("pagina_caricata");
    db.remove_all("testo_caricato");
    db.remove_all("riga_illeggibile");
    db.add_front(Term::compound("pagina_caricata", {Term::string("")}));
}

bool mode_is(const char* mode) {
    return database_stato().contains(Pattern{"voduru_zureduv", {Term::string(mode)}});
}

}  // namespace

bool al() { return mode_is("voduru"); }
bool il() { return mode_is("zureduv"); }

void cancella_tutto_bene() { run_reset(table_cancella_tutto_bene()); }
void ancora() { run_reset(table_ancora()); }
void rimetti_tutto(const Term& font) { run_reset(table_rimetti_tutto(font)); }
void rimetti_tutto1(const Term& window) { run_reset(table_rimetti_tutto1(window)); }
void cancella_il_cancellabile() { cancella_il_cancellabile(table_cancella_il_cancellabile()); }
void cancella_il_cancellabile(const ResetTable& kinds) {
    run_reset(kinds);
    forget_loaded_page();
}

void cancella_tutto_il_contenuto() {
    Database& db = database_pagina();
    for (int n = 1; n <= db.kind_count(); ++n)
        if (is_content_kind(n)) db.remove_all(n);
    forget_loaded_page();
}

void page_window_create_facts(const Term& window) {
    run_reset(table_page_window_create(window));
    rimetti_tutto1(window);
}

}  // namespace pagedb
