// Page-name arithmetic and the link splitters.
#include "reader/name_arithmetic.h"

#include <algorithm>
#include <charconv>

#include "pagedb/databases.h"
#include "pagedb/tokens.h"
#include "reader/action_interpreter.h"
#include "render/button_actions.h"
#include "shell/file_location.h"
#include "shell/handles.h"

namespace reader {

namespace {

// Works on its own copy. Reversing turns a trailing number into the front token, which is the end
// fronttoken reads from.
std::string backwards(std::string s) {
    std::reverse(s.begin(), s.end());
    return s;
}

// Only the first separator counts: with ';', "a;b;c" runs "b;c".
void run_after(Window w, const std::string& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at != std::string::npos) azione_del_programma(w, text.substr(at + 1));
}

}  // namespace

// "corso\pag09" gives the file "pag09", reversed "90gap", and the folder "corso\", so folder and
// file joined again make the path.
std::optional<PercorsoDiviso> trova_numero_giusto(const std::string& path) {
    const std::size_t slash = path.rfind('\\');
    if (slash == std::string::npos) return std::nullopt;
    const std::string file = path.substr(slash + 1);
    return PercorsoDiviso{file, backwards(file), path.substr(0, slash + 1)};
}

// "pag1" becomes ".\pag1", which gives trova_numero_giusto the backslash it needs.
std::string percorso_della_pagina(const std::string& title) {
    return shell::folder_part(title).empty() ? ".\\" + title : title;
}

// From "90gap" the front token is "90"; turned round it is "09", so the number is 9 and the text
// "pag".
std::optional<NomeNumerato> trova_alfanum_num(const std::string& reversed) {
    const auto token = pagedb::fronttoken(reversed);
    if (!token || token->kind != pagedb::TokenKind::integer) return std::nullopt;
    const std::string digits = backwards(std::string(token->text));
    int number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The reversed digits have to read as decimal to their last character, so a partly read number
    // is refused rather than cut short.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return NomeNumerato{backwards(std::string(token->rest)), number};
}

std::optional<std::string> prendi_nome_vai(const std::string& name) {
    const auto split = trova_alfanum_num(backwards(name));
    // The largest int is refused because adding one would overflow.
    if (!split || split->number == INT32_MAX) return std::nullopt;
    // The number is written without padding: "pag99" gives "pag100", but "pag009" gives "pag10".
    return split->text + std::to_string(split->number + 1);
}

void ricava_link(Window w, const std::string& text) { run_after(w, text, ';'); }
// \xA7 is '§' in the single-byte text of the pages.
void ricava_link1(Window w, const std::string& text) { run_after(w, text, '\xA7'); }

bool controlla_azione(Window w, const std::string& action) {
    for (const pagedb::Term& fact : pagedb::database_pagina().all(pagedb::Pattern::any("finestra_toolbar")))
        if (render::azione_2(shell::window_of(fact.args()[0]), action, {0, 0}, {0, 0, 0, 0})) return true;
    return render::azione_2(w, action, {0, 0}, {0, 0, 0, 0});
}

}  // namespace reader
