#pragma once
// The text form of terms and facts, shared by page files, list files, animation, tree and mark
// files, the clipboard and the texts that dialogs build.
//
// Writer: compound "name(a,b)" (a bare name when it has no arguments), list "[a,b]", string in
// double quotes with line feed, carriage return, double quote and backslash escaped, char in
// single quotes, integer in plain decimal, real with six significant digits ("%g"), binary as
// "$[0A,FF]", handle as "~" and hexadecimal digits. No blanks anywhere.
//
// Reader: typed (it always knows the type it expects); only the space counts as a blank and is
// skipped before every term and after every argument and list element; errors raise RunError
// with the codes of error_codes.h.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pagedb/fact_store.h"
#include "pagedb/term.h"
#include "pagedb/types.h"

namespace pagedb {

// Appends the text of the term to `out`.
void write_term(std::string& out, const Term& term);
std::string term_to_string(const Term& term);

// Parses a term of the given type from the whole text. Fails (nullopt, no error) when anything
// other than spaces follows the term; a fault inside the term raises RunError.
std::optional<Term> string_to_term(std::string_view text, const Type& type);

// The text of every fact of the database: kinds in declaration order, facts front first,
// each followed by CR LF.
std::string database_to_text(const Database& db);

// Writes database_to_text(db) to the file, creating it or replacing its content.
// Raises RunError with a file error code when the file cannot be written.
void save(const Database& db, const std::string& path);

// Reads facts from the text, one per line, and adds each at the end of its kind. A line feed, a
// carriage return or both in that order end a line (pagedb/text_lines.h); text after the fact on
// its line is ignored. The first bad line raises RunError and the facts of the lines before it stay.
void load_text(Database& db, std::string_view text);

// A line of a text that did not read as a fact: its number (from 1) and its exact bytes, its
// line end left out.
struct UnreadLine {
    std::size_t number;
    std::string text;
};

// Reads every line of the text that reads as a fact, as load_text does, and passes over the
// others: a line of blanks alone holds nothing and is passed over silently; every other line
// that does not read is given back, in the text's order. A line reads here only when its fact
// fills it, blanks and commas after it aside: a line with more text after its fact is given back whole, as
// a line that does not read, and nothing of it is loaded, since a page is saved from its facts
// and that fact alone would be written without the rest. A page so shows all it can, and what it
// could not read is known, to be kept.
std::vector<UnreadLine> load_readable_text(Database& db, std::string_view text);

// Reads every line of the text as load_readable_text does, passing over the lines that do not
// read, and hands each fact with its kind's number to `fn`, every list in it kept to its first
// element and its last (see TermReader::keep_list_ends); nothing is added. A large page's text
// is so looked at without building the page.
void scan_facts(const Database& db, std::string_view text, const std::function<void(int number, const Term& fact)>& fn);

// True when load_text would read every line of the text into the database; nothing is added.
bool reads_as_facts(const Database& db, std::string_view text);

// load_text of the file's content. A missing or unreadable file raises RunError (file codes), a
// file over kMaxFactFileBytes RunError(kErrFileTooLarge) before it is read.
void load(Database& db, const std::string& path);

}  // namespace pagedb
