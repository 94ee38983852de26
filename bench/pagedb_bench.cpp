// Loading a page file of 10,000 objects of mixed kinds into the page database, against two bare
// scans of the same bytes for line ends: memchr (the physical floor, vector instructions) and a
// byte-at-a-time loop (the floor of any reader that looks at every byte once).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>

#include "bench/mixed_page.h"
#include "pagedb/databases.h"
#include "pagedb/term_text.h"

namespace {

using namespace pagedb;

constexpr int kObjects = 10000;

const std::string& page() {
    static const std::string text = bench::mixed_page_text(kObjects);
    return text;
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
    const std::string& text = page();
    for (auto _ : state) benchmark::DoNotOptimize(scan(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Seconds per scan, measured over enough repetitions to be steady.
double scan_seconds(Scan scan, int repetitions) {
    const std::string& text = page();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repetitions; ++i) benchmark::DoNotOptimize(scan(text));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repetitions;
}

void BM_LoadPage(benchmark::State& state) {
    const std::string& text = page();
    Database& db = database_pagina();
    double load_seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();  // emptying the previous page is not part of the load
        db.clear();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        load_text(db, text);
        load_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    double per_load = load_seconds / static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["page_bytes"] = static_cast<double>(text.size());
    // How many times slower the load is than each bare scan of the same bytes.
    state.counters["x_memchr"] = per_load / scan_seconds(count_line_ends_memchr, 2000);
    state.counters["x_byte_loop"] = per_load / scan_seconds(count_line_ends_bytes, 200);
}

BENCHMARK(BM_Scan<count_line_ends_memchr>)->Name("BM_ScanLineEnds_memchr");
BENCHMARK(BM_Scan<count_line_ends_bytes>)->Name("BM_ScanLineEnds_byte_loop");
BENCHMARK(BM_LoadPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
