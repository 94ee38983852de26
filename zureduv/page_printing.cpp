/*
 * Prints a window from a picture of its client area, which this code owns from the capture until
 * the print call has ended, whether by return or by error.
 */
#include "zureduv/page_printing.h"

#include "platform/gui/common_dialogs.h"
#include "platform/gui/picture.h"
#include "platform/gui/print.h"
#include "platform/gui/window.h"
#include "pagedb/run_error.h"
#include "zureduv/reader_services.h"

namespace zureduv {

void procedura_stampa(platform::Window w) {
    const platform::Rct r = platform::win_GetClientRect(w);
    const platform::Picture picture = platform::pict_GetShownFromWin(w, r);
    platform::Printed printed;
    try {
        printed = platform::print_PictureAtScreenSize(picture, "Test di stampa...");
    } catch (const pagedb::RunError&) {
        // The picture is not released by itself, so the error path destroys it too before the same
        // error goes on to the caller.
        platform::pict_Destroy(picture);
        throw;
    }
    platform::pict_Destroy(picture);
    if (printed.to_file)
        platform::dlg_Note("Nessuna stampante disponibile: la pagina \xE8 stata salvata nel file " + printed.where);
}

void install_page_printing() { reader_services().procedura_stampa = procedura_stampa; }

}  // namespace zureduv
