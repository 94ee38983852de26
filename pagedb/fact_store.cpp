/*
 * Keeps facts in memory, one ordered container per declared kind, created when the kind first
 * receives a fact. Kind numbers start at 1, and the containers, spares and turn flags are parallel
 * arrays indexed by number minus one. Facts live in shared slots, so a snapshot can outlive a
 * removal and tell from the slot's flag that its fact is gone. Emptying a kind keeps the slots
 * nobody else holds as spares, which a rebuild can then reuse from the front (next_spare, then
 * place_next_spare) or from the end (take_spare, then add_end_checked, or put_back_spares).
 */
#include "pagedb/fact_store.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace pagedb {

// Sets every argument, so only facts with equal arguments match. A fact without arguments gives an
// empty list, which matches the whole kind.
Pattern Pattern::exactly(const Term& fact) {
    Pattern p{fact.functor(), {}};
    p.args.reserve(fact.args().size());
    for (const auto& a : fact.args()) p.args.emplace_back(a);
    return p;
}

// Compares arguments only; callers pick the kind first. An unset argument accepts any value: with
// {unset, 5}, the arguments (1, 5) match and (1, 6) do not.
bool Pattern::matches(const Term& fact) const {
    if (args.empty()) return true;
    const auto& fact_args = fact.args();
    if (fact_args.size() != args.size()) return false;
    for (std::size_t i = 0; i < args.size(); ++i)
        if (args[i] && !(*args[i] == fact_args[i])) return false;
    return true;
}

namespace {

// Counts up atomically from 1, so stores built on different threads still get different serials.
std::uint64_t next_serial() {
    static std::atomic<std::uint64_t> made{0};
    return ++made;
}

}  // namespace

// Creates the container on first use. Number 0 would wrap to a huge index here, which at() rejects
// with std::out_of_range.
Database::Facts& Database::facts_of(std::size_t index) {
    std::optional<Facts>& kind = facts_.at(index);
    return kind ? *kind : kind.emplace();
}

const Database::Facts& Database::facts_of(std::size_t index) const {
    // Never destroyed: a store may still be read while the program's statics are torn down.
    static const Facts& none = *new Facts;
    const std::optional<Facts>& kind = facts_.at(index);
    return kind ? *kind : none;
}

Database::Database(std::unique_ptr<Type> kinds)
    : kinds_(std::move(kinds)),
      serial_(next_serial()),
      facts_(kinds_->functors.size()),
      spares_(kinds_->functors.size()),
      spares_turned_(kinds_->functors.size()) {}

int Database::declared_number(std::string_view kind) const {
    int number = kind_number(kind);
    if (number == 0)
        throw std::invalid_argument(std::string(kind) + " is not a fact kind of " + name());
    return number;
}

// Goes by name alone: a second signature with the same name is ignored even if its arguments
// differ.
void Database::declare_kind(std::string_view signature) {
    Functor kind = parse_signature(signature);
    if (kind_number(kind.name) != 0) return;
    ++changes_;
    kinds_->add(std::move(kind));
    // The three arrays must grow together with the kinds, since one index addresses them all.
    facts_.emplace_back();
    spares_.emplace_back();
    spares_turned_.push_back(false);
}

namespace {

// Whether the arguments of a fact conform to the declared kind, not walking those of a type
// they are known to conform to already.
bool arguments_conform(const Term& fact, const Functor& kind, std::span<const Type* const> known) {
    const auto& args = fact.args();
    if (args.size() != kind.args.size()) return false;
    // Known to conform to the declaration itself: nothing is left to walk.
    if (known.data() == kind.args.data() && known.size() == kind.args.size()) return true;
    // Types are compared by address: an argument is walked only if its known type is not the very
    // Type object the declaration points to.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool already = i < known.size() && known[i] == kind.args[i];
        if (!already && !conforms(args[i], *kind.args[i])) return false;
    }
    return true;
}

}  // namespace

