#pragma once
// Names of numbered pages: "pagina9" is followed by "pagina10".
#include <optional>
#include <string>

namespace shell {

// `stem` with the number that ends it changed by `step`, written in decimal without leading
// zeros ("p007" and 1 give "p8"). Nothing when `stem` does not end in a digit.
std::optional<std::string> renumbered(const std::string& stem, int step);

}  // namespace shell
