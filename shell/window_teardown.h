#pragma once
// Tearing a page down by its records. Every child window, picture and dialog that a page opens is
// recorded in a fact when it is made; these operations destroy what the records name and remove
// the records, so the next build of a page starts from nothing. A window is always destroyed
// under an error trap (sink `nome_errato`): a window that is already gone keeps its record and the
// loop goes on. Pictures are destroyed without a trap. Nothing here asks or shows anything.
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"

namespace shell {

struct Services;
using platform::Window;

// The window destroyers: each destroys every window its fact records (store order, newest first)
// and removes the record of each window it destroyed.
// Forgets the records of the page's child windows (videos, trees, rich texts, controls, the text
// editor, tables and scrolling pictures) without destroying a window: for windows already gone or
// about to be replaced by a new page window.
void ammazza();
void distruggi_tutto_tutto();  // MCI "close all" first, then the video windows (finestra_figlia_per_avi)
void distruggi_albero();       // tree controls (albero_da_ricordare)
void distruggi_rtf();          // rich-text boxes (finestra_bella_rtf)
// The trees and rich-text boxes of one page window only (those inside it): a link that replaces
// the page of one window leaves the other windows' ones standing.
void distruggi_albero_di(Window page);
void distruggi_rtf_di(Window page);
void distruggi_controlli();    // form controls (finestra_controllo)
void distruggi_scroll();       // image sub-windows (finestra_figlia_img), matched by window alone
void distruggi_scorr();        // the scrolling banner (finestra_scorrimento)

// Pictures.
void distruggi_pit_update();    // the first pittura_per_update picture; every record removed
void distruggi_p_a();           // every animation frame
void distruggi_pic_di_testo();  // every pittura_per_testo picture and record
void cancella_pittura_provv();  // every pittura_provvisoria picture and record

// Sets evita_update and evita_update_bmp to "no".
void se_non_destroy();
// Destroys the window of every finestra_modeless record; the dialogs remove their own records.
void distruggi_dialogo_modeless();

// Every special window of the page and the per-page state (animation frames, reader-side windows,
// banner, image sub-windows, rich-text boxes, pop-up pages, videos, trees, exercise marks, text
// pictures). The form controls stay. Always succeeds.
void destroy();
// Image sub-windows, form controls, rich-text boxes, videos and trees.
void cancellare_ole();
// Closes the page window and puts the task window back into its start state (menu 10695, the
// start toolbar, author mode, no help line, no modeless dialog). False, with the task window
// left as it was, when the page window cannot be destroyed.
bool no_no(Window page);
// The page's image-map areas: the first `coordinate` fact; without one, `coordinate`([]) is added
// at the front and the empty list given.
std::vector<pagedb::Coord> prendi_coordinate1();

// Puts destroy, distruggi_scroll and distruggi_scorr in the services table.
void install_teardown(Services& table);

}  // namespace shell