// One look-up of the kind serves both the check and the index.
std::size_t Database::checked_index(const Term& fact, std::span<const Type* const> known) const {
    if (!fact.is(Term::Kind::Compound)) throw std::invalid_argument("a fact must be a compound term");
    const int index = kinds_->index_of_stored(fact.functor());
    if (index < 0 || !arguments_conform(fact, kinds_->functors[static_cast<std::size_t>(index)], known))
        throw std::invalid_argument("fact " + fact.functor() + " does not match its declaration in " + name());
    return static_cast<std::size_t>(index);
}

// Reuses a slot emptied by take_spare before allocating a new one; the removed flag must be reset
// because remove_all had set it.
Database::SlotPtr Database::new_slot(Term fact) {
    if (emptied_.empty()) return std::make_shared<Slot>(Slot{std::move(fact)});
    SlotPtr slot = std::move(emptied_.back());
    emptied_.pop_back();
    slot->term = std::move(fact);
    slot->removed = false;
    return slot;
}

void Database::add_front(Term fact) { add_front(std::move(fact), {}); }

void Database::add_front(Term fact, std::span<const Type* const> known) {
    // Checked before anything changes, so a fact that is refused leaves the store as it was.
    std::size_t i = checked_index(fact, known);
    ++changes_;
    facts_of(i).push_front(new_slot(std::move(fact)));
}

void Database::check_kind(int number, const Term& fact, std::span<const Type* const> known) const {
    const Functor& declared = kind(number);
    // Every compound of a name points to its one stored copy; the text is compared only for a
    // name stored elsewhere.
    const bool same_kind = fact.is(Term::Kind::Compound) &&
                           (&fact.functor() == declared.stored_name || fact.functor() == declared.name);
    if (!same_kind || !arguments_conform(fact, declared, known))
        throw std::invalid_argument("fact does not match kind " + declared.name + " in " + name());
}

void Database::add_front(int number, Term fact, std::span<const Type* const> known) {
    check_kind(number, fact, known);
    ++changes_;
    facts_of(static_cast<std::size_t>(number - 1)).push_front(new_slot(std::move(fact)));
}

// Lends the next spare for a rebuild by add-to-front, which must start from the last fact to end
// in the old order: a, b, c is offered as c, b, a. The spares lie first fact at the back, so they
// are reversed once. The spare stays in the list until place_next_spare; null means none is left.
Term* Database::next_spare(int number) {
    const auto index = static_cast<std::size_t>(number - 1);
    auto& spares = spares_.at(index);
    if (spares.empty()) return nullptr;
    if (!spares_turned_[index]) {
        std::reverse(spares.begin(), spares.end());
        spares_turned_[index] = true;
    }
    return &spares.back()->term;
}

void Database::unturn_spares(std::size_t index) {
    if (!spares_turned_[index]) return;
    std::reverse(spares_[index].begin(), spares_[index].end());
    spares_turned_[index] = false;
}

// Takes off the spare that next_spare has just lent, so the list must not be empty. With remade
// false the slot is simply dropped; otherwise its term is checked again, as it may have been
// rewritten in place.
void Database::place_next_spare(int number, std::span<const Type* const> known, bool remade) {
    auto& spares = spares_.at(static_cast<std::size_t>(number - 1));
    SlotPtr slot = std::move(spares.back());
    spares.pop_back();
    if (!remade) return;
    check_kind(number, slot->term, known);
    slot->removed = false;
    facts_of(static_cast<std::size_t>(number - 1)).push_front(std::move(slot));
}

void Database::add_end(Term fact) {
    std::size_t i = checked_index(fact);
    ++changes_;
    // An ordinary append gives up the kind's spares; add_end_checked leaves them, so that a
    // rebuild can go on taking them.
    spares_[i].clear();
    facts_of(i).push_back(new_slot(std::move(fact)));
}

// Does no check of its own: the caller must already know that the fact conforms to this kind.
void Database::add_end_checked(int number, Term fact) {
    ++changes_;
    facts_of(static_cast<std::size_t>(number - 1)).push_back(new_slot(std::move(fact)));
}

