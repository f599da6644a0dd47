#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Enter on every panel, this tree against an earlier revision, measured in one
# run: both benchmark programs are built, then run in turns, and the median
# times are printed side by side with their ratio. Where valgrind is
# installed, each Enter's instructions are counted too (count_enters.cpp,
# built against both cores), which the load of the machine does not move.
#   bench/core/compare.sh BASE_REVISION [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
base=${1:?usage: bench/core/compare.sh BASE_REVISION [ROUNDS]}
rounds=${2:-3}
scratch=$(mktemp -d)
trap 'git worktree remove --force "$scratch/base" >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
git worktree add --detach -q "$scratch/base" "$base"
for tree in "$scratch/base" .; do
    cmake -S "$tree" -B "$tree/build/bench-compare" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DZENTORY_BUILD_BENCH=ON -DZENTORY_BUILD_TESTS=OFF >/dev/null
    cmake --build "$tree/build/bench-compare" --target zentory-bench-core >/dev/null
done
for round in $(seq "$rounds"); do
    for side in base new; do
        tree=.
        [ "$side" = base ] && tree="$scratch/base"
        "$tree/build/bench-compare/bench/core/zentory-bench-core" --benchmark_filter='BM_Enter' \
            --benchmark_min_time=0.2 --benchmark_format=json >"$scratch/$side-$round.json"
    done
done
counted=0
if command -v valgrind >/dev/null; then
    counted=1
    presses=20
    for side in base new; do
        tree=.
        [ "$side" = base ] && tree="$scratch/base"
        "${CXX:-c++}" -std=c++20 -O2 -I bench/core -I "$tree/src" bench/core/count_enters.cpp \
            "$tree/build/bench-compare/src/libzentory_core.a" -o "$scratch/count-$side"
        n=$("$scratch/count-$side" | wc -l)
        for i in $(seq 0 $((n - 1))); do
            valgrind --tool=callgrind --callgrind-out-file="$scratch/cg" \
                --toggle-collect='zentory::panels::key_press*' "$scratch/count-$side" "$i" "$presses" \
                >/dev/null 2>&1
            label=$("$scratch/count-$side" | sed -n "$((i + 1))p")
            echo "$label	$(($(awk '/^totals:/ {print $2}' "$scratch/cg") / presses))"
        done >"$scratch/instructions-$side.tsv"
    done
fi
python3 - "$scratch" "$rounds" "$counted" <<'PY'
import json, math, statistics, sys
scratch, rounds, counted = sys.argv[1], int(sys.argv[2]), sys.argv[3] == "1"
def times(side):
    out = {}
    for r in range(1, rounds + 1):
        for b in json.load(open(f"{scratch}/{side}-{r}.json"))["benchmarks"]:
            out.setdefault(b["name"], []).append(b["real_time"])
    return {k: statistics.median(v) for k, v in out.items()}
def instructions(side):
    if not counted:
        return {}
    rows = (line.rstrip("\n").split("\t") for line in open(f"{scratch}/instructions-{side}.tsv"))
    return {"BM_Enter/" + label: int(n) for label, n in rows}
base, new = times("base"), times("new")
base_ir, new_ir = instructions("base"), instructions("new")
print(f"{'benchmark':60} {'base ns':>10} {'new ns':>10} {'ratio':>7}"
      + (f" {'base instr':>11} {'new instr':>11} {'ratio':>7}" if counted else ""))
enter_ratios, ir_ratios = [], []
for name, t in new.items():
    ref = base.get(name) or base.get(name.replace("BM_EnterWorking/", "BM_Enter/"))
    ratio = f"{t / ref:7.2f}" if ref else "      -"
    if ref and name.startswith("BM_Enter/"):
        enter_ratios.append(t / ref)
    line = f"{name:60} {ref or 0:10.0f} {t:10.0f} {ratio}"
    if name in base_ir and name in new_ir:
        ir_ratios.append(new_ir[name] / base_ir[name])
        line += f" {base_ir[name]:11d} {new_ir[name]:11d} {new_ir[name] / base_ir[name]:7.2f}"
    print(line)
geomean = lambda xs: math.exp(sum(map(math.log, xs)) / len(xs))
if enter_ratios:
    print(f"BM_Enter: geometric mean of the time ratios {geomean(enter_ratios):.2f}, "
          f"largest {max(enter_ratios):.2f}")
if ir_ratios:
    print(f"BM_Enter: geometric mean of the instruction ratios {geomean(ir_ratios):.2f}, "
          f"largest {max(ir_ratios):.2f}")
PY
