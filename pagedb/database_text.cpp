// Whole databases as text: save and load, and the string forms of single terms.
#include <algorithm>
#include <cstring>

#include "pagedb/error_codes.h"
#include "pagedb/file_bytes.h"
#include "pagedb/run_error.h"
#include "pagedb/term_reader.h"
#include "pagedb/term_text.h"

namespace pagedb {

std::optional<Term> string_to_term(std::string_view text, const Type& type) {
    TermReader reader(text);
    Term term = reader.read(type);
    reader.skip_spaces();
    if (!reader.at_end()) return std::nullopt;
    return term;
}

std::string database_to_text(const Database& db) {
    std::string out;
    for (int number = 1; number <= db.kind_count(); ++number) {
        db.for_each(number, [&](const Term& fact) {
            write_term(out, fact);
            out += "\r\n";
        });
    }
    return out;
}

void save(const Database& db, const std::string& path) {
    write_file_bytes(path, database_to_text(db));
}

namespace {

// The end of the line from p (its line feed, or the text end) and its first carriage return
// (nullptr when it has none). The text is looked at a piece at a time, for the line feed and
// then for a carriage return, so that the second look finds the piece in the nearest cache
// even when the line is larger than every cache.
const char* find_line_end(const char* p, const char* end, const char*& first_cr) {
    constexpr std::size_t kPiece = 16 * 1024;
    first_cr = nullptr;
    for (;;) {
        const std::size_t size = std::min(kPiece, static_cast<std::size_t>(end - p));
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', size));
        const char* piece_end = lf ? lf : p + size;
        if (!first_cr)
            first_cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(piece_end - p)));
        if (lf || piece_end == end) return piece_end;
        p = piece_end;
    }
}

// Reads one fact from the line and adds it at the end of its kind; the rest of the line is
// ignored. A reader error is raised again with the line number in its message.
void load_line(Database& db, std::string_view line, std::size_t line_number) {
    try {
        TermReader reader(line);
        Term fact = db.take_spare(reader.functor_ahead(db.kinds()) + 1);
        int index = reader.read_compound_into(db.kinds(), fact);
        db.add_end_checked(index + 1, std::move(fact));
    } catch (const RunError& e) {
        throw RunError(e.code(), db.name() + " line " + std::to_string(line_number) + ": " + e.what());
    }
}

// Calls `line_fn(line, number)` for each line of the text: a line ends at a line feed, and every
// carriage return is dropped wherever it stands.
template <class LineFn>
void for_each_line(std::string_view text, LineFn&& line_fn) {
    std::string without_cr;
    std::size_t line_number = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end) {
        const char* first_cr = nullptr;
        const char* line_end = find_line_end(p, end, first_cr);
        std::string_view line(p, static_cast<std::size_t>(line_end - p));
        p = line_end == end ? end : line_end + 1;
        ++line_number;
        // A carriage return right before the line end is dropped; any other drops them all.
        if (first_cr && first_cr + 1 == line_end) {
            line.remove_suffix(1);
        } else if (first_cr) {
            without_cr.clear();
            for (char c : line)
                if (c != '\r') without_cr += c;
            line = without_cr;
        }
        line_fn(line, line_number);
    }
}

}  // namespace

void load_text(Database& db, std::string_view text) {
    // Spare facts not read over by the end of the load are freed, also when a line fails.
    struct DropSpares {
        Database& db;
        ~DropSpares() { db.drop_spares(); }
    } drop{db};
    for_each_line(text, [&](std::string_view line, std::size_t number) { load_line(db, line, number); });
}

bool reads_as_facts(const Database& db, std::string_view text) {
    try {
        for_each_line(text, [&](std::string_view line, std::size_t) {
            TermReader reader(line);
            int index = 0;
            reader.read_compound(db.kinds(), index);
        });
        return true;
    } catch (const RunError&) {
        return false;
    }
}

void load(Database& db, const std::string& path) {
    load_text(db, read_file_bytes(path, kMaxFactFileBytes));
}

}  // namespace pagedb
