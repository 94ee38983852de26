#include "zureduv/file_lookup.h"

#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/file_location.h"
#include "zureduv/reader_state.h"
#include "zureduv/web_cache.h"

namespace zureduv {

namespace {

bool exists(const std::string& name) {
    return shell::trap([&] { return platform::file_exists(name); });
}

// The lookup with web mode off: the drive search without the program's own drive first and with
// the cache folder last.
std::optional<std::string> strada_locale(const std::string& name) {
    return shell::cerca_su_disco(name, {.own_drive_first = false, .cache_folder = true});
}

}  // namespace

std::optional<std::string> opera_cerca(const std::string& cache, const std::string& sfondi,
                                       const std::string& pulsanti) {
    for (const std::string* candidate : {&cache, &sfondi, &pulsanti})
        if (exists(*candidate)) return *candidate;
    if (const auto server = server_corrente()) scarica_mancante(*server, shell::bare_name(cache));
    return std::nullopt;
}

std::optional<std::string> tentativi(const std::string& name) {
    if (!web_mode()) return strada_locale(name);
    if (name.empty()) return name;
    if (exists(name)) return name;
    const std::string program = platform::program_folder();
    const std::string bare = shell::bare_name(name);
    // A file that no server can give (none is known yet, or the server of the moment lacks it) is
    // where the course's own lookup finds it: the picture folders of the program folder.
    if (!server_corrente() || manca_sul_server(bare)) {
        if (exists(cartella_cache() + bare)) return cartella_cache() + bare;
        return strada_locale(name);
    }
    return opera_cerca(cartella_cache() + bare, program + "sfondi\\" + bare, program + "pulsanti\\" + bare);
}

}  // namespace zureduv
