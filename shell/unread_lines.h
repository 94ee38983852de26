#pragma once
// The lines of a page file that do not read as facts (a number out of range, a line cut short, a
// term nested too deeply, text after the fact). The page shows every other line; the lines it
// could not read are recorded beside the loaded text (`riga_illeggibile`), each save of the page
// writes them back unchanged after the page's facts, so no edit shortens the file, and the user
// is told once in the run that the file could not be read whole.
#include <string>
#include <vector>

#include "pagedb/term_text.h"

namespace shell {

// Records `unread` as the lines of the loaded page that did not read, after those recorded.
void record_unread_lines(const std::vector<pagedb::UnreadLine>& unread);

// The text a save writes for the page the page database holds: its facts, then every line of its
// file that did not read, each as it was, with CR LF after it.
std::string page_text_to_write();

// Records that the page database holds the page of `page_file`, written as `bytes` (the text of
// page_text_to_write): the lines that did not read stay recorded, since the file holds them still.
void record_written_text(const std::string& page_file, std::string bytes);

// The authoring program's note about a page file of which `unread` (not empty) did not read: the
// file as the user reads names, the first line that did not read by its number and its first
// characters, how many more there are, and that every save keeps them.
std::string unread_lines_note(const std::string& page_file, const std::vector<pagedb::UnreadLine>& unread);

// Tells the user in a note, once the page is painted, that `page_file` did not read whole: once
// in the run for the file and its first line that did not read, in the words of the program's
// own note (`program().unread_lines_note`). Nothing when `unread` is empty.
void tell_unread_once(const std::string& page_file, const std::vector<pagedb::UnreadLine>& unread);

}  // namespace shell
