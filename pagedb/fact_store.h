#pragma once
// The fact store. A Database is a closed, ordered list of fact kinds (its kind number is the
// position in the declaration, 1 for the first); each kind keeps its facts in insertion order.
// There is no key and no index: a look-up walks a kind from the front and yields every fact that
// matches a pattern. Adding copies the term in; reading hands out copies or const references.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "pagedb/term.h"
#include "pagedb/types.h"

namespace pagedb {

// A look-up: a fact kind and, for each argument, the value it must equal or nothing for any
// value. An empty argument list matches every fact of the kind.
struct Pattern {
    std::string kind;
    std::vector<std::optional<Term>> args;

    // Every fact of the kind.
    static Pattern any(std::string kind) { return Pattern{std::move(kind), {}}; }
    // Exactly this fact (all arguments given).
    static Pattern exactly(const Term& fact);

    bool matches(const Term& fact) const;
};

class Database {
public:
    // `kinds` is the fact domain: one alternative per fact kind, in declaration order.
    explicit Database(std::unique_ptr<Type> kinds);

    const std::string& name() const { return kinds_->name; }
    const Type& kinds() const { return *kinds_; }
    int kind_count() const { return static_cast<int>(kinds_->functors.size()); }
    // Kind number (1-based) of a declared kind, 0 when the database does not declare it.
    int kind_number(std::string_view kind) const { return kinds_->index_of(kind) + 1; }
    const Functor& kind(int number) const { return kinds_->functors.at(static_cast<std::size_t>(number - 1)); }
    // Kind number of a declared kind; throws std::invalid_argument for an undeclared one.
    // Every operation below that takes a kind name treats an undeclared name the same way:
    // it is a programming error, not a failed look-up.
    int declared_number(std::string_view kind) const;
    // Declares one more kind after the others, from its signature ("name(type,...)"); its kind
    // number is the new last one. A name already declared changes nothing.
    void declare_kind(std::string_view signature);

    // Put a copy of the fact before (add_front) or after (add_end) all facts of its kind.
    // The fact must be a compound of a declared kind with arguments of the declared types;
    // anything else is a programming error and throws std::invalid_argument.
    void add_front(Term fact);
    void add_end(Term fact);
    // add_end for a fact already known to conform (the reader checks types while parsing).
    void add_end_checked(int number, Term fact);
    // add_front for a fact made of arguments copied from facts that were read or stored:
    // `known[i]`, when given and not null, is the type argument i already conforms to. An argument
    // declared as that very type (a type is declared once, so the same type is the same object) is
    // not walked again; every other check is add_front's.
    void add_front(Term fact, std::span<const Type* const> known);
    // The same with the kind given by its number, resolved once by the caller: the fact's name is
    // not looked up again (a page's registry adds one entry per object on every repaint). A fact
    // of another kind is a programming error as above.
    void add_front(int number, Term fact, std::span<const Type* const> known);

    // Removes the first fact matching the pattern; false when none matches.
    bool remove_first(const Pattern& pattern);
    bool remove_first(const Term& fact) { return remove_first(Pattern::exactly(fact)); }
    // Removes every fact of the kind; succeeds also when there is none.
    void remove_all(std::string_view kind) { remove_all(declared_number(kind)); }
    void remove_all(int number);
    // Empties every kind.
    void clear();

    // The facts that remove_all (or clear) took out last, kept so that the next load of the kind
    // reads over their storage instead of allocating anew (a page is read again on every
    // repaint), and so that facts added at the front again one by one (the registry of a page's
    // objects) can be made in their room. A fact still held by a walk is not kept. They are freed
    // by the next remove_all or add_end of the kind and at the end of every load (drop_spares).
    // take_spare gives them in their order, then empty terms.
    Term take_spare(int number);
    void drop_spares();
    // A spare made over where it lies by `remake(Term&)` and put at the front of kind `number` as
    // add_front(number, fact, known) puts a fact; false, adding nothing, when there is no spare or
    // remake gives false (that spare is dropped). Spares the registry makes over so are not moved
    // out and back into the store. The spares come last first: facts added at the front one by one
    // in the order they were added before stand where they stood, each made over from the fact it
    // was (the first call after remove_all turns the spares' order round for it).
    template <class Remake>
    bool add_front_remade(int number, std::span<const Type* const> known, Remake&& remake);

    // Which store this is and how often it was changed: the serial is this store's alone among all
    // stores made in the run, and `changes` grows with every call that may change a fact, a kind
    // or a spare. Equal versions read apart mean the store is as it was.
    struct Version {
        std::uint64_t serial = 0;
        std::uint64_t changes = 0;
        bool operator==(const Version&) const = default;
    };
    Version version() const { return {serial_, changes_}; }
    // The number of spares kind `number` holds.
    std::size_t spare_count(int number) const { return spares_.at(static_cast<std::size_t>(number - 1)).size(); }
    // The spares of kind `number` put back at its end, in the order they stood before remove_all
    // took them out (what take_spare would give), as facts again.
    void put_back_spares(int number);

