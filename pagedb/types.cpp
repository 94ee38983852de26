/*
 * Turns type names and functor signatures into shared Type objects and checks terms against them.
 * A registry, filled with the base types on first use, owns every named and list type, so one
 * spelling, blanks aside, leads to one address and argument types can be compared by pointer.
 * Signatures resolve their argument types through type_named, so a domain must be declared before
 * a signature can name it. declare_domain registers what make_fact_domain builds, while a direct
 * caller of the latter owns the result. conforms walks a term and its type together down to the
 * base types.
 */
#include "pagedb/types.h"

#include <algorithm>
#include <stdexcept>

#include "pagedb/term.h"

namespace pagedb {

namespace {

struct BaseName {
    const char* name;
    BaseType base;
};

constexpr BaseName kBaseNames[] = {
    {"integer", BaseType::Integer}, {"long", BaseType::Long},     {"color", BaseType::Color},
    {"unsigned", BaseType::Unsigned}, {"ulong", BaseType::Ulong}, {"byte", BaseType::Byte},
    {"sbyte", BaseType::Sbyte},     {"short", BaseType::Short},   {"ushort", BaseType::Ushort},
    {"real", BaseType::Real},       {"string", BaseType::String}, {"symbol", BaseType::Symbol},
    {"char", BaseType::Char},       {"binary", BaseType::Binary}, {"font", BaseType::Font},
    {"window", BaseType::Window},   {"picture", BaseType::Picture},
};

// Together with equal_to<>, is_transparent lets the maps be searched by string_view without
// building a std::string for each lookup.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

using TypesByName = std::unordered_map<std::string, std::unique_ptr<Type>, NameHash, std::equal_to<>>;

// Every type ever made; entries are never removed, so pointers to them stay valid.
struct Registry {
    // Base types and declared domains share this map, so a domain cannot take the name of a base
    // type.
    TypesByName named;
    // Keyed by the whole text without blanks, such as [integer] or [[integer]].
    TypesByName lists;

    Registry() {
        for (const auto& b : kBaseNames) {
            auto t = std::make_unique<Type>();
            t->kind = Type::Kind::Base;
            t->base = b.base;
            t->name = b.name;
            named.emplace(b.name, std::move(t));
        }
    }
};

// Being built on the first call, the registry is ready even for declarations made while other
// static objects are still being initialised.
Registry& registry() {
    static Registry r;
    return r;
}

// The text without its blanks: the text itself when it has none (as signatures are written),
// else a copy in `room`.
std::string_view without_spaces(std::string_view s, std::string& room) {
    // The result points into either the argument or room, so both must outlive it.
    if (s.find(' ') == std::string_view::npos) return s;
    room.clear();
    for (char c : s)
        if (c != ' ') room += c;
    return room;
}

// Calls `each` with the parts of "a,[b,c],d" between the commas outside brackets and parentheses.
template <typename Each>
void for_each_argument(std::string_view s, Each each) {
    // For "a,[b,c],d" the comma between b and c is met at depth 1 and does not split, giving a,
    // [b,c] and d. The last part has no comma after it and is handed over after the loop, so an
    // empty text still gives one empty part.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '[' || s[i] == '(') ++depth;
        if (s[i] == ']' || s[i] == ')') --depth;
        if (s[i] == ',' && depth == 0) {
            each(s.substr(start, i - start));
            start = i + 1;
        }
    }
    each(s.substr(start));
}

// Argument types are compared by address, which works because the registry keeps one object for
// each. The order of the alternatives counts too.
bool same_functors(const Type& t, const std::vector<Functor>& fs) {
    if (t.functors.size() != fs.size()) return false;
    for (std::size_t i = 0; i < fs.size(); ++i)
        if (t.functors[i].name != fs[i].name || t.functors[i].args != fs[i].args) return false;
    return true;
}

}  // namespace

