// The random order of question pages.
#include "reader/random_order.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>

#include "pagedb/databases.h"
#include "shell/facts.h"

namespace reader {

namespace {

using pagedb::Pattern;
using pagedb::Term;

using pagedb::state;

// A 32-bit linear congruential generator; a draw is its high 16 bits.
std::optional<std::uint32_t>& generator() {
    static std::optional<std::uint32_t> value;
    return value;
}

std::uint32_t next_draw() {
    auto& g = generator();
    if (!g) g = static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    *g = *g * 214013u + 2531011u;
    return *g >> 16;
}

constexpr int kOneDraw = 1 << 16;

// A number from 0 to n - 1; above one draw's 16 bits two draws make it, so every number can come.
int draw(int n) {
    std::uint32_t value = next_draw();
    if (n > kOneDraw) value = (value << 16) | next_draw();
    return static_cast<int>(value % static_cast<std::uint32_t>(n));
}

std::set<std::int64_t> used_numbers() {
    std::set<std::int64_t> used;
    state().for_each(Pattern::any("colleziona"), [&](const Term& f) { used.insert(f.args()[0].as_integer()); });
    return used;
}

void give(int number) { state().add_front(Term::compound("numero_random", {Term::integer(number)})); }

void end_cycle(int n) {
    state().remove_all("num_contr");
    state().remove_all("colleziona");
    give(n);
}

// A number from `low` to n - 1 that the cycle has not used: drawn at random a bounded number of
// times, then the first one left. Nothing when none is left.
std::optional<int> fresh_number(int low, int n) {
    const std::set<std::int64_t> used = used_numbers();
    const auto acceptable = [&](int r) { return r >= low && !used.count(r); };
    std::optional<int> first_left;
    for (int r = std::max(low, 0); r < n && !first_left; ++r)
        if (acceptable(r)) first_left = r;
    if (!first_left) return std::nullopt;
    const int attempts = 64 * std::min(n, kOneDraw);
    for (int attempt = 0; attempt < attempts; ++attempt)
        if (const int r = draw(n); acceptable(r)) return r;
    return first_left;
}

}  // namespace

void seed_random(std::uint32_t seed) { generator() = seed; }

bool ricava_random(Window, int low, int n) {
    const auto count = state().first(Pattern::any("num_contr"));
    if (!count || n < 1) return false;
    const std::int64_t c = count->args()[0].as_integer();
    if (c >= n) return false;
    if (c == n - 1) {
        end_cycle(n);
        return true;
    }
    const auto r = fresh_number(low, n);
    if (!r) {
        end_cycle(n);
        return true;
    }
    shell::set_single(state(), Term::compound("num_contr", {Term::integer(c + 1)}));
    give(*r);
    return true;
}

}  // namespace reader
