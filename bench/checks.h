#pragma once
// What a benchmark checks of what it measured. A failed check marks the benchmark's run as
// failed (its error is reported in place of its times) and makes the program exit non-zero, so
// that no figure of a run that measured the wrong thing is taken for a measurement.
//
// PELAGRIN_BENCH_EMPTY=1 in the environment feeds the measured arm an empty input (a page
// without objects, a MIDI file without notes) while its baseline keeps its own: the run that
// shows each check failing as it should.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace bench {

inline bool& run_failed() {
    static bool failed = false;
    return failed;
}

// Marks the benchmark's run as failed with `why`; the benchmark returns at once, or leaves its
// timing loop, after it.
inline void fail(benchmark::State& state, const std::string& why) {
    run_failed() = true;
    state.SkipWithError(why.c_str());
}

// True when PELAGRIN_BENCH_EMPTY asks for the measured arm's empty input.
inline bool empty_input() {
    const char* value = std::getenv("PELAGRIN_BENCH_EMPTY");
    return value && *value && std::string(value) != "0";
}

// Runs the benchmarks the command line names: 1 when a check failed (or a flag was wrong), else 0.
inline int run_benchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return run_failed() ? 1 : 0;
}

}  // namespace bench
