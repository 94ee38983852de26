// Feeds arbitrary bytes to the term reader. The first byte picks the mode: even bytes load the
// rest as a page file into the page database, as a page is (every line that reads) and whole (the
// first line that does not read raises its error), and scan it as the page's size is read: the
// scan must hand over as many facts as the page's load adds, and a whole load that raises nothing
// must add as many and one more for each line the page's load gave back (a line with text after
// its fact, which the whole load reads up to the fact's end); odd bytes read the rest as one term of a type picked by the second byte.
// Every input must end in facts or a RunError, nothing else.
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

// The facts `db` holds.
int facts_in(const pagedb::Database& db) {
    int facts = 0;
    for (int number = 1; number <= db.kind_count(); ++number) db.for_each(number, [&](const pagedb::Term&) { ++facts; });
    return facts;
}

// The facts of the lines of the text that read, loaded into `db` (emptied first), and the number
// of lines given back.
struct Readable {
    int facts;
    int given_back;
};
Readable readable_outcome(pagedb::Database& db, std::string_view text) {
    db.clear();
    const auto unread = pagedb::load_readable_text(db, text);
    return {facts_in(db), static_cast<int>(unread.size())};
}

// The facts the text loads into `db` (emptied first), or minus the code of the load's error.
int load_outcome(pagedb::Database& db, std::string_view text) {
    db.clear();
    try {
        pagedb::load_text(db, text);
    } catch (const pagedb::RunError& e) {
        return -e.code();
    }
    return facts_in(db);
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
            const Readable readable = readable_outcome(db, text);
            if (scan_outcome(db, text) != readable.facts) __builtin_trap();
            const int whole = load_outcome(db, text);
            if (whole >= 0 && whole != readable.facts + readable.given_back) __builtin_trap();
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
