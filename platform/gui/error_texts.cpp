/*
 * Turns an error code into the Italian sentence shown to the user. The reason comes from pagedb
 * first, then from the window layer's own switch, and a general reason stands in when both give an
 * empty string.
 */
#include "platform/gui/error_texts.h"

#include "pagedb/error_texts.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/tree_view.h"

namespace platform {
namespace {

// Codes of the window layer and of the tree package.
std::string window_reason(int code) {
    switch (code) {
    // Accented letters are single cp1252 bytes. A hex escape takes in every hex digit that
    // follows, so the blank or closing quote after each one matters.
    case kErrInvalidHandle: return "un'immagine o un timer non esiste pi\xF9";
    case kErrInvalidData: return "un'immagine non si pu\xF2 leggere";
    case kErrInvalidParameter: return "un'operazione non \xE8 possibile su questa finestra";
    case kErrBadWindow: return "una finestra non esiste pi\xF9";
    case kErrControlNotFound: return "un controllo del dialogo non esiste";
    case kErrResourceNotFound: return "una risorsa del programma manca";
    case kErrDllLoad: return "una libreria del programma non si pu\xF2 caricare";
    case kErrTreeNoSelection: return "nessun nodo dell'albero \xE8 scelto";
    case 9004: return "l'albero non ha la grandezza dei caratteri";  // the tree package's own code
    default: return "";
    }
}

}  // namespace

std::string testo_errore(int code) {
    std::string reason = pagedb::error_reason(code);
    if (reason.empty()) reason = window_reason(code);
    if (reason.empty()) reason = "errore interno del programma";
    return "Si \xE8 verificato un errore: " + reason + ".";
}

}  // namespace platform
