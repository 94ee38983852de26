// Feeds arbitrary bytes to the readers of list files ("*.lst": gradients, shapes, text movements).
// The first byte picks the list's store, the rest is the file's text. Every input must end in
// facts or a RunError, and what the store then writes must read back and write again to the
// same text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "pagedb/databases.h"
#include "pagedb/run_error.h"
#include "pagedb/term_text.h"

namespace {

pagedb::Database& (*const kLists[])() = {pagedb::database_gradienti, pagedb::database_forme,
                                         pagedb::database_movimenti_testo};

std::unique_ptr<pagedb::Database> empty_like(const pagedb::Database& db) {
    return std::make_unique<pagedb::Database>(std::make_unique<pagedb::Type>(db.kinds()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto list = empty_like(kLists[data[0] % std::size(kLists)]());
    try {
        pagedb::load_text(*list, text);
    } catch (const pagedb::RunError&) {
        // the facts of the lines before the bad one stay
    }
    const std::string written = pagedb::database_to_text(*list);
    const auto again = empty_like(*list);
    pagedb::load_text(*again, written);  // raises, uncaught, when the written text does not read
    if (pagedb::database_to_text(*again) != written) __builtin_trap();
    return 0;
}
