#include "shell/unread_lines.h"

#include <utility>

#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "platform/host/shown_names.h"
#include "shell/facts.h"
#include "shell/page_loading.h"
#include "shell/program_operations.h"

namespace shell {

using pagedb::Pattern;
using pagedb::Term;

namespace {

constexpr std::size_t kShownCharacters = 40;

pagedb::Database& loaded() { return pagedb::database_pagina_caricata(); }

// The line's first characters as a note shows them: a control byte shows as a blank, and a cut
// line ends in "...".
std::string first_characters(const std::string& line) {
    std::string shown = line.substr(0, kShownCharacters);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    if (line.size() > kShownCharacters) shown += "...";
    return shown;
}

}  // namespace

void record_unread_lines(const std::vector<pagedb::UnreadLine>& unread) {
    for (const pagedb::UnreadLine& line : unread) loaded().add_end(str_fact("riga_illeggibile", line.text));
}

std::string page_text_to_write() {
    std::string text = pagedb::database_to_text(pagedb::database_pagina());
    loaded().for_each(Pattern::any("riga_illeggibile"), [&](const Term& line) {
        text += line.args()[0].as_string();
        text += "\r\n";
        return true;
    });
    return text;
}

void record_written_text(const std::string& page_file, std::string bytes) {
    const std::vector<Term> unread = loaded().all(Pattern::any("riga_illeggibile"));
    record_loaded_text(page_file, std::move(bytes));
    for (const Term& line : unread) loaded().add_end(line);
}

std::string unread_lines_note(const std::string& page_file, const std::vector<pagedb::UnreadLine>& unread) {
    const pagedb::UnreadLine& first = unread.front();
    const std::string line = "la riga " + std::to_string(first.number) + ": \xAB" + first_characters(first.text) + "\xBB";
    const std::string page = "Nella pagina " + platform::shown_in_text(page_file);
    if (unread.size() == 1)
        return page + " non si pu\xF2 leggere " + line +
               ".\nLa pagina mostra le altre righe; questa resta nel file e ogni salvataggio la conserva in fondo.";
    return page + " non si possono leggere " + std::to_string(unread.size()) + " righe; la prima \xE8 " + line +
           ".\nLa pagina mostra le altre righe; quelle che non si leggono restano nel file e ogni salvataggio le "
           "conserva in fondo.";
}

void tell_unread_once(const std::string& page_file, const std::vector<pagedb::UnreadLine>& unread) {
    if (unread.empty()) return;
    Term told = Term::compound("pagina_letta_in_parte", {Term::string(page_file), Term::string(unread.front().text)});
    if (loaded().contains(Pattern::exactly(told))) return;
    loaded().add_end(std::move(told));
    platform::dlg_NoteLater(program().unread_lines_note(page_file, unread));
}

}  // namespace shell
