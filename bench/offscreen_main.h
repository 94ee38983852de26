#pragma once
// The main function of the benchmarks that start Qt: it runs on its offscreen platform unless the
// environment names another.
#include <benchmark/benchmark.h>

#include <cstdlib>

#define PELAGRIN_OFFSCREEN_BENCHMARK_MAIN()                                                  \
    int main(int argc, char** argv) {                                                        \
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);      \
        benchmark::Initialize(&argc, argv);                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                 \
        benchmark::Shutdown();                                                               \
        return 0;                                                                            \
    }
