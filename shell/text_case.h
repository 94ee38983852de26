#pragma once
// Lower case of Windows-1252 text, as names of page files are compared.
#include <cctype>
#include <string>

namespace shell {

inline std::string lower_case(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Windows names: the same file whatever the letter case.
inline bool same_name(const std::string& a, const std::string& b) { return lower_case(a) == lower_case(b); }

}  // namespace shell
