#pragma once
// The map line of a marking mode. The hot spots marked on a scrolling sub-window's picture
// (`coordinate_figlia`) or on a panorama (`coordinate_vr`) are written straight into the text of
// the main page's file: the file's line of that list is cut out and the new line goes last. Only
// a real line of the file is cut, one that starts with the list's name: the same characters
// inside a string of an earlier line (a text object's text, say) stay where they are, since
// strings keep their line feeds escaped and so never start a line.
#include <string>

namespace dialogs {

// `text` without its first line that starts with `kind` followed by "(", from its first character
// through its line feed (or the end of the text); unchanged when it has none.
std::string elimina_riga(const std::string& text, const std::string& kind);
// The same for "coordinate_figlia(" and "coordinate_vr(".
std::string elimina_superfluo(const std::string& text);
std::string elimina_superfluo1(const std::string& text);

// Rewrites the page file `file`: its line of the list named by `line` (the list fact's term text,
// without line feed) cut out and `line` appended as the last line, the whole file written at once
// as text (CR LF line ends) after the old file has been kept as ".BAK". The file's previous bytes
// are pushed as an undo snapshot once the write has succeeded. When the file cannot be read or
// written nothing changes (file, snapshots), the author gets the note of a failed save and the
// result is false.
bool riscrivi_riga_mappa(const std::string& file, const std::string& line);

}  // namespace dialogs