// The pointer leads into the functors vector, so a later add may invalidate it.
const Functor* Type::find(std::string_view functor_name) const {
    int i = index_of(functor_name);
    return i < 0 ? nullptr : &functors[static_cast<std::size_t>(i)];
}

int Type::index_of(std::string_view functor_name) const {
    // Most domains have a single alternative or a handful: comparing the names directly beats
    // hashing the name.
    if (functors.size() <= kLinearUpTo) {
        for (std::size_t i = 0; i < functors.size(); ++i)
            if (functors[i].name == functor_name) return static_cast<int>(i);
        return -1;
    }
    auto it = index_.find(functor_name);
    return it == index_.end() ? -1 : it->second;
}

// Tries the address of the name first, which spares comparing its characters. A miss there does
// not yet mean the alternative is absent, so the text search decides and gives -1 when that fails
// too.
int Type::index_of_stored(const std::string& stored_name) const {
    if (functors.size() <= kLinearUpTo) {
        for (std::size_t i = 0; i < functors.size(); ++i)
            if (functors[i].stored_name == &stored_name) return static_cast<int>(i);
    } else {
        auto it = stored_index_.find(&stored_name);
        if (it != stored_index_.end()) return it->second;
    }
    // A name not stored where the alternatives' are: found by its text.
    return index_of(stored_name);
}

void Type::add(Functor f) {
    // Tested before anything changes, so a duplicate leaves the type as it was.
    if (index_of(f.name) >= 0) throw std::invalid_argument("functor declared twice: " + f.name);
    f.stored_name = stored_functor(f.name);
    functors.push_back(std::move(f));
    // The indexes serve only types of more alternatives than are searched one by one: they are
    // made when the type grows past that, and kept up to date from then on.
    if (functors.size() <= kLinearUpTo) return;
    const bool made_now = functors.size() == kLinearUpTo + 1;
    if (made_now) {
        // make_fact_domain reserves room for all its signatures beforehand, so this capacity
        // covers them and the indexes need not rehash as the remaining ones are added.
        index_.reserve(functors.capacity());
        stored_index_.reserve(functors.capacity());
    }
    // If kLinearUpTo were 4, the fifth add would enter positions 0 to 4 and the sixth only
    // position 5.
    for (std::size_t i = made_now ? 0 : functors.size() - 1; i < functors.size(); ++i) {
        index_.emplace(*functors[i].stored_name, static_cast<int>(i));
        stored_index_.emplace(functors[i].stored_name, static_cast<int>(i));
    }
}

const Type& type_named(std::string_view text) {
    std::string room;
    const std::string_view t = without_spaces(text, room);
    Registry& r = registry();
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
        auto it = r.lists.find(t);
        if (it != r.lists.end()) return *it->second;
        // The element type is resolved first, going down one pair of brackets at a time:
        // [[integer]] makes [integer], which finds integer. An unknown element throws here, before
        // its list is registered.
        const Type& element = type_named(t.substr(1, t.size() - 2));
        auto list = std::make_unique<Type>();
        list->kind = Type::Kind::List;
        list->element = &element;
        list->name = std::string(t);
        std::string key = list->name;
        return *r.lists.emplace(std::move(key), std::move(list)).first->second;
    }
    auto it = r.named.find(t);
    if (it == r.named.end()) throw std::invalid_argument("unknown type: " + std::string(t));
    return *it->second;
}

