#pragma once
// Two arms timed in turn within each iteration, the one to go first alternating, so that both
// see the same moment of the machine: the counters give the median ratio of the pairs (the
// first arm's time over the second's) and its 10th and 90th percentiles.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/quantile.h"

namespace bench {

template <class Work>
double seconds_of(Work&& work) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// `arm` and `baseline` in turn, each a callable that does its work and gives the seconds it
// took (seconds_of times a plain one); the counters are named x_<name>_median, _p10 and _p90.
template <class Arm, class Baseline>
void arm_against_baseline(benchmark::State& state, const std::string& name, Arm&& arm, Baseline&& baseline) {
    std::vector<double> ratios;
    bool arm_first = false;
    for (auto _ : state) {
        arm_first = !arm_first;
        double arm_s = 0;
        if (arm_first) arm_s = arm();
        const double baseline_s = baseline();
        if (!arm_first) arm_s = arm();
        ratios.push_back(arm_s / baseline_s);
    }
    state.counters["x_" + name + "_median"] = quantile(ratios, 0.5);
    state.counters["x_" + name + "_p10"] = quantile(ratios, 0.1);
    state.counters["x_" + name + "_p90"] = quantile(ratios, 0.9);
}

}  // namespace bench
