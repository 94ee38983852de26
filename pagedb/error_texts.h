#pragma once
// What a run-time error code means, said to the user in Italian (cp1252). The code itself and the
// technical message of the error go to the log only.
#include <string>

namespace pagedb {

// The Italian reason of a file or term-reading error code ("la cartella non esiste", "il disco è
// pieno"); "" for a code of another kind.
std::string error_reason(int code);

}  // namespace pagedb
