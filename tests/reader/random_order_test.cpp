// The random order of question pages: each page of a cycle once, the last page at the end, the
// draw bounded when no page is left, and seeded runs repeatable.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "pagedb/databases.h"
#include "reader/random_order.h"
#include "shell/facts.h"

namespace {

using pagedb::Pattern;
using pagedb::Term;

class RandomOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        pagedb::clear_all_databases();
        reset();
        reader::seed_random(7);
    }
    // What the switch to reader mode and a '#' link leave: count 1, number 0 used.
    static void reset() {
        auto& s = pagedb::database_stato();
        shell::set_single(s, Term::compound("num_contr", {Term::integer(1)}));
        shell::set_single(s, Term::compound("colleziona", {Term::integer(0)}));
    }
    // Draws like "<dom.next": the number drawn, recorded as used.
    static std::optional<int> next(int low, int n) {
        if (!reader::ricava_random({}, low, n)) return std::nullopt;
        const int q = int(pagedb::database_stato().first(Pattern::any("numero_random"))->args()[0].as_integer());
        pagedb::database_stato().add_front(Term::compound("colleziona", {Term::integer(q)}));
        return q;
    }
    static std::vector<int> cycle(int low, int n) {
        std::vector<int> order;
        while (const auto q = next(low, n)) order.push_back(*q);
        return order;
    }
};

TEST_F(RandomOrderTest, ACycleShowsEachPageOnceThenTheLastAndEnds) {
    struct Case {
        int low, n;
        std::vector<int> pages;  // the pages of the cycle before N, in any order
    };
    for (const Case& c : {Case{2, 6, {2, 3, 4, 5}}, Case{2, 3, {2}}, Case{2, 2, {}}}) {
        SCOPED_TRACE(c.n);
        reset();
        std::vector<int> order = cycle(c.low, c.n);
        ASSERT_FALSE(order.empty());
        EXPECT_EQ(order.back(), c.n);
        order.pop_back();
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, c.pages);
        EXPECT_FALSE(pagedb::database_stato().contains(Pattern::any("num_contr"))) << "the cycle has ended";
        EXPECT_FALSE(reader::ricava_random({}, c.low, c.n)) << "no draw until a reset";
    }
}

// With Low 1 only N - 2 pages are drawn before N, so one of 1 .. N - 1 is left out.
TEST_F(RandomOrderTest, LowOneLeavesOnePageOut) {
    std::vector<int> order = cycle(1, 5);
    ASSERT_EQ(order.back(), 5);
    order.pop_back();
    const std::set<int> drawn(order.begin(), order.end());
    EXPECT_EQ(drawn.size(), order.size()) << "no page twice";
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_TRUE(std::all_of(order.begin(), order.end(), [](int q) { return q >= 1 && q <= 4; }));
}

// When no page from Low to N - 1 is left, the draw does not repeat for ever: the cycle ends with N.
TEST_F(RandomOrderTest, NoPageLeftEndsTheCycle) {
    EXPECT_EQ(next(7, 6), 6) << "Low above N - 1";
    reset();
    for (int used : {4, 5}) pagedb::database_stato().add_front(Term::compound("colleziona", {Term::integer(used)}));
    EXPECT_EQ(next(4, 6), 6) << "pages 4 and 5 used while the count allows more";
}

// The largest page numbers draw in bounded time without overflow, anywhere in their range.
TEST_F(RandomOrderTest, TheLargestRangesDrawAPageInRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    for (const auto& [low, n] : {std::pair{2, kMax}, {100000, kMax}, {kMax - 2, kMax}}) {
        SCOPED_TRACE(low);
        reset();
        const auto q = next(low, n);
        ASSERT_TRUE(q);
        EXPECT_GE(*q, low);
        EXPECT_LT(*q, n);
    }
}

TEST_F(RandomOrderTest, NoCountOrATooHighCountDrawsNothing) {
    pagedb::database_stato().remove_all("num_contr");
    EXPECT_FALSE(reader::ricava_random({}, 2, 6));
    shell::set_single(pagedb::database_stato(), Term::compound("num_contr", {Term::integer(6)}));
    EXPECT_FALSE(reader::ricava_random({}, 2, 6));
    EXPECT_FALSE(pagedb::database_stato().contains(Pattern::any("numero_random")));
}

TEST_F(RandomOrderTest, ASeedGivesItsOrderAndOtherSeedsOthers) {
    const std::vector<int> first = cycle(2, 12);
    reset();
    reader::seed_random(7);
    EXPECT_EQ(cycle(2, 12), first);
    std::set<std::vector<int>> orders{first};
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        reset();
        reader::seed_random(seed);
        orders.insert(cycle(2, 12));
    }
    EXPECT_GT(orders.size(), 2u);
}

}  // namespace
