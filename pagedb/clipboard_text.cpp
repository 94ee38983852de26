// The clipboard text of page objects: writing and reading.
#include "pagedb/clipboard_text.h"

#include <cctype>

#include "pagedb/databases.h"
#include "pagedb/run_error.h"
#include "pagedb/term_text.h"
#include "pagedb/types.h"

namespace pagedb {

namespace {

// The keyword of each alternative of OggettoAppunti, in the order of the variant.
constexpr const char* kKeywords[] = {"pulsanti_animati", "trascinamento", "timer_pagina", "pulsanti", "testi_semplici",
                                     "forme",            "avi",           "immagini",     "disegni"};
// Keywords are picked by the variant's index. This catches a missing entry but not two swapped
// ones, so a new kind goes to the same place in both lists.
static_assert(std::size(kKeywords) == std::variant_size_v<OggettoAppunti>);

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// The cast matters: isalpha is undefined for a negative char, which a letter above 127 can be.
bool starts_token(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool in_token(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

// The term of alternative R read from `text`; every reading fault gives nothing. The page
// timer is a fact of the page database, the other eight are page-object domains.
template <class R>
std::optional<OggettoAppunti> read_as(std::string_view text) {
    const char* functor = TermShape<R>::functor;
    const Type& type = std::string_view(functor) == "timer_pagina" ? database_pagina().kinds() : type_named(functor);
    try {
        const auto term = string_to_term(trimmed(text), type);
        // For the page timer the type admits any fact of the page database, so this test is what
        // refuses "timer_pagina pulsanti(...)".
        if (!term || !term->is(Term::Kind::Compound) || term->functor() != functor) return std::nullopt;
        auto record = from_term<R>(*term);
        if (!record) return std::nullopt;
        return OggettoAppunti{std::move(*record)};
    } catch (const RunError&) {
        return std::nullopt;
    }
}

template <std::size_t... I>
std::optional<OggettoAppunti> read_alternative(std::string_view keyword, std::string_view text,
                                               std::index_sequence<I...>) {
    std::optional<OggettoAppunti> out;
    // The fold stops at the first equal keyword, even when its term could not be read; a known
    // keyword with a bad term thus gives nothing and no other kind is tried.
    static_cast<void>(
        ((keyword == kKeywords[I] ? (out = read_as<std::variant_alternative_t<I, OggettoAppunti>>(text), true) : false) ||
         ...));
    return out;
}

}  // namespace

const char* parola_chiave(const OggettoAppunti& object) { return kKeywords[object.index()]; }

// The keyword comes first because leggi_oggetto needs it to choose the type before it can read the
// term.
std::string testo_appunti(const OggettoAppunti& object) {
    const Term term = std::visit([](const auto& record) { return to_term(record); }, object);
    return std::string(parola_chiave(object)) + " " + term_to_string(term);
}

std::optional<TestoDiviso> dividi_appunti(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && is_space(text[at])) ++at;
    if (at == text.size() || !starts_token(text[at])) return std::nullopt;
    const std::size_t start = at;
    while (at < text.size() && in_token(text[at])) ++at;
    // A tab or line end right after the keyword is refused, and so is a keyword that ends the
    // text.
    if (at == text.size() || text[at] != ' ') return std::nullopt;
    // Only one blank is dropped: "avi  x" gives "avi" and " x". Further blanks stay in the term
    // until read_as trims them.
    return TestoDiviso{std::string(text.substr(start, at - start)), std::string(text.substr(at + 1))};
}

std::optional<OggettoAppunti> leggi_oggetto(std::string_view keyword, std::string_view term) {
    return read_alternative(keyword, term, std::make_index_sequence<std::size(kKeywords)>{});
}

// A text that does not split never reaches the term reader.
std::optional<OggettoAppunti> leggi_appunti(std::string_view text) {
    const auto parts = dividi_appunti(text);
    if (!parts) return std::nullopt;
    return leggi_oggetto(parts->keyword, parts->term);
}

}  // namespace pagedb