    // The first matching fact, front first; nullopt when none matches.
    std::optional<Term> first(const Pattern& pattern) const;
    // Whether any fact matches; copies nothing.
    bool contains(const Pattern& pattern) const;
    // The same for a pattern of kind number `number` (resolved once by the caller, for look-ups
    // made for every object of a page): the pattern's kind name is not looked up again.
    bool contains(int number, const Pattern& pattern) const;
    // All matching facts, front first.
    std::vector<Term> all(const Pattern& pattern) const;
    // Number of facts of a kind.
    std::size_t count(std::string_view kind) const;
    std::size_t count(int number) const { return facts_of(static_cast<std::size_t>(number - 1)).size(); }

    // Calls fn(const Term&) for each matching fact, front first. fn may return bool: false stops
    // the walk. The walk sees the facts that stood in the kind when it began; fn may add and
    // remove facts of any kind (removing the current fact is the common teardown loop), and a
    // fact removed before the walk reaches it is skipped.
    template <class Fn>
    void for_each(const Pattern& pattern, Fn&& fn) const;
    // Same over every fact of kind number `number`.
    template <class Fn>
    void for_each(int number, Fn&& fn) const;

private:
    struct Slot {
        Term term;
        bool removed = false;
    };
    using SlotPtr = std::shared_ptr<Slot>;
    using Facts = std::deque<SlotPtr>;

    std::size_t checked_index(const Term& fact, std::span<const Type* const> known = {}) const;
    // A slot holding `fact`, made in the room of a spare whose fact was taken when there is one.
    SlotPtr new_slot(Term fact);
    // Index in facts_ of a declared kind; throws std::invalid_argument for an undeclared one.
    std::size_t declared_index(std::string_view kind) const {
        return static_cast<std::size_t>(declared_number(kind) - 1);
    }
    std::vector<SlotPtr> snapshot(std::size_t index) const;
    // The facts of the kind at `index` (out of range throws std::out_of_range). A kind's list is
    // made at its first fact: even an empty deque holds memory, and a store declares many kinds
    // that a page never uses. Read-only, a kind not made yet is an empty list.
    Facts& facts_of(std::size_t index);
    const Facts& facts_of(std::size_t index) const;
    // The fact of the spare add_front_remade makes over next: of those left, the one taken out
    // last, the spares turned round first if they are not yet; null when there is none.
    Term* next_spare(int number);
    // The spares of kind `index` back in their own order (take_spare's), when next_spare turned
    // them round.
    void unturn_spares(std::size_t index);
    // The spare of next_spare put at the front of its kind once its fact is checked; a fact that
    // does not conform is dropped and throws as add_front does. `remade` false drops it quietly.
    void place_next_spare(int number, std::span<const Type* const> known, bool remade);
    // Throws std::invalid_argument unless `fact` is a fact of kind `number` (see add_front).
    void check_kind(int number, const Term& fact, std::span<const Type* const> known) const;

    std::unique_ptr<Type> kinds_;
    std::uint64_t serial_;
    std::uint64_t changes_ = 0;
    std::vector<std::optional<Facts>> facts_;
    // Per kind, last first: slots taken out by remove_all with their facts, held by nobody else.
    std::vector<std::vector<SlotPtr>> spares_;
    // Per kind, whether next_spare turned its spares round, so that the back one is the kind's last.
    std::vector<char> spares_turned_;
    // Slots whose fact take_spare handed out, made over by the next add of any kind.
    std::vector<SlotPtr> emptied_;
};

template <class Remake>
bool Database::add_front_remade(int number, std::span<const Type* const> known, Remake&& remake) {
    Term* spare = next_spare(number);
    if (!spare) return false;
    ++changes_;
    const bool remade = static_cast<bool>(remake(*spare));
    place_next_spare(number, known, remade);
    return remade;
}

template <class Fn>
void Database::for_each(int number, Fn&& fn) const {
    for (const SlotPtr& slot : snapshot(static_cast<std::size_t>(number - 1))) {
        if (slot->removed) continue;
        if constexpr (std::is_same_v<std::invoke_result_t<Fn&, const Term&>, bool>) {
            if (!fn(static_cast<const Term&>(slot->term))) return;
        } else {
            fn(static_cast<const Term&>(slot->term));
        }
    }
}

template <class Fn>
void Database::for_each(const Pattern& pattern, Fn&& fn) const {
    for_each(declared_number(pattern.kind), [&](const Term& fact) {
        if (!pattern.matches(fact)) return true;
        if constexpr (std::is_same_v<std::invoke_result_t<Fn&, const Term&>, bool>) {
            return static_cast<bool>(fn(fact));
        } else {
            fn(fact);
            return true;
        }
    });
}

}  // namespace pagedb
