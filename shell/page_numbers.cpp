#include "shell/page_numbers.h"

#include <cctype>

namespace shell {

namespace {

constexpr std::size_t kMaxDigits = 18;  // a run of digits longer than this is no number

}  // namespace

std::optional<std::string> renumbered(const std::string& stem, int step) {
    std::size_t start = stem.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(stem[start - 1]))) --start;
    const std::size_t digits = stem.size() - start;
    if (digits == 0 || digits > kMaxDigits) return std::nullopt;
    const long long number = std::stoll(stem.substr(start)) + step;
    return stem.substr(0, start) + std::to_string(number);
}

}  // namespace shell
