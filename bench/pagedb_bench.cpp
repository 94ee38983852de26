// Loading a page file of mixed objects (10,000 and 100,000) into the page database, against a DOM
// parse of the same content written as JSON by RapidJSON and by simdjson (each arm built when its
// library is installed), and against two bare scans of the page's bytes for line ends: memchr (the
// physical floor, vector instructions) and a byte-at-a-time loop (the floor of any reader that
// looks at every byte once). Every arm times the parse alone: emptying the page database or
// freeing the JSON document is not part of it. Every arm runs warm (over the storage of the parse
// before, as a repaint loads a page) and cold (into fresh storage, as opening a page does), and
// checks what it parsed.
// BM_LoadAgainstJson takes the load and both JSON parses in turn within each iteration and gives
// the ratios of the pairs with their spread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/checks.h"
#include "bench/mixed_page.h"
#include "bench/quantile.h"
#include "pagedb/databases.h"
#include "pagedb/term_text.h"

#ifdef PELAGRIN_HAVE_RAPIDJSON
#include <rapidjson/document.h>
#endif
#ifdef PELAGRIN_HAVE_SIMDJSON
#include <simdjson.h>
#endif

namespace {

using namespace pagedb;
using Clock = std::chrono::steady_clock;

const std::string& page(int objects) {
    static std::map<int, std::string> texts;
    auto it = texts.find(objects);
    if (it == texts.end()) it = texts.emplace(objects, bench::mixed_page_text(objects)).first;
    return it->second;
}

// The JSON form of a term: a compound is an object of one member, its functor, whose value is the
// array of its arguments (a bare name without arguments is a string); a list is an array; a
// string or char is a string; a binary is the array of its byte values; numbers and handles are
// numbers. The page is the array of its facts.
// The term writer's string form is JSON's too: in double quotes, with line feed, carriage
// return, double quote and backslash escaped.
void write_json_string(std::string& out, const std::string& s) { write_term(out, Term::string(s)); }

void write_json_items(std::string& out, const std::vector<Term>& items);

void write_json(std::string& out, const Term& t) {
    switch (t.kind()) {
    case Term::Kind::Integer: out += std::to_string(t.as_integer()); break;
    case Term::Kind::Real: out += std::to_string(t.as_real()); break;
    case Term::Kind::String: write_json_string(out, t.as_string()); break;
    case Term::Kind::Char: write_json_string(out, std::string(1, t.as_char())); break;
    case Term::Kind::Handle: out += std::to_string(t.as_handle()); break;
    case Term::Kind::Binary: {
        out += '[';
        const std::string& bytes = t.as_binary();
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (i) out += ',';
            out += std::to_string(static_cast<unsigned char>(bytes[i]));
        }
        out += ']';
        break;
    }
    case Term::Kind::List: write_json_items(out, t.items()); break;
    case Term::Kind::Compound:
        if (t.args().empty()) {
            write_json_string(out, t.functor());
            break;
        }
        out += "{";
        write_json_string(out, t.functor());
        out += ":";
        write_json_items(out, t.args());
        out += "}";
        break;
    }
}

void write_json_items(std::string& out, const std::vector<Term>& items) {
    out += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        write_json(out, items[i]);
    }
    out += ']';
}

const std::string& page_json(int objects) {
    static std::map<int, std::string> texts;
    auto it = texts.find(objects);
    if (it != texts.end()) return it->second;
    Database& db = database_pagina();
    db.clear();
    load_text(db, page(objects));
    std::vector<Term> facts;
    for (int number = 1; number <= db.kind_count(); ++number)
        db.for_each(number, [&](const Term& fact) { facts.push_back(fact); });
    db.clear();
    std::string json;
    write_json_items(json, facts);
    return texts.emplace(objects, std::move(json)).first->second;
}

std::size_t count_line_ends_memchr(const std::string& text) {
    std::size_t lines = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p))) {
        ++lines;
        p = static_cast<const char*>(lf) + 1;
    }
    return lines;
}

// Walks to each line end one byte at a time, as a hand-written line reader does. The early exit
// at every line end keeps the compiler from turning it into a vector count.
std::size_t count_line_ends_bytes(const std::string& text) {
    std::size_t lines = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end) {
        benchmark::DoNotOptimize(p);
        while (p != end && *p != '\n') ++p;
        if (p == end) break;
        ++lines;
        ++p;
    }
    return lines;
}

using Scan = std::size_t (*)(const std::string&);

