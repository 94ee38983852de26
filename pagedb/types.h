#pragma once
// Type descriptors of facts and terms: the base types, lists, and compound domains (one or
// more functor alternatives with typed arguments). Domains are declared once, by signature
// strings such as "coord(integer,integer,integer,integer,string,string)", and live for the
// whole run in one process-wide registry, so a `const Type*` never dangles.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pagedb {

enum class BaseType {
    Integer, Long, Color, Unsigned, Ulong, Byte, Sbyte, Short, Ushort,
    Real, String, Symbol, Char, Binary, Font, Window, Picture,
};

struct Type;

// One alternative of a domain, or one fact kind of a database.
struct Functor {
    std::string name;
    std::vector<const Type*> args;
    // The stored copy of the name that compounds point to; set when the functor joins a type.
    const std::string* stored_name = nullptr;
};

struct Type {
    enum class Kind { Base, List, Domain };
    Kind kind = Kind::Base;
    BaseType base = BaseType::Integer;   // Kind::Base
    const Type* element = nullptr;       // Kind::List
    std::string name;                    // text of the type: "integer", "[p]", "rct"
    std::vector<Functor> functors;       // Kind::Domain, in declaration order

    // The alternative with exactly this name, or nullptr.
    const Functor* find(std::string_view functor_name) const;
    // Index of the alternative with this name, or -1.
    int index_of(std::string_view functor_name) const;
    // The same for a compound's functor, given as its stored name (`Functor::stored_name`): one
    // stored copy per name, so its address finds the alternative without comparing or hashing
    // the name's text.
    int index_of_stored(const std::string& stored_name) const;
    // Appends an alternative; throws std::invalid_argument when its name is taken.
    void add(Functor f);

private:
    // Up to this many alternatives a name is found by comparing it with each in turn.
    static constexpr std::size_t kLinearUpTo = 8;
    // By name, each key a view of the alternative's stored name, which never moves.
    std::unordered_map<std::string_view, int> index_;
    std::unordered_map<const std::string*, int> stored_index_;
};

// Parses "name(type,type,...)" or a bare "name" into a functor, resolving the argument types
// through the registry. Throws std::invalid_argument on a malformed signature or unknown type.
Functor parse_signature(std::string_view signature);

// Resolves a type text: a base type name, a declared domain name, or "[T]".
// Throws std::invalid_argument when the name is unknown.
const Type& type_named(std::string_view text);

// Declares a domain with its alternatives, each a signature. Types named inside must already
// be declared, so no domain can contain itself and every term has a bounded depth.
// Declaring an existing name again returns the first declaration when it is identical and
// throws std::invalid_argument otherwise.
const Type& declare_domain(std::string_view name, const std::vector<std::string_view>& signatures);

// A domain that is not registered by name: the fact kinds of one database.
std::unique_ptr<Type> make_fact_domain(std::string_view name, const std::vector<std::string_view>& signatures);

// True when the term has the shape of the type: integer kinds in range, lists of the element
// type, compounds of a declared alternative with conforming arguments.
class Term;
bool conforms(const Term& term, const Type& type);

// Inclusive value range of an integer base type; false for non-integer types. Inline: the
// reader asks it for every integer it reads.
inline bool integer_range(BaseType base, long long& low, long long& high) {
    switch (base) {
    case BaseType::Integer: case BaseType::Long: case BaseType::Color:
        low = -2147483648LL; high = 2147483647LL; return true;
    case BaseType::Unsigned: case BaseType::Ulong: low = 0; high = 4294967295LL; return true;
    case BaseType::Byte: low = 0; high = 255; return true;
    case BaseType::Sbyte: low = -128; high = 127; return true;
    case BaseType::Short: low = -32768; high = 32767; return true;
    case BaseType::Ushort: low = 0; high = 65535; return true;
    default: return false;
    }
}

}  // namespace pagedb
