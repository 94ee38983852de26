// Whole databases as text: save and load, and the string forms of single terms.
#include "pagedb/error_codes.h"
#include "pagedb/file_bytes.h"
#include "pagedb/load_memo.h"
#include "pagedb/run_error.h"
#include "pagedb/term_reader.h"
#include "pagedb/term_text.h"
#include "pagedb/text_lines.h"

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

// Runs `read` over one line; a reader error is raised again with the line number in its message.
template <class Read>
auto read_numbered_line(const Database& db, std::size_t line_number, Read&& read) {
    try {
        return read();
    } catch (const RunError& e) {
        throw RunError(e.code(), db.name() + " line " + std::to_string(line_number) + ": " + e.what());
    }
}

// Reads one fact from the line and adds it at the end of its kind; the rest of the line is
// ignored.
void load_line(Database& db, std::string_view line, std::size_t line_number) {
    read_numbered_line(db, line_number, [&] {
        TermReader reader(line);
        Term fact = db.take_spare(reader.functor_ahead(db.kinds()) + 1);
        int index = reader.read_compound_into(db.kinds(), fact);
        db.add_end_checked(index + 1, std::move(fact));
    });
}

// Spare facts not read over by the end of a load are freed, also when a line fails.
struct DropSpares {
    Database& db;
    ~DropSpares() { db.drop_spares(); }
};

bool is_blank(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }

// Whether only blanks and commas follow where the reader stands. A comma after a fact separates
// it from a next term and holds nothing: a composed completion page ends its buttons line with one,
// the completion answer following on the next line, and pages so made keep their buttons.
bool only_separators_left(TermReader& reader) {
    reader.skip_separators();
    return reader.at_end();
}

// Reads the line as one fact and adds it at the end of its kind, when nothing but separators follows
// the fact on its line; false, adding nothing, when something does: a page's save writes its facts
// from the store, so a fact read from the front of a longer line would come back without the rest.
bool load_whole_line(Database& db, std::string_view line) {
    TermReader reader(line);
    Term fact = db.take_spare(reader.functor_ahead(db.kinds()) + 1);
    const int index = reader.read_compound_into(db.kinds(), fact);
    if (!only_separators_left(reader)) return false;
    db.add_end_checked(index + 1, std::move(fact));
    return true;
}

}  // namespace

void load_text(Database& db, std::string_view text) {
    const DropSpares drop{db};
    for_each_line(text, [&](std::string_view line, std::size_t number) { load_line(db, line, number); });
}

std::vector<UnreadLine> load_readable_text(Database& db, std::string_view text) {
    if (auto kept = load_memo::put_back(db, text)) return std::move(*kept);
    const std::vector<std::size_t> before = load_memo::counts_of(db);
    std::vector<UnreadLine> unread;
    {
        const DropSpares drop{db};
        for_each_line(text, [&](std::string_view line, std::size_t number) {
            bool read = false;
            try {
                read = load_whole_line(db, line);
            } catch (const RunError&) {
            }
            if (!read && !is_blank(line)) unread.push_back({number, std::string(line)});
        });
    }
    load_memo::note_load(db, text, before, unread);
    return unread;
}

void scan_facts(const Database& db, std::string_view text, const std::function<void(int number, const Term& fact)>& fn) {
    Term fact;  // every line is read over it
    for_each_line(text, [&](std::string_view line, std::size_t) {
        int index = 0;
        try {
            TermReader reader(line);
            reader.keep_list_ends();
            index = reader.read_compound_into(db.kinds(), fact);
            if (!only_separators_left(reader)) return;
        } catch (const RunError&) {
            return;
        }
        fn(index + 1, fact);
    });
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
