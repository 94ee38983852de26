#pragma once
// Number fields of the set-up dialogs: whole numbers with blanks allowed around them, and reals
// (colours, delays) taken as the nearest whole number, halves away from zero.
#include <optional>
#include <string>

#include "editing/records.h"
#include "pagedb/whole_number.h"

namespace dialogs {

inline std::string senza_spazi(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A decimal whole number, blanks before and after it and a leading minus sign allowed.
inline std::optional<int> intero(const std::string& text) { return pagedb::whole_number(senza_spazi(text)); }

// A real number in plain decimal notation, rounded to the nearest whole number.
inline std::optional<int> reale_arrotondato(const std::string& text) {
    const std::string t = senza_spazi(text);
    if (t.find_first_not_of("+-.0123456789") != std::string::npos) return std::nullopt;
    return editing::number_text(t);
}

}  // namespace dialogs
