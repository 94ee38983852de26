#pragma once
// The process-wide fact stores of the program, each reached by its accessor. A store is built
// from its declaration table the first time it is reached and lives until the program ends.
#include "pagedb/fact_store.h"

namespace pagedb {

// The page database: 170 kinds, 41 of them the page's content (the kinds a page file holds),
// the others working facts of the editor and player, and the kinds a program declares of its own
// at start-up (`declare_page_kind`).
Database& database_pagina();
// The state database; never saved.
Database& database_stato();
Database& database_alberi();
Database& database_animazione();
Database& database_video();
Database& database_ripristino();
Database& database_finestre_prime();
Database& database_varie();
Database& database_elenco_pagine();
Database& database_effetti();
Database& database_effetti_animati();
Database& database_gradienti();
Database& database_forme();
Database& database_movimenti_testo();

// Stores private to one module each.
Database& database_timermove();      // timermove, numero_per_timer: the movement timer
Database& database_timermci();       // timermci: the sound polling timer
Database& database_timermcivideo();  // timermcivideo: the video polling timer
Database& database_seen_node();      // seen_node: tree reading
Database& database_ctrl_bmp();       // ctrl_bmp: bitmap previews of dialogs
// pagina_caricata: the page file whose page the page database holds (written by every load,
// also one that fails part way or finds no file; "" once the page content is emptied). The page
// database is shared by every page window, so a save compares it with its own file.
// testo_caricato: the bytes of that file as last read. pagina_troppo_grande: each page file
// refused for its size and named to the user already in this run. riga_illeggibile: each line of
// testo_caricato that does not read as a fact, in order, which a save of the page keeps.
// pagina_letta_in_parte(File, Line): each page file named to the user already in this run as not
// read whole, with the first line it could not read.
Database& database_pagina_caricata();

// Role of a kind of the page database: page content, or the steps that remove the working fact
// before a save (A: cancella_tutto_bene, B: ancora, S: the saving step, W: window teardown).
enum PageRole : unsigned { kContent = 1u, kA = 2u, kB = 4u, kS = 8u, kW = 16u };

// Roles of page kind number `number`, as a mask of PageRole.
unsigned page_kind_roles(int number);
// Declares a page kind of this program's own after the 170 (a signature "name(type,...)" over
// declared domains) with its roles; a kind already declared is left as it is.
void declare_page_kind(std::string_view signature, unsigned roles);
bool is_content_kind(int number);

// Empties every store above. For tests; the program never needs it.
void clear_all_databases();

// The page and the state database under the short names the code reaches them by.
inline Database& page() { return database_pagina(); }
inline Database& state() { return database_stato(); }

}  // namespace pagedb
