#include "pagedb/state_resets.h"

#include <string>

#include "pagedb/databases.h"
#include "pagedb/load_memo.h"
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

// The look-ups are made once: the mode is asked for by every drawer of every object of a page.
// The state database only ever declares kinds after its own, so the mode's kind number is found
// once too.
bool mode_is(const Pattern& mode) {
    static const int number = database_stato().declared_number("voduru_zureduv");
    return database_stato().contains(number, mode);
}
Pattern mode_pattern(const char* mode) { return Pattern{"voduru_zureduv", {Term::string(mode)}}; }

}  // namespace

bool al() {
    static const Pattern author = mode_pattern("voduru");
    return mode_is(author);
}
bool il() {
    static const Pattern reader = mode_pattern("zureduv");
    return mode_is(reader);
}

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
    // Emptied right after a load, the page's facts can be put back by a load of the same text.
    const bool after_load = load_memo::untouched_since_load(db);
    for (int n = 1; n <= db.kind_count(); ++n)
        if (is_content_kind(n)) db.remove_all(n);
    if (after_load) load_memo::note_emptied(db);
    forget_loaded_page();
}

void page_window_create_facts(const Term& window) {
    run_reset(table_page_window_create(window));
    rimetti_tutto1(window);
}

}  // namespace pagedb
