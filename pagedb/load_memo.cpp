#include "pagedb/load_memo.h"

#include <string>
#include <utility>

namespace pagedb::load_memo {

namespace {

// One store's last load: a run reads its pages again into one store, and a load of any other
// store (or of a text too long to keep) leaves no memo.
struct Memo {
    Database::Version after;  // the store's version when the load ended, or when it was emptied
    bool emptied = false;     // `after` is the version after the emptying that followed the load
    std::string text;
    std::vector<std::pair<int, std::size_t>> added;  // kind number, facts added
    std::vector<UnreadLine> unread;
};

std::optional<Memo>& memo() {
    static std::optional<Memo> kept;
    return kept;
}

}  // namespace

bool untouched_since_load(const Database& db) {
    const auto& m = memo();
    return m && !m->emptied && m->after == db.version();
}

void note_emptied(const Database& db) {
    auto& m = memo();
    if (!m) return;
    m->after = db.version();
    m->emptied = true;
}

std::vector<std::size_t> counts_of(const Database& db) {
    std::vector<std::size_t> counts(static_cast<std::size_t>(db.kind_count()));
    for (int number = 1; number <= db.kind_count(); ++number) counts[static_cast<std::size_t>(number - 1)] = db.count(number);
    return counts;
}

void note_load(const Database& db, std::string_view text, const std::vector<std::size_t>& before,
               const std::vector<UnreadLine>& unread) {
    auto& m = memo();
    m.reset();
    if (text.size() > kMostKeptBytes || before.size() != static_cast<std::size_t>(db.kind_count())) return;
    Memo made{db.version(), false, std::string(text), {}, unread};
    for (int number = 1; number <= db.kind_count(); ++number) {
        const std::size_t was = before[static_cast<std::size_t>(number - 1)], now = db.count(number);
        if (now == was) continue;
        if (was != 0) return;
        made.added.emplace_back(number, now);
    }
    m = std::move(made);
}

std::optional<std::vector<UnreadLine>> put_back(Database& db, std::string_view text) {
    auto& m = memo();
    if (!m || !m->emptied || !(m->after == db.version()) || m->text != text) return std::nullopt;
    // Only the emptying ran since the load: a kind holds no fact, and its spares are every fact
    // the load added (a fact a walk still held is not among them), or the facts are read anew.
    for (const auto& [number, count] : m->added)
        if (db.count(number) != 0 || db.spare_count(number) != count) return std::nullopt;
    for (const auto& [number, count] : m->added) db.put_back_spares(number);
    // The spares of other kinds go, as at the end of every load.
    db.drop_spares();
    m->after = db.version();
    m->emptied = false;
    return m->unread;
}

}  // namespace pagedb::load_memo
