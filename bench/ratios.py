#!/usr/bin/env python3
"""Ratios of benchmark arms taken in the same run, with their spread.

Run a benchmark with repetitions in random interleaving and a JSON output, for instance
    build/release/bench/pagedb_bench --benchmark_repetitions=10 \\
        --benchmark_enable_random_interleaving=true --benchmark_out=load.json
then
    bench/ratios.py load.json BM_LoadPage/10000/manual_time:BM_RapidJson/10000/manual_time ...
Each argument after the file is NUMERATOR:DENOMINATOR, two run names as the benchmark prints
them. With random interleaving every repetition round runs each arm once, in a shuffled order,
so the ratio of a round compares two arms that saw the same machine. For each pair this prints
the median time of both arms with their spread (lowest to highest, in % of the median), the
ratio of the medians, and the median, lowest and highest ratio of the rounds.
"""
import json
import statistics
import sys


def times(report, name):
    runs = [b for b in report["benchmarks"] if b.get("run_type") == "iteration" and b["run_name"] == name]
    if not runs:
        sys.exit(f"no repetitions of {name} in the report")
    runs.sort(key=lambda b: b.get("repetition_index", 0))
    return [b["real_time"] for b in runs], runs[0]["time_unit"]


def split_pair(report, pair):
    """The two run names of NUMERATOR:DENOMINATOR; names may hold colons themselves
    (BM_Load/shape:1/plain:0), so the pair is cut at the colon that leaves two run names."""
    names = {b["run_name"] for b in report["benchmarks"]}
    cuts = [i for i, c in enumerate(pair) if c == ":" and pair[:i] in names and pair[i + 1:] in names]
    if len(cuts) != 1:
        sys.exit(f"{pair} is not two run names of the report joined by a colon")
    return pair[:cuts[0]], pair[cuts[0] + 1:]


def spread(values):
    m = statistics.median(values)
    return f"{100 * (min(values) - m) / m:+.0f}%/{100 * (max(values) - m) / m:+.0f}%"


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    with open(sys.argv[1]) as f:
        report = json.load(f)
    for pair in sys.argv[2:]:
        top, bottom = split_pair(report, pair)
        a, unit = times(report, top)
        b, _ = times(report, bottom)
        rounds = [x / y for x, y in zip(a, b)]
        print(f"{top} / {bottom}")
        print(f"  {statistics.median(a):.3f} {unit} ({spread(a)}) / {statistics.median(b):.3f} {unit} ({spread(b)})"
              f" = {statistics.median(a) / statistics.median(b):.2f}x;"
              f" rounds: median {statistics.median(rounds):.2f}x, {min(rounds):.2f}-{max(rounds):.2f}x"
              f" over {len(rounds)}")


if __name__ == "__main__":
    main()
