#pragma once
// The reader's file lookup (`tentativi`): with web mode off, the name itself, else the drive search
// without the program's own drive first and with the cache folder after the picture folders; with
// web mode on, the cache, "sfondi" and "pulsanti" folders of the program folder by the bare name,
// and otherwise a fetch of that name from the server into the cache folder, after which the main
// page window builds its page again (the file is absent until it arrived whole). A file that the
// server could not give to a page's build, and any file before a server is known, is looked up as
// with web mode off (the course's picture folders), after the cache folder.
#include <optional>
#include <string>

namespace zureduv {

std::optional<std::string> tentativi(const std::string& name);

// The web mode search of the three folders; nothing, after starting the fetch, when none holds it.
std::optional<std::string> opera_cerca(const std::string& cache, const std::string& sfondi,
                                       const std::string& pulsanti);

}  // namespace zureduv
