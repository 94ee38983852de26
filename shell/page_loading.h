#pragma once
// Reading a page file and building its page in a window. A page window keeps no drawing of its
// page: each update reads the file named by the window's title into the page database and draws
// every object again, kind by kind, in a fixed order of 25 steps. Each step hands the first fact
// of its kind to the builder of the services table; when the builder fails, the next fact of
// the kind is tried, and when none is left the step goes on without it. No step can stop the
// rebuild.
#include <optional>
#include <string>

#include "platform/gui/gui_types.h"

namespace shell {

using platform::Window;

// Empties every page-content kind of the page database and reads the page file (a Windows name)
// into it, every line that reads: the lines that do not read are recorded to be kept by the
// page's saves, and the user is told of them once (shell/unread_lines.h). A missing or
// unreadable file raises RunError. Clearing every content kind first means a repaint never
// doubles facts. The file is recorded as the one whose page the database holds, also when the
// read fails.
void load_page_file(const std::string& page_file);

// Puts the page of `page_file` back into the page database from `bytes`, its file's bytes as
// last read or written, as load_page_file reads them, with no note: for a save that failed, also
// when the file cannot be read any more.
void reload_page_text(const std::string& page_file, std::string bytes);

// The text of `page_file` (platform::read_text) for a page about to be opened for editing.
// Nothing when the file is over the size of fact files: it is not read, and the user is told in a
// note naming it, at every attempt. Such a page would show as an empty page whose first save would
// replace the file. Other errors of the read are raised.
std::optional<std::string> read_page_to_edit(const std::string& page_file);

// True when `page_file` is over the size of fact files, found without reading it: the user is
// told in the note of read_page_to_edit, and the page is not to be shown in place of the one a
// window holds. False, with nothing told, for any other file, also a missing one.
bool page_refused_for_size(const std::string& page_file);

// Records that the page database holds the page of `page_file` from now on, with no file text
// (the file did not exist, or the page was built in memory).
void record_loaded_page(const std::string& page_file);

// Records that the page database holds the page of `page_file`, read from (or written as) the
// file's exact bytes `bytes` (the fact `testo_caricato` beside `pagina_caricata`): a save that
// fails puts the page back from them, also when the file cannot be read any more.
void record_loaded_text(const std::string& page_file, std::string bytes);

// The exact bytes of the file whose page the page database holds, as last read or written;
// nothing when the page was recorded without a file text.
std::optional<std::string> loaded_text();

// The page file whose page the page database holds: "" when the page content was emptied since
// the last load, nothing when no page was loaded yet.
std::optional<std::string> loaded_page();

// True when the last load into the page database was of `file` and nothing has emptied the page
// content since (Windows names: the letter case does not count).
bool holds_page_of(const std::string& file);

// The operations below are this program's (the per-program table, `shell/program_operations.h`):
// each calls the one its program's entry installed. The comments say what the shared ones,
// in `shell::shared`, do; the reader program installs its own variants.

// Before a page is built: removes the previous page's content from the page database (the shared
// list is `pagedb::cancella_il_cancellabile`'s) and forgets which page it held.
void cancella_il_cancellabile();

// Reads the page file into the page database. True when the file was read and holds an `sfondo`
// fact (which becomes `sfondo_f` of the file), and when the file does not exist (a few kinds are
// then emptied and the rest is kept); false when it exists but cannot be read, or holds no
// `sfondo`. Errors of the read go to `nome_errato`. In every case the page database holds the
// page of this file afterwards, whatever that page came to.
bool carica_il_file(const std::string& page_file);

// Step 1: reads the file and paints its background colours, then its background pictures, from
// the `sfondo_f` recorded for the file name. Always succeeds.
void carica_lo_sfondo(Window w, const std::string& page_file);

// The 25 steps of a page build, each reading one kind of page fact and handing it to its builder.
// The authoring program runs them in this order; a program may run them in another.
enum class LoadingStep {
    sfondo, oggetti_grafici, forme, timer, suono, suono_midi, immagini_assolute, pulsanti_animati, pulsanti,
    stream_suono, tabelle, file_rtf, alberi, stream_immagini, stream_pagine, stream_pagine_key, drag, toolbar,
    coordinate, pulsanti_1, testo_semplice, avanzamento, coordinate_vr, avi, controlli,
};

// Runs one step of the build of `page_file` in the window (the file matters only to the
// background step, which reads it). Always succeeds.
void carica_passo(Window w, const std::string& page_file, LoadingStep step);

// Builds the page of `page_file` in the window (a page window or a picture window) by the 25
// steps. Always succeeds.
void carica_la_pagina(Window w, const std::string& page_file);

// The page rectangle (0, 0, width, height) of a page file: from a background of exactly one
// colour, else of exactly one picture, else 640 x 480, as for a file that cannot be read; the
// lines that do not read are passed over.
// Nothing when the file does not exist. The page database holds no page content afterwards.
std::optional<platform::Rct> prendi_larg(const std::string& page_file);

namespace shared {
bool carica_il_file(const std::string& page_file);
void carica_la_pagina(Window w, const std::string& page_file);
std::optional<platform::Rct> prendi_larg(const std::string& page_file);
}  // namespace shared

}  // namespace shell
