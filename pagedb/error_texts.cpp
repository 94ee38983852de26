/*
 * Turns an error number into an Italian phrase ready to show: file errors and the out-of-range
 * number have a phrase each, while the term reader's syntax codes share one.
 */
#include "pagedb/error_texts.h"

#include "pagedb/error_codes.h"

namespace pagedb {

std::string error_reason(int code) {
    switch (code) {
    case kErrFileNotFound: return "il file non esiste";
    // In cp1252 byte E8 is "è"; the space after it also ends the hex escape, which would otherwise
    // swallow a following hex digit.
    case kErrPathNotFound: return "la cartella non esiste o non \xE8 raggiungibile";
    case kErrAccessDenied: return "accesso negato: la cartella o il file \xE8 di sola lettura";
    case kErrWriteFault: return "errore di scrittura sul disco";
    case kErrReadFault: return "errore di lettura dal disco";
    case kErrDiskFull: return "il disco \xE8 pieno";
    case 21: return "l'unit\xE0 non \xE8 pronta";                     // a drive with no host folder
    case 53: return "il percorso di rete non \xE8 stato trovato";     // a network name
    case 123: return "il nome del file non \xE8 valido";              // a name Windows refuses
    case kErrOutOfRange: return "un numero del testo \xE8 fuori dall'intervallo ammesso";
    case kErrFileTooLarge: return "il file \xE8 troppo grande per essere letto";
    default: break;
    }
    // Covers 1401 to 1411 inclusive; kErrOutOfRange is 1031, below this range, so it needs its own
    // case above.
    if (code >= kErrDigitExpected && code <= kErrTilde) return "il testo non \xE8 scritto nella forma attesa";
    return "";
}

}  // namespace pagedb
