// Feeds arbitrary bytes to the term reader. The first byte picks the mode: even bytes load the
// rest as a page file into the page database, and scan it as the page's size is read, which must
// hand over as many facts as the load adds or raise the load's error; odd bytes read the rest as
// one term of a type picked by the second byte. Every input must end in facts or a RunError,
// nothing else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "pagedb/databases.h"
#include "pagedb/run_error.h"
#include "pagedb/term_text.h"

namespace {

const char* const kTypes[] = {
    "integer", "unsigned", "byte", "real", "string", "char", "binary", "window",
    "[string]", "[[integer]]", "rct", "pulsante", "testo_sem", "[controllo]", "sprite", "[elenco]",
};

// The facts the text loads into `db` (emptied first), or minus the code of the load's error.
int load_outcome(pagedb::Database& db, std::string_view text) {
    db.clear();
    try {
        pagedb::load_text(db, text);
    } catch (const pagedb::RunError& e) {
        return -e.code();
    }
    int facts = 0;
    for (int number = 1; number <= db.kind_count(); ++number) db.for_each(number, [&](const pagedb::Term&) { ++facts; });
    return facts;
}

// The facts a scan of the text hands over, or minus the code of its error.
int scan_outcome(const pagedb::Database& db, std::string_view text) {
    int facts = 0;
    try {
        pagedb::scan_facts(db, text, [&](int, const pagedb::Term&) { ++facts; });
    } catch (const pagedb::RunError& e) {
        return -e.code();
    }
    return facts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
    pagedb::Database& db = pagedb::database_pagina();
    try {
        if (data[0] % 2 == 0) {
            if (scan_outcome(db, text) != load_outcome(db, text)) __builtin_trap();
        } else {
            const auto& type = pagedb::type_named(kTypes[data[1] % std::size(kTypes)]);
            if (auto term = pagedb::string_to_term(text, type)) {
                // What is written must read back and write again to the same text (reals keep
                // six digits, so the first read may hold more than the text can).
                std::string written = pagedb::term_to_string(*term);
                auto again = pagedb::string_to_term(written, type);
                if (!again || pagedb::term_to_string(*again) != written) __builtin_trap();
            }
        }
    } catch (const pagedb::RunError&) {
    }
    return 0;
}
