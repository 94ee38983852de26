#pragma once
// The clipboard text of a copied page object: a keyword naming the kind, one blank, and the
// object's term as a page file writes it ("immagini immagine(\"a.bmp\",\"stira\",...)"). Nine
// kinds can be copied; the keyword fixes the term that must follow. The clipboard is outside
// input (any program can put text there), so reading never raises: a text that does not read
// as one object of its keyword's kind gives nothing.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "pagedb/page_objects.h"

namespace pagedb {

// One copyable object, by the term that the clipboard carries for it.
using OggettoAppunti = std::variant<PulsantiAnimati, Drop, TimerPagina, Pulsante, TestoSem, FormaL, FileAvi1,
                                    Immagine, OggettoG>;

// The keyword of the object's kind: "pulsanti_animati", "trascinamento", "timer_pagina",
// "pulsanti", "testi_semplici", "forme", "avi", "immagini" or "disegni".
const char* parola_chiave(const OggettoAppunti& object);

// The clipboard text of the object: keyword, one blank, term text; no line end.
std::string testo_appunti(const OggettoAppunti& object);

// The clipboard text split into its keyword and its term text. The keyword is the first token
// after leading blanks, tabs and line ends (a letter or underscore, then letters, digits and
// underscores); the character right after it must be one blank, which is dropped. Nothing for
// an empty text, a text without such a token, or a token not followed by a blank.
struct TestoDiviso {
    std::string keyword;
    std::string term;
};
std::optional<TestoDiviso> dividi_appunti(std::string_view text);

// The object that `term` holds for `keyword` (compared exactly, letter case counting). White
// space before and after the term is allowed. Nothing for an unknown keyword, for text after
// the term, and for text that is no term of the keyword's kind (syntax, functor, number or type
// of the fields, numbers out of range).
std::optional<OggettoAppunti> leggi_oggetto(std::string_view keyword, std::string_view term);

// Both steps: the object a whole clipboard text stands for.
std::optional<OggettoAppunti> leggi_appunti(std::string_view text);

}  // namespace pagedb
