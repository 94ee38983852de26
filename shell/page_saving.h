#pragma once
// Saving a page after an edit. The page file is the truth of a page: an edit changes the page
// database, the database is written back to the file named by the page window's title at once,
// and the window reloads the file to show the result. Every save that succeeds pushes the file's
// previous bytes as an undo snapshot `ripristina`(File, Text, Existed) of `database_ripristino`, a
// stack shared by all page files (newest first); Existed is 0 when there was no file, and then
// Text is "". Ctrl+Z (10612) pops the newest snapshot of its window's file: it writes the exact
// bytes back, or removes the file that the save created.
//
// A save writes the page file whole or not at all (new file renamed over the old one). It writes
// only the page of the window's own file: when the page database holds another page (another
// window's repaint loaded it since), the window's file is read back first. A save that fails
// changes nothing: the page and state databases are put back, the page content as it was before
// the edit (from the bytes last read or written, so also when the folder has gone away), no
// snapshot is pushed, the window is repainted with the windows the page makes (the scroll-image
// windows, trees, rich texts and controls the save closed before it wrote), and one note tells
// the author the folder and the reason and that nothing was saved.
#include <string>

#include "pagedb/term.h"
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace shell {

using platform::Window;

inline constexpr int kCmdRipristina = 10612;

// The five drawing defaults of `setup_default_disegni`(Option1, Option2, Colour1, Colour2, Font),
// which a save keeps: the reset puts the program's defaults back and these go in front of them.
struct DrawingDefaults {
    int colour1 = 0;
    int colour2 = 0;
    std::string option1;
    std::string option2;
    pagedb::Term font = pagedb::Term::binary("");
};

// The save that ends an edit on the page of window `w`: tears the page's embedded windows down,
// pushes a snapshot, writes the page, resets the working facts and repaints the area of the second
// rectangle of `rettangolo_per_update` synchronously, clipped to it grown by 3 pixels; then
// `tipo_operazione`(operation) goes in front, the drawing defaults in front, and the author mode,
// `prima_volta_di_update` "prima", `voduru_zureduv1` "normale" and `voduru_per_trascina` "vero"
// are set. False when the page could not be written (nothing changed, see above) or when no
// `rettangolo_per_update` exists (saved, not repainted).
bool bubba(Window w, const std::string& operation, const DrawingDefaults& defaults);

// The apply step of the object dialogs: saves the page of `page` like bubba, but the undo stack is
// emptied (every file) before its snapshot is pushed and the scrolling banner stays; then the
// insertion mode becomes `kind`, the drawing defaults go in front, the dialog is destroyed, the
// dialog rectangle and the selection are reset and the page window is invalidated (repainted
// later). False when the page could not be written (the dialog stays open, every undo snapshot
// and the whole state are kept, the page is back as before the apply, a note is shown) or when no
// `rettangolo_per_dialogo` exists.
bool bibbo(Window dialog, Window page, const std::string& kind, const DrawingDefaults& defaults);

// Before a page is built again from a file that has changed under it: closes the windows the page
// made once (image sub-windows, form controls, rich-text boxes, trees, videos) and forgets the
// first-open and toolbar flags, so that the next build makes them again from the file.
void chiudi_finestre_della_pagina();

// After the page's windows were closed and the page's next build is to make them again (an undo,
// a save that failed after the windows had gone): the first-time flags of image sub-windows,
// trees, rich-text boxes and form controls become "vero".
void rifai_finestre_della_pagina();

// Makes sure the page database holds the page of `file` before it is edited or written anywhere:
// when another page was loaded since (another window's repaint, a missing page, a page without a
// background), the file is read back, and a change made on the other page is not written as this
// page's. A file that does not exist yet gives an empty page. A read error raises RunError.
void load_own_page(const std::string& file);

// The page window's first clause in author mode: before a mouse, key or menu event can start an
// edit, the page database is made to hold the window's own page, so that the edit and the save
// that ends it work on that page. Never handles the event.
bool own_page_before_input(Window w, const platform::Event& e);

// After a command wrote a page file outside the page database (its text edited by hand, an undo,
// a copy): the page database no longer counts as holding that page, and each main page window
// showing the file is invalidated, so that it shows and holds the file's new content.
void page_file_rewritten(const std::string& file);

// After a page write: the working defaults of the state and of page window `w`, ending in author
// mode.
void reset_working_facts(Window w);

// What an edit relies on after a save: its drawing defaults `defaults` (a `setup_default_disegni`
// fact) in front of the program's, the author mode, `prima_volta_di_update` "prima",
// `voduru_zureduv1` "normale" and `voduru_per_trascina` "vero".
void keep_caller_settings(const pagedb::Term& defaults);

// The undo snapshot of a page file: its exact bytes, or that there was no file.
struct Istantanea {
    bool esisteva = false;
    std::string testo;
};

// The snapshot of the file before a save. When the file exists, enables 10612 "&Ripristina" in the
// main page window's menu when there is one and clears the file's read-only attribute. An
// unreadable file raises RunError.
Istantanea senza_ripris(const std::string& file);

// Pushes the snapshot `before` of `file` on the undo stack, newest first.
void push_snapshot(const std::string& file, const Istantanea& before);

// The string reversed character by character.
std::string invertistringa1(const std::string& s);

// The page window's clause for 10612 (Ctrl+Z) in author mode: puts the newest snapshot of the
// window's file back (its exact bytes, or no file), drops it, and invalidates the window, which
// reloads the page. False (nothing written) when not in author mode or when the file has no
// snapshot. When the file cannot be written or removed, the snapshot stays and a note says why.
bool ripristina_clause(Window w, const platform::Event& e);

// The page window's four close-request clauses: reader mode (close the sound and the page timer,
// then 10597 back to author mode), author mode (end the "Crea pagine con UP" mode, then the exit
// command 10610), and the two marking modes (10610).
bool close_request_reader(Window w, const platform::Event& e);
bool close_request_author(Window w, const platform::Event& e);
bool close_request_marking_panorama(Window w, const platform::Event& e);
bool close_request_marking_subwindow(Window w, const platform::Event& e);

// Appends the own-page clause to group 1, the undo clause to group 18 and the close-request
// clauses to group 29 of the page window handler. Runs once; later calls add nothing.
void install_page_saving_clauses();

}  // namespace shell
