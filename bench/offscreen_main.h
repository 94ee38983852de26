#pragma once
// The main function of the benchmarks that start Qt: it runs on its offscreen platform unless the
// environment names another, and exits non-zero when a benchmark's check failed.
#include <cstdlib>

#include "bench/checks.h"

#define PELAGRIN_OFFSCREEN_BENCHMARK_MAIN()                                                  \
    int main(int argc, char** argv) {                                                        \
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);      \
        return bench::run_benchmarks(argc, argv);                                            \
    }
