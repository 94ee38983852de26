#pragma once
// The composition templates "specifiche_lezione.txt" and "specifiche_esercizio.txt" of the
// program folder: libraries of named sections, each a fragment of page-file text with "%"
// placeholders. A section is cut out of the template text and its placeholders are filled from
// left to right with values, as C's printf fills its format ("%%" is one "%"; "-", a width, a
// precision and a conversion letter are taken; the letter only when it fits the value). A width
// or precision is at most what one page-file line can hold (pagedb::kMaxFactFileBytes): a larger
// one in the template is taken as that bound.
//
// A value is inserted as it is given. Text that goes between the double quotes of a page-file
// string must be given through `testo_termine` (the term writer's escaping), so that a title
// holding a double quote or a folder holding backslashes reads back exactly and never ends the
// string early.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dialogs {

inline constexpr const char* kModelloLezione = "specifiche_lezione.txt";
inline constexpr const char* kModelloEsercizio = "specifiche_esercizio.txt";
// The run-time error of a section filled with more values than it has placeholders.
inline constexpr int kErrTroppiValori = 1109;

using Valore = std::variant<std::string, long long>;

// The template `file` of the program folder, read whole with every line ended by a line feed.
// Raises RunError when it cannot be read.
std::string leggi_modello(const std::string& file);

// The body of the section from `start` to `end` in `text` (the first start tag wins): what
// follows the start tag and one more character, up to the character before the end tag.
// Nothing when a tag is missing or no body fits between them.
std::optional<std::string> estrai_sezione(const std::string& text, const std::string& start, const std::string& end);
// The section "<name>" … "<!name!>".
std::optional<std::string> estrai_sezione(const std::string& text, const std::string& name);

// `body` with its placeholders filled by `values` in order. Fewer values than placeholders cut
// the text at the first placeholder left; more values raise RunError 1109.
std::string compila_sezione(const std::string& body, const std::vector<Valore>& values);

// The body of the section of a lesson layout in the lesson template; nothing when it is missing.
std::optional<std::string> cambia_(const std::string& layout);

// `text` as it stands between the double quotes of a page-file string.
std::string testo_termine(const std::string& text);
// The program folder as it stands between the double quotes of a page-file string.
std::string program_folder_term();
// `text` as a page-file string, with its double quotes.
std::string stringa_termine(const std::string& text);

}  // namespace dialogs
