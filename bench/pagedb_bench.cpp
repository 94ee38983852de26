// Loading a page file of mixed objects (10,000 and 100,000) into the page database, against a DOM
// parse of the same content written as JSON by RapidJSON and by simdjson (each arm built when its
// library is installed), and against two bare scans of the page's bytes for line ends: memchr (the
// physical floor, vector instructions) and a byte-at-a-time loop (the floor of any reader that
// looks at every byte once). Every arm times the parse alone: emptying the page database or
// freeing the JSON document is not part of it. The page is loaded warm (over the storage of the
// load before, as a repaint does) and cold (into fresh storage, as opening a page does).
// BM_LoadAgainstJson takes the load and both JSON parses in turn within each iteration and gives
// the ratios of the pairs with their spread.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <map>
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
    for (auto _ : state) benchmark::DoNotOptimize(scan(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The program reads a page again over the facts of its last reading on every repaint: a warm load
// reads over the storage of the load before. The first load, which has no facts to read over and
// allocates them all, is made before the timed ones (as the simdjson arm's first parse is), so
// that every timed warm load is the same work whatever the number of iterations. A cold load
// (argument cold 1) reads into fresh storage: the facts of the load before and their spare
// storage are freed, untimed, before it, as when a page is opened.
void empty_before_load(Database& db, bool cold) {
    db.clear();
    if (cold) db.drop_spares();
}

void BM_LoadPage(benchmark::State& state) {
    const std::string& text = page(static_cast<int>(state.range(0)));
    const bool cold = state.range(1) == 1;
    Database& db = database_pagina();
    db.clear();
    load_text(db, text);
    for (auto _ : state) {
        empty_before_load(db, cold);
        auto start = Clock::now();
        load_text(db, text);
        state.SetIterationTime(seconds_since(start));
    }
    db.clear();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["page_bytes"] = static_cast<double>(text.size());
}

#ifdef PELAGRIN_HAVE_RAPIDJSON
// A fresh document per parse, as a program reading a page would have; its freeing is not timed.
void BM_RapidJson(benchmark::State& state) {
    const std::string& json = page_json(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        rapidjson::Document document;
        auto start = Clock::now();
        document.Parse(json.data(), json.size());
        state.SetIterationTime(seconds_since(start));
        if (document.HasParseError()) bench::fail(state, "RapidJSON could not parse the page");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
    state.counters["json_bytes"] = static_cast<double>(json.size());
}
#endif

#ifdef PELAGRIN_HAVE_SIMDJSON
// One parser for every parse, as simdjson is meant to be used: it keeps its buffers, made and
// first filled by a parse before the timed ones (the first touch of its buffers costs more than
// a parse of a large page).
void BM_Simdjson(benchmark::State& state) {
    const std::string& json = page_json(static_cast<int>(state.range(0)));
    const simdjson::padded_string padded(json);
    simdjson::dom::parser parser;
    if (simdjson::dom::element root; parser.parse(padded).get(root))
        bench::fail(state, "simdjson could not parse the page");
    for (auto _ : state) {
        auto start = Clock::now();
        simdjson::dom::element root;
        auto error = parser.parse(padded).get(root);
        state.SetIterationTime(seconds_since(start));
        if (error) bench::fail(state, "simdjson could not parse the page");
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
    state.counters["json_bytes"] = static_cast<double>(json.size());
}
#endif

#if defined(PELAGRIN_HAVE_RAPIDJSON) && defined(PELAGRIN_HAVE_SIMDJSON)
// The page load (warm or cold, as BM_LoadPage) against both JSON parses of the same content, the
// three taken in turn within each iteration (the order turning round from one iteration to the
// next), so that they see the same machine: the counters give the median ratio of the pairs to
// each parser with its 10th and 90th percentiles.
void BM_LoadAgainstJson(benchmark::State& state) {
    const std::string& text = page(static_cast<int>(state.range(0)));
    const bool cold = state.range(1) == 1;
    const std::string& json = page_json(static_cast<int>(state.range(0)));
    const simdjson::padded_string padded(json);
    simdjson::dom::parser parser;
    if (simdjson::dom::element root; parser.parse(padded).get(root))
        return bench::fail(state, "simdjson could not parse the page");
    Database& db = database_pagina();
    db.clear();
    load_text(db, text);
    const auto load = [&] {
        empty_before_load(db, cold);
        const auto start = Clock::now();
        load_text(db, text);
        return seconds_since(start);
    };
    const auto rapid = [&] {
        rapidjson::Document document;
        const auto start = Clock::now();
        document.Parse(json.data(), json.size());
        const double s = seconds_since(start);
        benchmark::DoNotOptimize(document.HasParseError());
        return s;
    };
    const auto simd = [&] {
        const auto start = Clock::now();
        simdjson::dom::element root;
        auto error = parser.parse(padded).get(root);
        const double s = seconds_since(start);
        benchmark::DoNotOptimize(error);
        benchmark::DoNotOptimize(root);
        return s;
    };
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
    db.clear();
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
BENCHMARK(BM_LoadPage)->Apply(page_sizes_warm_and_cold)->UseManualTime()->Unit(benchmark::kMillisecond);
#ifdef PELAGRIN_HAVE_RAPIDJSON
BENCHMARK(BM_RapidJson)->Apply(page_sizes)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif
#ifdef PELAGRIN_HAVE_SIMDJSON
BENCHMARK(BM_Simdjson)->Apply(page_sizes)->UseManualTime()->Unit(benchmark::kMillisecond);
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
