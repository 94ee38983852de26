#pragma once
// What the last readable load of a store read, kept so that the same text read again over the
// facts that load added, taken out since and otherwise untouched, puts those facts back instead
// of reading every line anew (a page is read from its file again on every repaint, and its file
// mostly holds what it held the last time). The facts put back are the very terms that text was
// read into: the store's version tells that nothing changed them since.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "pagedb/fact_store.h"
#include "pagedb/term_text.h"

namespace pagedb::load_memo {

// Texts longer than this are not kept: the copy would cost more memory than reading them costs
// time.
inline constexpr std::size_t kMostKeptBytes = std::size_t{1} << 20;

// Whether nothing changed `db` since its last readable load ended.
bool untouched_since_load(const Database& db);
// Notes that the kinds of `db` were emptied with remove_all, and nothing else was done to it,
// since its last readable load ended (untouched_since_load held before the emptying).
void note_emptied(const Database& db);

// The counts of facts of every kind of `db`, as a load starts.
std::vector<std::size_t> counts_of(const Database& db);
// Notes the load of `text` into `db` that ended now, which found the counts `before` and left
// `unread`. Kept only when every kind it added facts to was empty before it.
void note_load(const Database& db, std::string_view text, const std::vector<std::size_t>& before,
               const std::vector<UnreadLine>& unread);
// When `text` is the text of the last load noted for `db`, whose kinds were emptied right after
// it (note_emptied) with every fact it added going to the spares: those facts put back at the end
// of their kinds in their order, the other spares dropped (as a load ends), and the lines that
// load left unread; the memo then stands for this load. Nothing, changing nothing, otherwise.
std::optional<std::vector<UnreadLine>> put_back(Database& db, std::string_view text);

}  // namespace pagedb::load_memo
