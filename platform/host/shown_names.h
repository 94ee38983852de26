#pragma once
// File names as the screen shows them. The program keeps every file name in its Windows form;
// only what the user reads shows the host's, and what the user types in the host's form comes
// back to the program in the Windows form.
#include <QString>
#include <optional>
#include <string>

namespace platform {

// What the screen shows for `text` (a window title, a proposed file name): a Windows file name
// ("C:\corsi\a.pag", ".\a.pag") as the host path it stands for ("/home/maria/corsi/a.pag"); any
// other text as it is.
QString shown_name(const std::string& text);

// The host path that a field shows for `text` when it is a full Windows file name
// ("C:\corsi\a.bmp" or "c:/corsi/a.bmp"): the names that exist with their case on disk, the rest
// as written. Nothing for any other text (a bare or relative name, a link, a title, several
// lines) and for a name that no drive holds, which the field shows as written.
std::optional<QString> shown_path(const std::string& text);

// The Windows name of a full host path typed by the user ("/home/maria/Foto" gives
// "C:\home\maria\Foto"), its names kept as typed; nothing for any other text and for a path that
// no drive holds.
std::optional<std::string> typed_path(const QString& text);

}  // namespace platform
