// The stored functor names: one copy of each name for the whole run.
#include <mutex>
#include <string>
#include <unordered_set>

#include "pagedb/term.h"

namespace pagedb {

namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace

const std::string* stored_functor(std::string_view name) {
    // A node set: an element never moves, so the pointers handed out stay valid.
    // Room from the start for the names that the programs' fact kinds and domains declare (some
    // hundreds), so that declaring them never rehashes the set.
    static std::unordered_set<std::string, NameHash, std::equal_to<>> names = [] {
        std::unordered_set<std::string, NameHash, std::equal_to<>> room;
        room.reserve(1024);
        return room;
    }();
    static std::mutex guard;
    std::lock_guard lock(guard);
    auto it = names.find(name);
    if (it == names.end()) it = names.emplace(name).first;
    return &*it;
}

}  // namespace pagedb