template <Scan scan>
void BM_Scan(benchmark::State& state) {
    const std::string& text = page(static_cast<int>(state.range(0)));
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    std::size_t found = 0;
    for (auto _ : state) benchmark::DoNotOptimize(found = scan(text));
    if (found != lines) bench::fail(state, "the scan did not find the page's line ends");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The program reads a page again over the facts of its last reading on every repaint: a warm load
// reads over the storage of the load before. The first load, which has no facts to read over and
// allocates them all, is made before the timed ones (as each JSON arm's first parse is), so that
// every timed warm load is the same work whatever the number of iterations. A cold load reads into
// fresh storage: the facts of the load before and their spare storage are freed, untimed, before
// it, as when a page is opened. Each load is checked, untimed: the records it holds are the page's;
// at the end the facts the last load left, written out, are the page's. What a load must hold is
// taken from a first load of the page, which must hold a record for each of the page's objects at
// least (or a load that held nothing would be checked against nothing). With PELAGRIN_BENCH_EMPTY
// the load reads a page without objects, while the JSON arms keep theirs.
class PageLoad {
public:
    PageLoad(int objects, bool cold)
        : input_(bench::empty_input() ? bench::mixed_page_text(0) : page(objects)), cold_(cold), objects_(objects) {
        Database& db = database_pagina();
        db.clear();
        load_text(db, page(objects));
        expected_records_ = bench::records_in(db);
        expected_text_ = database_to_text(db);
        db.clear();
        load_text(db, input_);
    }
    ~PageLoad() { database_pagina().clear(); }
    PageLoad(const PageLoad&) = delete;
    PageLoad& operator=(const PageLoad&) = delete;

    double operator()() {
        Database& db = database_pagina();
        db.clear();
        if (cold_) db.drop_spares();
        const auto start = Clock::now();
        load_text(db, input_);
        const double seconds = seconds_since(start);
        right_ = right_ && bench::records_in(db) == expected_records_;
        return seconds;
    }
    std::size_t bytes() const { return input_.size(); }
    // False, failing the run, when a load held other records than the page's or the last one
    // other facts.
    bool check(benchmark::State& state) const {
        if (expected_records_ < std::size_t(objects_)) {
            bench::fail(state, "the page's first load did not hold its objects");
            return false;
        }
        if (right_ && database_to_text(database_pagina()) == expected_text_) return true;
        bench::fail(state, "a load did not hold the page's facts");
        return false;
    }

private:
    std::string input_;
    bool cold_;
    int objects_;
    std::size_t expected_records_ = 0;
    std::string expected_text_;
    bool right_ = true;
};

// The facts a JSON arm must find: the page's, as the array of its facts.
std::size_t json_facts(int objects) {
    Database& db = database_pagina();
    db.clear();
    load_text(db, page(objects));
    std::size_t facts = 0;
    for (int number = 1; number <= db.kind_count(); ++number) facts += db.count(number);
    db.clear();
    return facts;
}

// A JSON arm's check: every parse found the page's facts.
class JsonCheck {
public:
    explicit JsonCheck(int objects) : expected_(json_facts(objects)) {}
    void saw(std::size_t facts) { right_ = right_ && facts == expected_; }
    bool check(benchmark::State& state, const char* parser) const {
        if (right_) return true;
        bench::fail(state, std::string(parser) + " did not parse the page's facts");
        return false;
    }

private:
    std::size_t expected_;
    bool right_ = true;
};

#ifdef PELAGRIN_HAVE_RAPIDJSON
// RapidJSON's parse of the page, warm into one pool of memory that every parse reuses (made and
// touched beforehand, large enough for the document), or cold into a fresh document's own pool,
// as a cold load reads into fresh storage. The document's freeing is not timed.
class RapidParse {
public:
    RapidParse(int objects, bool cold) : json_(page_json(objects)), cold_(cold), check_(objects) {
        rapidjson::Document first;
        first.Parse(json_.data(), json_.size());
        buffer_.assign(2 * first.GetAllocator().Size() + 4096, 0);
        pool_ = std::make_unique<rapidjson::MemoryPoolAllocator<>>(buffer_.data(), buffer_.size());
    }
    double operator()() {
        if (cold_) {
            rapidjson::Document document;
            return parse(document);
        }
        pool_->Clear();
        rapidjson::Document document(pool_.get());
        return parse(document);
    }
    std::size_t bytes() const { return json_.size(); }
    bool check(benchmark::State& state) const { return check_.check(state, "RapidJSON"); }

private:
    double parse(rapidjson::Document& document) {
        const auto start = Clock::now();
        document.Parse(json_.data(), json_.size());
        const double seconds = seconds_since(start);
        check_.saw(!document.HasParseError() && document.IsArray() ? document.Size() : 0);
        return seconds;
    }
    const std::string& json_;
    bool cold_;
    JsonCheck check_;
    std::vector<char> buffer_;
    std::unique_ptr<rapidjson::MemoryPoolAllocator<>> pool_;
};
#endif

#ifdef PELAGRIN_HAVE_SIMDJSON
// simdjson's parse of the page, warm with one parser for every parse, as simdjson is meant to be
// used: it keeps its buffers, made and first filled by a parse before the timed ones (the first
// touch of its buffers costs more than a parse of a large page); or cold with a fresh parser each
// time (made untimed), whose parse makes its buffers, as a cold load reads into fresh storage.
class SimdParse {
public:
    SimdParse(int objects, bool cold) : padded_(page_json(objects)), cold_(cold), check_(objects) {
        simdjson::dom::element root;
        benchmark::DoNotOptimize(warm_.parse(padded_).get(root));
    }
    double operator()() {
        std::optional<simdjson::dom::parser> fresh;
        if (cold_) fresh.emplace();
        simdjson::dom::parser& parser = cold_ ? *fresh : warm_;
        const auto start = Clock::now();
        simdjson::dom::element root;
        const auto error = parser.parse(padded_).get(root);
        const double seconds = seconds_since(start);
        simdjson::dom::array facts;
        check_.saw(!error && !root.get_array().get(facts) ? facts.size() : 0);
        return seconds;
    }
    std::size_t bytes() const { return padded_.size(); }
    bool check(benchmark::State& state) const { return check_.check(state, "simdjson"); }

private:
    simdjson::padded_string padded_;
    bool cold_;
    JsonCheck check_;
    simdjson::dom::parser warm_;
};
#endif

// An arm alone: its parses timed, then its check. Arguments: the page's objects, cold (1) or warm.
template <class Arm>
void BM_Arm(benchmark::State& state) {
    Arm arm(static_cast<int>(state.range(0)), state.range(1) == 1);
    for (auto _ : state) state.SetIterationTime(arm());
    arm.check(state);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * arm.bytes()));
    state.counters["bytes"] = static_cast<double>(arm.bytes());
}