bool Database::remove_first(const Pattern& pattern) {
    // Looks at the optional directly, so that removing from a kind that never held a fact does not
    // create its container.
    std::optional<Facts>& made = facts_[declared_index(pattern.kind)];
    if (!made) return false;
    Facts& kind = *made;
    auto it = std::find_if(kind.begin(), kind.end(), [&](const SlotPtr& s) { return pattern.matches(s->term); });
    if (it == kind.end()) return false;
    ++changes_;
    (*it)->removed = true;
    kind.erase(it);
    return true;
}

void Database::remove_all(int number) {
    std::optional<Facts>& made = facts_.at(static_cast<std::size_t>(number - 1));
    auto& spares = spares_[static_cast<std::size_t>(number - 1)];
    ++changes_;
    // Spares of an earlier emptying are dropped, so the list only ever holds facts from the latest
    // one.
    spares.clear();
    spares_turned_[static_cast<std::size_t>(number - 1)] = false;
    if (!made) return;
    Facts& kind = *made;
    for (auto it = kind.rbegin(); it != kind.rend(); ++it) {
        (*it)->removed = true;
        // A slot also held by a snapshot is not reused, or its reader would see the term change.
        // Walking backwards leaves the first fact at the back of the spares, where pop_back finds
        // it first.
        if (it->use_count() == 1) spares.push_back(std::move(*it));
    }
    kind.clear();
}

// Hands out the old terms in their former order, first fact first; a default Term means that none
// is left. The emptied slot is kept for new_slot.
Term Database::take_spare(int number) {
    unturn_spares(static_cast<std::size_t>(number - 1));
    auto& spares = spares_.at(static_cast<std::size_t>(number - 1));
    if (spares.empty()) return Term();
    ++changes_;
    SlotPtr slot = std::move(spares.back());
    spares.pop_back();
    Term spare = std::move(slot->term);
    emptied_.push_back(std::move(slot));
    return spare;
}

// Returns the spares not yet taken, in their old order, behind whatever the kind holds by now.
// After a, b, c with a taken and added again, the result is a, b, c.
void Database::put_back_spares(int number) {
    unturn_spares(static_cast<std::size_t>(number - 1));
    auto& spares = spares_.at(static_cast<std::size_t>(number - 1));
    ++changes_;
    if (spares.empty()) return;
    Facts& kind = facts_of(static_cast<std::size_t>(number - 1));
    for (auto it = spares.rbegin(); it != spares.rend(); ++it) {
        (*it)->removed = false;
        kind.push_back(std::move(*it));
    }
    spares.clear();
}

void Database::drop_spares() {
    ++changes_;
    for (auto& spares : spares_) spares.clear();
    emptied_.clear();
}

// Goes through remove_all, so the kinds stay declared and their unshared slots become spares;
// drop_spares releases those.
void Database::clear() {
    for (int number = 1; number <= kind_count(); ++number) remove_all(number);
}

std::optional<Term> Database::first(const Pattern& pattern) const {
    for (const auto& slot : facts_of(declared_index(pattern.kind)))
        if (pattern.matches(slot->term)) return slot->term;
    return std::nullopt;
}

bool Database::contains(const Pattern& pattern) const { return contains(declared_number(pattern.kind), pattern); }

bool Database::contains(int number, const Pattern& pattern) const {
    const Facts& kind = facts_of(static_cast<std::size_t>(number - 1));
    return std::any_of(kind.begin(), kind.end(), [&](const SlotPtr& slot) { return pattern.matches(slot->term); });
}

std::vector<Term> Database::all(const Pattern& pattern) const {
    std::vector<Term> out;
    for_each(pattern, [&](const Term& t) { out.push_back(t); });
    return out;
}

std::size_t Database::count(std::string_view kind) const {
    return facts_of(declared_index(kind)).size();
}

// Copies pointers, not terms. The extra owner keeps each slot alive after a removal and stops
// remove_all from making it a spare.
std::vector<Database::SlotPtr> Database::snapshot(std::size_t index) const {
    const Facts& kind = facts_of(index);
    return std::vector<SlotPtr>(kind.begin(), kind.end());
}

}  // namespace pagedb
