#!/usr/bin/env bash
# Builds the bench preset (Release) and runs the core micro-benchmarks:
# PATH_SPLIT with both compositions, SWITCH_PARSE, a Send To command tail of
# many names cut and copied, and the mail form's links ("HTML Format") of
# such a tail and of one long path, on inputs of 10 to 32,767 code units. Prints
# one compact table to stdout: input length, time per call and throughput
# (and names per second where the input holds names), then the fitted
# complexity of each. Needs no
# display. Extra arguments go to the benchmark (e.g. --benchmark_repetitions=3).
#
#   bash bench/core.sh [BENCHMARK_OPTIONS...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
cd "$KESTRUNE_ROOT"

build_preset bench >/dev/null
results="$KESTRUNE_BUILD/bench/core.json"
# glibc hands heap memory above 128 KiB back to the system on every free
# and maps it in again on the next call, which at 32,767 code units (several
# 64 KiB texts) would measure page faults instead of the core. Windows' heap,
# where the program runs, keeps such blocks; so does glibc with these limits.
export GLIBC_TUNABLES="${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.trim_threshold=268435456:glibc.malloc.mmap_threshold=268435456"
# Five short repetitions, of which the table shows the median: a shared
# machine's neighbours disturb single runs by up to a factor of two.
"$KESTRUNE_BUILD/bench/bench/core/core_bench" --benchmark_repetitions=5 --benchmark_min_time=0.2 \
  --benchmark_out="$results" --benchmark_out_format=json "$@" \
  >/dev/null 2>"$KESTRUNE_BUILD/bench/core.log" || { cat "$KESTRUNE_BUILD/bench/core.log" >&2; die "core_bench failed"; }

python3 - "$results" <<'PYTHON'
import json
import statistics
import sys

SCALE = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def readable(nanoseconds):
    for unit, size in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if nanoseconds >= size:
            return f"{nanoseconds / size:8.2f} {unit}"
    return f"{nanoseconds:8.2f} ns"


results = json.load(open(sys.argv[1]))
context = results["context"]
runs = {}  # (name, length) -> CPU times per call in ns, one per repetition
names = {}  # (name, length) -> file names in the input, where it holds any
fits = []
for run in results["benchmarks"]:
    if run.get("aggregate_name") == "BigO":
        fits.append(f"{run['run_name']:<24}O(N): {run['cpu_coefficient']:.3f} {run['time_unit']} per code unit")
    elif run.get("aggregate_name") == "RMS":
        fits[-1] += f", RMS {run['rms'] * 100:.0f} %"
    elif run.get("run_type") == "iteration":
        name, length = run["run_name"].rsplit("/", 1)
        runs.setdefault((name, int(length)), []).append(run["cpu_time"] * SCALE[run["time_unit"]])
        if "names" in run:
            names[(name, int(length))] = run["names"]

repetitions = max(len(times) for times in runs.values())
print(f"# {context['num_cpus']} CPUs at {context['mhz_per_cpu']} MHz, load {context['load_avg'][0]:.2f}; "
      f"CPU time per call, median of {repetitions}")
print(f"{'benchmark':<24}{'length':>8}{'time/call':>14}{'code units/s':>16}{'names':>8}{'names/s':>14}")
for (name, length), times in runs.items():
    nanoseconds = statistics.median(times)
    line = f"{name:<24}{length:>8}{readable(nanoseconds):>14}{length / nanoseconds * 1e3:>12.0f} M/s"
    if (name, length) in names:
        count = names[(name, length)]
        line += f"{count:>8.0f}{count / nanoseconds * 1e3:>10.2f} M/s"
    print(line)
print()
print("\n".join(fits))
PYTHON
