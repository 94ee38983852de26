#pragma once
// The Italian text of a run-time error that reaches the error report: what the user reads. The
// error code and the technical message go to the log (category "pelagrin.error").
#include <string>

namespace platform {

// "Si è verificato un errore: <reason>." (cp1252) for any error code.
std::string testo_errore(int code);

}  // namespace platform
