#pragma once
// What the author is told when a page could not be saved or put back: one note naming the folder
// and the reason, saying that nothing was saved. The error code and its technical message go to
// the log.
#include <string>

#include "pagedb/run_error.h"

namespace shell {

// The note's text for a failed save of `file` (a Windows name) with `error`.
std::string testo_salvataggio_fallito(const std::string& file, const pagedb::RunError& error);

// Logs the error and shows the note of a failed save of `file`.
void nota_salvataggio_fallito(const std::string& file, const pagedb::RunError& error);

// The same for a failed undo (Ctrl+Z) of `file`: the snapshot stays for a later try.
void nota_ripristino_fallito(const std::string& file, const pagedb::RunError& error);

}  // namespace shell