Functor parse_signature(std::string_view signature) {
    std::string room;
    const std::string_view s = without_spaces(signature, room);
    Functor f;
    const auto open = s.find('(');
    if (open == std::string_view::npos) {
        f.name = std::string(s);
    } else {
        // A text with an opening parenthesis must have a name before it and end in a closing one.
        // This also ensures that the length taken for inner cannot go below zero.
        if (s.back() != ')' || open == 0) throw std::invalid_argument("bad signature: " + std::string(s));
        f.name = std::string(s.substr(0, open));
        // For f(a,b) the size is 6 and open is 1, so three characters from position 2 are taken:
        // a,b.
        const std::string_view inner = s.substr(open + 1, s.size() - open - 2);
        // Commas inside brackets are counted as well, so this may reserve too much but never too
        // little.
        f.args.reserve(static_cast<std::size_t>(std::count(inner.begin(), inner.end(), ',')) + 1);
        // Kinds list the same type side by side ("string,string,string"): each run is named once.
        std::string_view last_part;
        // Null until the first part has been resolved, so that even an empty first part goes to
        // type_named instead of matching the empty last_part.
        const Type* last_type = nullptr;
        for_each_argument(inner, [&](std::string_view part) {
            if (!last_type || part != last_part) last_type = &type_named(part), last_part = part;
            f.args.push_back(last_type);
        });
    }
    if (f.name.empty()) throw std::invalid_argument("bad signature: " + std::string(s));
    return f;
}

// The type is not entered in the registry, so type_named cannot find it by this name. An unknown
// argument type, a bad signature or a repeated functor throws, and the unfinished type is freed.
std::unique_ptr<Type> make_fact_domain(std::string_view name, const std::vector<std::string_view>& signatures) {
    auto t = std::make_unique<Type>();
    t->kind = Type::Kind::Domain;
    t->name = std::string(name);
    t->functors.reserve(signatures.size());
    for (auto sig : signatures) t->add(parse_signature(sig));
    return t;
}

const Type& declare_domain(std::string_view name, const std::vector<std::string_view>& signatures) {
    // Building comes before the lookup, so the signatures are checked in full even when the name
    // is already declared.
    auto t = make_fact_domain(name, signatures);
    Registry& r = registry();
    auto it = r.named.find(name);
    if (it != r.named.end()) {
        // Repeating a declaration with the same alternatives is harmless: the registered type is
        // returned and the new one dropped, so existing references stay good.
        if (it->second->kind == Type::Kind::Domain && same_functors(*it->second, t->functors)) return *it->second;
        throw std::invalid_argument("domain declared twice: " + std::string(name));
    }
    return *r.named.emplace(std::string(name), std::move(t)).first->second;
}

namespace {

bool conforms_base(const Term& term, BaseType base) {
    long long low = 0, high = 0;
    // Integer types all share one kind of term and differ only in range, so both the kind and the
    // inclusive bounds are checked. The switch below handles the types without a range.
    if (integer_range(base, low, high))
        return term.is(Term::Kind::Integer) && term.as_integer() >= low && term.as_integer() <= high;
    switch (base) {
    case BaseType::Real: return term.is(Term::Kind::Real);
    case BaseType::String: case BaseType::Symbol: return term.is(Term::Kind::String);
    case BaseType::Char: return term.is(Term::Kind::Char);
    case BaseType::Binary: case BaseType::Font: return term.is(Term::Kind::Binary);
    case BaseType::Window: case BaseType::Picture: return term.is(Term::Kind::Handle);
    default: return false;
    }
}

}  // namespace

// Recurses through list items and compound arguments, stopping at the first mismatch. An empty
// list conforms to every list type, since it has no item to test.
bool conforms(const Term& term, const Type& type) {
    switch (type.kind) {
    case Type::Kind::Base: return conforms_base(term, type.base);
    case Type::Kind::List:
        if (!term.is(Term::Kind::List)) return false;
        for (const auto& item : term.items())
            if (!conforms(item, *type.element)) return false;
        return true;
    case Type::Kind::Domain: {
        if (!term.is(Term::Kind::Compound)) return false;
        const int index = type.index_of_stored(term.functor());
        if (index < 0) return false;
        const Functor* f = &type.functors[static_cast<std::size_t>(index)];
        // Equal counts must be established first, because the loop indexes both vectors by the
        // same position.
        if (f->args.size() != term.args().size()) return false;
        for (std::size_t i = 0; i < f->args.size(); ++i)
            if (!conforms(term.args()[i], *f->args[i])) return false;
        return true;
    }
    }
    return false;
}

}  // namespace pagedb
