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

}  // namespace

std::optional<std::string> opera_cerca(const std::string& cache, const std::string& sfondi,
                                       const std::string& pulsanti) {
    for (const std::string* candidate : {&cache, &sfondi, &pulsanti})
        if (exists(*candidate)) return *candidate;
    if (const auto server = server_corrente()) scarica_mancante(*server, shell::bare_name(cache));
    return std::nullopt;
}

std::optional<std::string> tentativi(const std::string& name) {
    if (!web_mode()) return shell::cerca_su_disco(name, {.own_drive_first = false, .cache_folder = true});
    if (name.empty()) return name;
    if (exists(name)) return name;
    const std::string program = platform::program_folder();
    const std::string bare = shell::bare_name(name);
    return opera_cerca(cartella_cache() + bare, program + "sfondi\\" + bare, program + "pulsanti\\" + bare);
}

}  // namespace zureduv