#if defined(PELAGRIN_HAVE_RAPIDJSON) && defined(PELAGRIN_HAVE_SIMDJSON)
// The page load against both JSON parses of the same content, all warm or all cold, the three
// taken in turn within each iteration (the order turning round from one iteration to the next), so
// that they see the same machine: the counters give the median ratio of the pairs to each parser
// with its 10th and 90th percentiles.
void BM_LoadAgainstJson(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const bool cold = state.range(1) == 1;
    PageLoad load(objects, cold);
    RapidParse rapid(objects, cold);
    SimdParse simd(objects, cold);
    std::vector<double> to_simd, to_rapid;
    int turn = 0;
    for (auto _ : state) {
        double l = 0, r = 0, j = 0;
        switch (turn++ % 3) {
        case 0: l = load(), r = rapid(), j = simd(); break;
        case 1: r = rapid(), j = simd(), l = load(); break;
        default: j = simd(), l = load(), r = rapid(); break;
        }
        to_simd.push_back(l / j);
        to_rapid.push_back(l / r);
        state.SetIterationTime(l);
    }
    if (load.check(state) && rapid.check(state)) simd.check(state);
    state.counters["x_simdjson_median"] = bench::quantile(to_simd, 0.5);
    state.counters["x_simdjson_p10"] = bench::quantile(to_simd, 0.1);
    state.counters["x_simdjson_p90"] = bench::quantile(to_simd, 0.9);
    state.counters["x_rapidjson_median"] = bench::quantile(to_rapid, 0.5);
    state.counters["x_rapidjson_p10"] = bench::quantile(to_rapid, 0.1);
    state.counters["x_rapidjson_p90"] = bench::quantile(to_rapid, 0.9);
}
#endif

void page_sizes(benchmark::internal::Benchmark* b) { b->Arg(10000)->Arg(100000); }
// Page sizes, each warm (cold 0) and cold (cold 1).
void page_sizes_warm_and_cold(benchmark::internal::Benchmark* b) {
    b->ArgNames({"", "cold"})->ArgsProduct({{10000, 100000}, {0, 1}});
}

BENCHMARK(BM_Scan<count_line_ends_memchr>)->Name("BM_ScanLineEnds_memchr")->Apply(page_sizes);
BENCHMARK(BM_Scan<count_line_ends_bytes>)->Name("BM_ScanLineEnds_byte_loop")->Apply(page_sizes);
BENCHMARK(BM_Arm<PageLoad>)->Name("BM_LoadPage")->Apply(page_sizes_warm_and_cold)->UseManualTime()->Unit(benchmark::kMillisecond);
#ifdef PELAGRIN_HAVE_RAPIDJSON
BENCHMARK(BM_Arm<RapidParse>)->Name("BM_RapidJson")->Apply(page_sizes_warm_and_cold)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif
#ifdef PELAGRIN_HAVE_SIMDJSON
BENCHMARK(BM_Arm<SimdParse>)->Name("BM_Simdjson")->Apply(page_sizes_warm_and_cold)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif
#if defined(PELAGRIN_HAVE_RAPIDJSON) && defined(PELAGRIN_HAVE_SIMDJSON)
BENCHMARK(BM_LoadAgainstJson)
    ->Apply(page_sizes_warm_and_cold)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
#endif

}  // namespace

int main(int argc, char** argv) { return bench::run_benchmarks(argc, argv); }
