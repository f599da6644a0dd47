#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's Enter, this tree against an earlier revision, measured in one
# run: zentory-bench-enter is built at both, then the two run in turns, ROUNDS
# times each (REPETITIONS presses of every scenario per run), and each
# scenario's median and p99 over the rounds are printed side by side with
# their ratios and the geometric mean of the median ratios. The tree is also
# run with the Working window open (--working), in the same turns; a base that
# has no --working is not.
#   bench/startup/compare.sh BASE_REVISION [ROUNDS] [REPETITIONS]
set -euo pipefail
cd "$(dirname "$0")/../.."
base=${1:?usage: bench/startup/compare.sh BASE_REVISION [ROUNDS] [REPETITIONS]}
rounds=${2:-5}
repetitions=${3:-1000}
scratch=$(mktemp -d)
trap 'git worktree remove --force "$scratch/base" >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
git worktree add --detach -q "$scratch/base" "$base"
for tree in "$scratch/base" .; do
    cmake -S "$tree" -B "$tree/build/bench-compare" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DZENTORY_BUILD_BENCH=ON -DZENTORY_BUILD_TESTS=OFF >/dev/null
    cmake --build "$tree/build/bench-compare" --target zentory-bench-enter >/dev/null
done
enter() { "$1/build/bench-compare/bench/startup/zentory-bench-enter" "${@:2}"; }
base_working=0
grep -q -- --working "$scratch/base/bench/startup/enter_latency.cpp" && base_working=1
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for round in $(seq "$rounds"); do
    enter "$scratch/base" "$repetitions" >"$scratch/base-$round.txt"
    enter . "$repetitions" >"$scratch/new-$round.txt"
    enter . --working "$repetitions" >"$scratch/open-$round.txt"
    if [ "$base_working" = 1 ]; then
        enter "$scratch/base" --working "$repetitions" >"$scratch/baseopen-$round.txt"
    fi
done
python3 - "$scratch" "$rounds" "$base_working" <<'PY'
import math, statistics, sys
scratch, rounds, base_working = sys.argv[1], int(sys.argv[2]), sys.argv[3] == "1"

def figures(side, prefix=None):
    """Per scenario, the medians and p99s of the rounds: of the press's wall-clock
    time (lines "LABEL min median p99 max"), or, by prefix, of its CPU time
    ("cpu LABEL median p99"), of the press and the Working window's update
    ("total LABEL median p99") or of those and the window painted ("painted
    LABEL median p99")."""
    out = {}
    for r in range(1, rounds + 1):
        for line in open(f"{scratch}/{side}-{r}.txt"):
            parts = line.split()
            if parts[:1] != [prefix] and (prefix or parts[:1] in (["cpu"], ["total"], ["painted"])):
                continue
            count = 2 if prefix else 4
            try:
                numbers = [float(x) for x in parts[-count:]]
            except ValueError:
                continue
            label = " ".join(parts[1 if prefix else 0:-count])
            if not label:
                continue
            median, p99 = numbers if prefix else numbers[1:3]
            out.setdefault(label, ([], []))
            out[label][0].append(median)
            out[label][1].append(p99)
    return {k: (statistics.median(m), statistics.median(p)) for k, (m, p) in out.items()}

base, new, open_ = figures("base"), figures("new"), figures("open")
print(f"{rounds} alternating rounds; per round and scenario the median and p99 of the presses;"
      " below, the median of the rounds (us)")
print(f"{'scenario':30} {'base med':>9} {'new med':>9} {'ratio':>6} {'base p99':>9} {'new p99':>9}"
      f" {'ratio':>6}")
ratios = []
for label, (m, p) in new.items():
    if label not in base:
        continue
    bm, bp = base[label]
    ratios.append(m / bm)
    print(f"{label:30} {bm:9.1f} {m:9.1f} {m / bm:6.2f} {bp:9.1f} {p:9.1f} {p / bp:6.2f}")
if ratios:
    print(f"geometric mean of the median ratios, Working window closed: "
          f"{math.exp(sum(map(math.log, ratios)) / len(ratios)):.2f}")
print()
cpu_base, cpu_new, cpu_open = figures("base", "cpu"), figures("new", "cpu"), figures("open", "cpu")
total_open, painted_open = figures("open", "total"), figures("open", "painted")
if cpu_new:
    print("CPU time of the press (the thread's, which waiting for a core does not add to)")
    print(f"{'scenario':30} {'base med':>9} {'new med':>9} {'ratio':>6}")
    for label, (m, _) in cpu_new.items():
        bm = cpu_base.get(label, (0.0, 0.0))[0]
        ratio = f"{m / bm:6.2f}" if bm else "     -"
        print(f"{label:30} {bm:9.1f} {m:9.1f} {ratio}")
print()
print("Working window open (this tree)" + (" against the base with it open" if base_working else ""))
print("(median and p99 of the press; its CPU time; the press and the window's text updated;"
      " those and the window painted)")
print(f"{'scenario':30} {'median':>9} {'p99':>9} {'cpu med':>9} {'cpu p99':>9} {'tot med':>9}"
      f" {'tot p99':>9} {'pnt med':>9} {'pnt p99':>9}"
      + (f" {'base med':>9} {'base p99':>9}" if base_working else ""))
base_open = figures("baseopen") if base_working else {}
for label, (m, p) in open_.items():
    cm, cp = cpu_open.get(label, (0.0, 0.0))
    tm, tp = total_open.get(label, (0.0, 0.0))
    pm, pp = painted_open.get(label, (0.0, 0.0))
    extra = ""
    if label in base_open:
        extra = f" {base_open[label][0]:9.1f} {base_open[label][1]:9.1f}"
    print(f"{label:30} {m:9.1f} {p:9.1f} {cm:9.1f} {cp:9.1f} {tm:9.1f} {tp:9.1f} {pm:9.1f}"
          f" {pp:9.1f}{extra}")
PY
