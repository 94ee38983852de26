#pragma once
// The pictures a picker offers: only files that the imaging layer can load, so that a picker
// never lists, nor makes a background of, a file that would show nothing.
#include <string>
#include <vector>

namespace dialogs {

// The names of the files directly in `folder` (a Windows folder name ending in "\") that match
// `pattern` and whose picture loads, in listing order; none when the folder cannot be listed.
std::vector<std::string> immagini_caricabili(const std::string& folder, const std::string& pattern = "*.*");

}  // namespace dialogs
