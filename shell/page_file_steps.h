#pragma once
// Steps that the page-file commands, the exit command and the page-text editor share.
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"
#include "platform/gui/modal.h"
#include "platform/host/files.h"

namespace shell::page_file {

using platform::Event;
using platform::Window;

using platform::is_menu;

// The five file kinds of the text commands: "Pagina", "Albero", "Testo", "Mappa video",
// "Animazione".
const std::vector<platform::FileFilter>& text_filters();

// Clears the file's read-only attribute (se_temporanea), then reads the whole file as text with
// every line ended by a line feed (platform::read_text). A missing or unreadable file raises RunError.
std::string read_page_text(const std::string& file);
// The same with the form the file was found in (platform::read_text_file).
platform::TextFile read_page_text_file(const std::string& file);

// Clears the file's read-only attribute, then writes the text as a text file (CR LF line ends, or
// in the form of the file it was read from), creating the file or replacing its content whole; a
// page window showing the file reloads it (page_file_rewritten). Raises RunError when it cannot be
// written.
void write_page_text(const std::string& file, const std::string& text,
                     const platform::TextForm& form = {});
// write_page_text; when the file cannot be written, nothing changes and the author gets the note
// of a failed save (false).
bool scrivi_o_avvisa(const std::string& file, const std::string& text,
                     const platform::TextForm& form = {});

// The page text kept when the page was opened or created (`stringa_da_conservare1`).
std::optional<std::string> snapshot();
void set_snapshot(const std::string& text);

// The question "Vuoi registrare le modifiche ?" with the buttons "Si" (0) and "No" (1).
int ask_save_changes();

// Sends the menu command to the task window and returns when its handler has run.
void send_to_task(int command);

// Closes the page window and gives the task window back its start state (no_no); false when
// the window could not be destroyed.
bool close_page(Window page);

}  // namespace shell::page_file
