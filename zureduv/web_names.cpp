// Names of web mode.
#include "zureduv/web_names.h"

namespace zureduv {

std::optional<std::string> nome_in_cache(const std::string& name) {
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return std::nullopt;
    if (name.find_first_of("\\/:") != std::string::npos) return std::nullopt;
    return name;
}

std::string inv(const std::string& s) { return std::string(s.rbegin(), s.rend()); }

std::optional<Server> dividi_url(const std::string& url) {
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
    const std::string file = inv(reversed.substr(1, reversed.find('/') - 1));
    if (file.empty()) return std::nullopt;
    return Server{rest.substr(0, slash), path_rest.substr(0, path_rest.find(file)), file};
}

}  // namespace zureduv
