// Feeds arbitrary bytes to the reader of mark files as a mark file's text. Every input must end
// in marks and skipped lines, and every mark must be a `video_2` fact of the store's kinds with
// the video in front.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "media/mark_lines.h"
#include "pagedb/databases.h"
#include "pagedb/fact_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    pagedb::Database& store = pagedb::database_video();
    const auto marks = media::mark_facts(store.kinds(), text, "film.avi", [](int, const std::string&) {});
    for (const pagedb::Term& mark : marks) {
        if (mark.args().empty() || mark.args()[0].as_string() != "film.avi") __builtin_trap();
        store.add_end(mark);  // raises std::invalid_argument, uncaught, for a mark of a wrong shape
    }
    store.clear();
    return 0;
}
