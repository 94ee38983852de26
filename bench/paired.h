#pragma once
// Two arms timed in turn within each iteration, the one to go first alternating, so that both
// see the same moment of the machine: the counters give the median ratio of the pairs (the
// first arm's time over the second's) and its 10th and 90th percentiles.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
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

// `arm` and each of `baselines` (a name and a callable) in turn, each callable doing its work and
// giving the seconds it took (seconds_of times a plain one), the arm going first in one iteration
// and last in the next; for each baseline the counters x_<name>_median, _p10 and _p90.
template <class Arm>
void arm_against_baselines(benchmark::State& state, Arm&& arm,
                           const std::vector<std::pair<std::string, std::function<double()>>>& baselines) {
    std::vector<std::vector<double>> ratios(baselines.size());
    std::vector<double> baseline_s(baselines.size());
    bool arm_first = false;
    for (auto _ : state) {
        arm_first = !arm_first;
        double arm_s = 0;
        if (arm_first) arm_s = arm();
        for (std::size_t i = 0; i < baselines.size(); ++i) baseline_s[i] = baselines[i].second();
        if (!arm_first) arm_s = arm();
        for (std::size_t i = 0; i < baselines.size(); ++i) ratios[i].push_back(arm_s / baseline_s[i]);
    }
    for (std::size_t i = 0; i < baselines.size(); ++i) {
        const std::string name = "x_" + baselines[i].first;
        state.counters[name + "_median"] = quantile(ratios[i], 0.5);
        state.counters[name + "_p10"] = quantile(ratios[i], 0.1);
        state.counters[name + "_p90"] = quantile(ratios[i], 0.9);
    }
}

template <class Arm, class Baseline>
void arm_against_baseline(benchmark::State& state, const std::string& name, Arm&& arm, Baseline&& baseline) {
    arm_against_baselines(state, std::forward<Arm>(arm), {{name, std::function<double()>(baseline)}});
}

// A page update (`page.update()`) against a bare paint (`bare.paint()`) in turn, each over its
// picture erased untimed before it (`erase()`), so that the check of what they painted after the
// timed ones sees what the last of them painted.
template <class Page, class Bare>
void erased_against_bare(benchmark::State& state, Page& page, Bare& bare) {
    arm_against_baseline(
        state, "bare",
        [&] {
            page.erase();
            return seconds_of([&] { page.update(); });
        },
        [&] {
            bare.erase();
            return seconds_of([&] { bare.paint(); });
        });
}

// Timed calls of `work`, each after `erase`, untimed.
template <class Erase, class Work>
void timed_on_erased(benchmark::State& state, Erase&& erase, Work&& work) {
    for (auto _ : state) {
        state.PauseTiming();
        erase();
        state.ResumeTiming();
        work();
    }
}

}  // namespace bench
