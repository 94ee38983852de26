#pragma once
// The page window clauses of the page-file commands, one function each, in the files of their
// commands; install_page_file_clauses (page_file_commands.h) puts them in their groups. Each
// answers true when it handled the event.
#include "platform/gui/event.h"

namespace shell::page_file {

using platform::Event;
using platform::Window;

// page_save_as.cpp: 10603.
bool salva_come_clause(Window page, const Event& e);
// page_text_commands.cpp: 10604, 10605, 10660, 10609.
bool testo_pag_corrente(Window page, const Event& e);
bool testo_della_pagina(Window page, const Event& e);
bool editor_di_testo(Window page, const Event& e);
bool cancella_i_file(Window page, const Event& e);
// page_copy_commands.cpp: 10822, 10647.
bool crea_pagina_copia(Window page, const Event& e);
bool crea_pagina_vuota(Window page, const Event& e);
// page_exit.cpp: the three clauses of 10610.
bool esci_chiede(Window page, const Event& e);
bool esci_invariata(Window page, const Event& e);
bool esci(Window page, const Event& e);

}  // namespace shell::page_file
