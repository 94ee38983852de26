// Names of web mode.
#include "zureduv/web_names.h"

#include <cctype>
#include <string_view>

namespace zureduv {

std::optional<std::string> nome_in_cache(const std::string& name) {
    // The test for ".." looks anywhere in the name, so "a..b.pag" is refused as well; a lone "."
    // would name the folder itself.
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return std::nullopt;
    if (name.find_first_of("\\/:") != std::string::npos) return std::nullopt;
    return name;
}

std::string inv(const std::string& s) { return std::string(s.rbegin(), s.rend()); }

std::optional<Server> dividi_url(const std::string& url) {
    // The scheme before "//" is not looked at here; url_digitato checks it for typed addresses.
    const std::size_t slashes = url.find("//");
    if (slashes == std::string::npos) return std::nullopt;
    const std::string rest = url.substr(slashes + 2);
    const std::size_t slash = rest.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const std::string path_rest = rest.substr(slash);
    // A path that climbs out of its folder, or a Windows separator in it, names no page of the course.
    if (path_rest.find("..") != std::string::npos || path_rest.find('\\') != std::string::npos) return std::nullopt;
    const std::string reversed = inv(path_rest);
    if (reversed.empty() || reversed[0] != '>') return std::nullopt;
    // For "/corso/lezione_1.pag>" the reversed text has ">" at 0 and its first "/" at 14, so 13
    // characters are taken and turned back into "lezione_1.pag". The "/" is always found, since
    // path_rest begins with one; a URL ending in "/>" gives an empty name, refused next.
    const std::string file = inv(reversed.substr(1, reversed.find('/') - 1));
    if (file.empty()) return std::nullopt;
    return Server{rest.substr(0, slash), path_rest.substr(0, path_rest.find(file)), file};
}

namespace {

constexpr std::string_view kHttp = "http://";

// Without the cast, a signed char would make accented letters negative and count them as blanks.
bool blank_or_control(char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7F'; }

bool same_letters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A host with, when given, a port of 1 to 5 digits (an IPv6 address stands in brackets).
bool valid_host(std::string_view host) {
    const std::size_t colon = host.rfind(':');
    if (host.empty() || colon == 0) return false;
    // A closing bracket at the end means the last colon belongs to the IPv6 address, as in
    // "[::1]"; in "[::1]:8000" it starts the port.
    if (colon == std::string_view::npos || host.back() == ']') return true;
    const std::string_view port = host.substr(colon + 1);
    if (port.empty() || port.size() > 5) return false;
    for (const char c : port)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

std::optional<std::string> url_digitato(const std::string& typed) {
    std::string_view text = typed;
    while (!text.empty() && blank_or_control(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank_or_control(text.back())) text.remove_suffix(1);
    for (const char c : text)
        if (blank_or_control(c)) return std::nullopt;
    // Searching for "://" rather than ":" keeps the port colon of "server:8000/corso/pagina.pag"
    // from passing for a scheme.
    const std::size_t scheme = text.find("://");
    if (scheme != std::string_view::npos && !same_letters(text.substr(0, scheme + 3), kHttp)) return std::nullopt;
    const std::string url = (scheme == std::string_view::npos ? std::string(kHttp) : std::string()) + std::string(text) + ">";
    const auto server = dividi_url(url);
    if (!server || !valid_host(server->host)) return std::nullopt;
    return url;
}

}  // namespace zureduv
