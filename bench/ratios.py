#!/usr/bin/env python3
"""Ratios of benchmark arms taken in the same run, with their spread.

Run a benchmark with repetitions in random interleaving and a JSON output, for instance
    build/release/bench/pagedb_bench --benchmark_repetitions=10 \\
        --benchmark_enable_random_interleaving=true --benchmark_out=load.json
then
    bench/ratios.py load.json BM_LoadAgainstJson/10000/cold:1/manual_time ...
    bench/ratios.py load.json BM_LoadPage/10000/cold:0/manual_time:BM_Simdjson/10000/cold:0/manual_time ...

A paired benchmark (the `...Against...` ones) times both arms inside each iteration and keeps the
median ratio of its pairs and their 10th and 90th percentiles as counters (`x_<arm>_median`,
`x_<arm>_p10`, `x_<arm>_p90`). Give its run name alone: for each of its ratios this prints the
median over the repetitions of the pairs' median with the median 10th and 90th percentiles. This
is the figure to give where a ratio matters: both arms saw the same moment of the machine.

NUMERATOR:DENOMINATOR (two run names as the benchmark prints them) compares two benchmarks that
ran apart: the median time of both with their spread (lowest to highest, in % of the median), and
the ratio of the medians, both in the numerator's time unit whatever unit each reports. The arms
of one repetition round ran one after the other, each for a whole repetition, so these ratios are
not paired; the spread of the per-round ratios is printed only as a hint of the noise.

A report that kept only the aggregates of its repetitions (ReportAggregatesOnly) is read through
its median aggregate, as one repetition: the figures say so.
"""
import json
import re
import statistics
import sys

# The parts of a run name that say how it was run rather than what it measured: a name may be
# given without them (BM_PageAgainstBare/0 for BM_PageAgainstBare/0/min_time:2.000).
HOW_RUN = re.compile(r"/(min_time|min_warmup_time|iterations|repeats|threads):[^/]*")


def short(name):
    return HOW_RUN.sub("", name)


def resolve(names, name):
    """The run name of the report that `name` gives, as written or without its how-run parts;
    None when there is none."""
    if name in names:
        return name
    matches = sorted(n for n in names if short(n) == short(name))
    if len(matches) > 1:
        sys.exit(f"{name} names several runs of the report: {', '.join(matches)}")
    return matches[0] if matches else None


def ratio(x):
    """A ratio with three significant digits, so that small ones keep theirs (0.00123x, not 0.00x)."""
    return f"{x:.3g}x" if abs(x) < 1 else f"{x:.2f}x"


# Seconds per time unit of the report.
UNIT_SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def runs_of(report, name):
    """The repetitions of the run whose checks passed; the run's error ends the program when a
    check failed in any of them (their figures measured the wrong thing). A report without the
    repetitions gives its median aggregate instead, marked "aggregate_only"."""
    name = resolve({b["run_name"] for b in report["benchmarks"]}, name) or name
    named = [b for b in report["benchmarks"] if b["run_name"] == name]
    runs = [b for b in named if b.get("run_type") == "iteration"]
    if not runs:
        runs = [dict(b, aggregate_only=True) for b in named
                if b.get("run_type") == "aggregate" and b.get("aggregate_name") == "median"]
    if not runs:
        sys.exit(f"no repetitions of {name} in the report")
    failed = [b for b in runs if b.get("error_occurred")]
    if failed:
        sys.exit(f"{name}: FAILED in {len(failed)} of {len(runs)} repetitions: {failed[0].get('error_message', '')}")
    runs.sort(key=lambda b: b.get("repetition_index", 0))
    return runs


def times(report, name, unit=None):
    """The run's real times, in `unit` (its own unless given), and that unit."""
    runs = runs_of(report, name)
    own = runs[0]["time_unit"]
    unit = unit or own
    return [b["real_time"] * UNIT_SECONDS[b["time_unit"]] / UNIT_SECONDS[unit] for b in runs], unit


def over(runs):
    if runs[0].get("aggregate_only"):
        return "the median aggregate alone (the report kept no repetitions)"
    return str(len(runs))


def split_pair(report, pair):
    """The two run names of NUMERATOR:DENOMINATOR; names may hold colons themselves
    (BM_Load/shape:1/plain:0), so the pair is cut at the colon that leaves two run names."""
    names = {b["run_name"] for b in report["benchmarks"]}
    if resolve(names, pair):
        return None
    cuts = [i for i, c in enumerate(pair) if c == ":" and resolve(names, pair[:i]) and resolve(names, pair[i + 1:])]
    if len(cuts) != 1:
        sys.exit(f"{pair} is neither a run name of the report nor two joined by a colon")
    return pair[:cuts[0]], pair[cuts[0] + 1:]


def spread(values):
    m = statistics.median(values)
    return f"{100 * (min(values) - m) / m:+.0f}%/{100 * (max(values) - m) / m:+.0f}%"


def paired(report, name):
    runs = runs_of(report, name)
    arms = sorted({k[2:-7] for k in runs[0] if k.startswith("x_") and k.endswith("_median")})
    if not arms:
        sys.exit(f"{name} keeps no paired ratios (x_..._median counters)")
    print(resolve({b["run_name"] for b in runs}, name) or name)
    for arm in arms:
        med = [b[f"x_{arm}_median"] for b in runs]
        p10 = [b[f"x_{arm}_p10"] for b in runs]
        p90 = [b[f"x_{arm}_p90"] for b in runs]
        print(f"  / {arm}: pairs' median {ratio(statistics.median(med))} (p10 {ratio(statistics.median(p10))},"
              f" p90 {ratio(statistics.median(p90))}; repetitions' medians {ratio(min(med))}-{ratio(max(med))}"
              f" over {over(runs)})")


def apart(report, top, bottom):
    a, unit = times(report, top)
    b, _ = times(report, bottom, unit)
    rounds = [x / y for x, y in zip(a, b)]
    print(f"{top} / {bottom} (not paired)")
    print(f"  {statistics.median(a):.3f} {unit} ({spread(a)}) / {statistics.median(b):.3f} {unit} ({spread(b)})"
          f" = {ratio(statistics.median(a) / statistics.median(b))};"
          f" rounds: median {ratio(statistics.median(rounds))}, {ratio(min(rounds))}-{ratio(max(rounds))}"
          f" over {over(runs_of(report, top))}")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    with open(sys.argv[1]) as f:
        report = json.load(f)
    for arg in sys.argv[2:]:
        pair = split_pair(report, arg)
        if pair is None:
            paired(report, arg)
        else:
            apart(report, *pair)


if __name__ == "__main__":
    main()
