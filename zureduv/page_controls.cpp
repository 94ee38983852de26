#include "zureduv/page_controls.h"

#include "pagedb/databases.h"
#include "shell/facts.h"
#include "shell/services.h"
#include "text_controls/tables.h"

namespace zureduv {

bool disegna_controllo_tabella(Window w, const std::vector<pagedb::Tabella>& tables) {
    shell::set_single(pagedb::database_pagina(), shell::str_fact("prima_volta_disegno_tabella", "vero"));
    return text_controls::disegna_controllo_tabella(w, tables);
}

void install_page_controls() { shell::services().disegna_controllo_tabella = disegna_controllo_tabella; }

}  // namespace zureduv
