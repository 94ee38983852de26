#pragma once
// Lower case of Windows-1252 text, as names of page files are compared.
#include <cctype>
#include <string>

namespace shell {

inline std::string lower_case(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace shell
