#pragma once
// The page-text editor: a document window of the task window showing the raw text of a file,
// which the author edits by hand and writes back, to the same file on closing or to any file
// through "&Salva testo pagina..." (10606). Its title is the full path of the file.
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"
#include "platform/host/files.h"

namespace shell {

using platform::Window;

inline constexpr int kCmdSalvaTestoPagina = 10606;
inline constexpr int kCmdCopia = 10617;

// Opens an editor window on `content`, the text of `file` in the form it was read in, with the
// menu the page window `page` has now: at (20, 40) in the task window's client area, ending
// `right_margin` pixels left of its right edge and 80 above its bottom. Records it in
// `finestra_editort` and `testo_da_ric`, and enables 10606 and 10617 in its menu.
Window apri_editor_testo(Window page, const std::string& file, const platform::TextFile& content, int right_margin);

// The handler of one editor window, which compares the editor's text with `original`, the text
// that window was opened with (each window its own, so two editors never mix their texts):
// 10606 writes the text to a chosen file and closes the editor; the Delete key's release cuts
// the selection to the clipboard; a close request with a changed text asks "Registrare le
// modifiche ?" and "OK" writes the text back to the file named in the title. Both write the text,
// which comes in the editor's encoding, in `form`, the form of the file the editor was opened on.
platform::Handler editor_cambia(std::string original, platform::TextForm form);

}  // namespace shell
