/*
 * Checks how signatures such as "segno(integer,[string])" become functors and how a named type
 * made of several of them answers lookups. The first two tests build types from generated names
 * and ask for each alternative by plain name, by stored name and by conformance of a term, then
 * repeat a name to see it refused. The last two parse signatures directly, for what they yield and
 * for what they reject.
 */
#include "pagedb/types.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "pagedb/term.h"

namespace pagedb {
namespace {

// Twelve alternatives: more than are searched one by one, so that the indexes made as the type
// grows past them are met too.
std::vector<std::string> alternative_names() {
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) names.push_back("alternativa_" + std::to_string(i));
    return names;
}

TEST(FactDomain, EveryAlternativeIsFoundByNameAndByStoredNameBeforeAndAfterTheTypeGrows) {
    const std::vector<std::string> names = alternative_names();
    std::vector<std::string> signatures;
    for (const std::string& n : names) signatures.push_back(n + "(integer,[string])");
    for (std::size_t count : {std::size_t(3), names.size()}) {
        // The views point into the strings of `signatures`, which must stay alive and unchanged
        // while the type is made.
        const std::vector<std::string_view> taken(signatures.begin(), signatures.begin() + static_cast<long>(count));
        const auto type = make_fact_domain("prova", taken);
        ASSERT_EQ(type->functors.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(type->index_of(names[i]), static_cast<int>(i)) << names[i];
            EXPECT_EQ(type->index_of_stored(*stored_functor(names[i])), static_cast<int>(i)) << names[i];
            EXPECT_EQ(type->find(names[i]), &type->functors[i]);
        }
        // Near misses: "alternativa" is only the start of every name, and "alternativa_11_" runs
        // one character past the last, so a lookup must match the whole name.
        EXPECT_EQ(type->index_of("alternativa"), -1);
        EXPECT_EQ(type->find(names.back() + "_"), nullptr);
        // A compound of one of the alternatives conforms; one of a name the type lacks does not.
        const Term good = Term::compound(names[count - 1], {Term::integer(1), Term::list({Term::string("a")})});
        EXPECT_TRUE(conforms(good, *type));
        EXPECT_FALSE(conforms(Term::compound("altra", {Term::integer(1), Term::list({})}), *type));
    }
}

TEST(FactDomain, AnAlternativeDeclaredTwiceIsRefusedWhereverItStands) {
    const std::vector<std::string> names = alternative_names();
    for (std::size_t at : {std::size_t(2), std::size_t(7), std::size_t(8), std::size_t(11)}) {
        std::vector<std::string> signatures;
        for (std::size_t i = 0; i <= at; ++i) signatures.push_back(names[i] + "(integer)");
        // The repeat differs in its argument, as in "alternativa_2(integer)" and
        // "alternativa_2(string)", so the name alone makes it a duplicate.
        signatures.push_back(names[at] + "(string)");
        const std::vector<std::string_view> views(signatures.begin(), signatures.end());
        EXPECT_THROW(make_fact_domain("prova", views), std::invalid_argument) << at;
    }
}

TEST(Signature, BlanksAreIgnoredAndEachTypeIsOneObject) {
    // Declared before parsing, since a signature that names an unknown type throws.
    declare_domain("rct_prova_tipi", {"rct_prova_tipi(integer,integer)"});
    const Functor plain = parse_signature("segno(integer,[string],rct_prova_tipi,[[real]])");
    const Functor blank = parse_signature(" segno ( integer , [ string ] , rct_prova_tipi , [ [ real ] ] ) ");
    EXPECT_EQ(plain.name, "segno");
    EXPECT_EQ(blank.name, "segno");
    ASSERT_EQ(plain.args.size(), 4u);
    // The arguments are pointers to types, so this equality asks for the same objects, not just
    // types that look alike.
    EXPECT_EQ(plain.args, blank.args);
    EXPECT_EQ(plain.args[0], &type_named("integer"));
    EXPECT_EQ(plain.args[1]->kind, Type::Kind::List);
    EXPECT_EQ(plain.args[1]->name, "[string]");
    EXPECT_EQ(plain.args[1]->element, &type_named("string"));
    EXPECT_EQ(plain.args[3]->element, &type_named("[real]"));
    // A bare name is a functor without arguments, while the empty parentheses of "segno()" are
    // refused.
    EXPECT_EQ(parse_signature("nudo").args.size(), 0u);
}

TEST(Signature, MalformedSignaturesAndUnknownTypesAreRefused) {
    for (const char* bad : {"", " ", "(integer)", "segno(integer", "segno()", "segno(integer,)", "segno(ignoto)",
                            "segno([ignoto])"})
        EXPECT_THROW(parse_signature(bad), std::invalid_argument) << '"' << bad << '"';
    EXPECT_THROW(type_named("ignoto"), std::invalid_argument);
}

}  // namespace
}  // namespace pagedb
