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

// What a note or a question shows for the file name `name` within its text: shown_name, in the
// program's Windows-1252 bytes.
std::string shown_in_text(const std::string& name);

// The host path that a field shows for `text` when it is a full Windows file name
// ("C:\corsi\a.bmp" or "c:/corsi/a.bmp"): the names that exist with their case on disk, the rest
// as written. A relative Windows name (".\lezione_1.pag", "foto\sole.bmp") shows in the host's
// relative form ("./lezione_1.pag"), still relative. Nothing for any other text (a bare name, a
// link, an action, a title, several lines) and for a name that no drive holds, which the field
// shows as written.
std::optional<QString> shown_path(const std::string& text);

// The Windows name of a host path typed by the user: a full one ("/home/maria/Foto" gives
// "C:\home\maria\Foto") and a relative one ("./vero.pag" gives ".\vero.pag"), its names kept as
// typed; nothing for any other text and for a full path that no drive holds.
std::optional<std::string> typed_path(const QString& text);

// What a field shows for `text`: the text with each name in it shown as shown_path shows it,
// wherever it stands: a name starts the text or a word of it (after a blank, ';' or '='), alone or
// after one of the action marks of a link ('#', '-', '*', '+', '|', '°', '!', 'ç', '&', '@'); it
// runs to the end of the text where it can (a name that starts the text, after its mark if any),
// else up to a page's ".pag" that ends a word, else to the end of its word. So "|80 *.\vero.pag 380 60 620 250;x"
// shows "|80 *./vero.pag 380 60 620 250;x". Nothing when the text holds no such name.
std::optional<QString> shown_field(const std::string& text);

// The program's text of a field text that the user typed or changed: the text with each host name
// in it, found as shown_field finds names, given back in the Windows form as typed_path gives it.
// Nothing when the text holds no such name.
std::optional<std::string> typed_field(const QString& text);

}  // namespace platform
