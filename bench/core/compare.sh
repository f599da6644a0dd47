#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Enter on every panel, this tree against an earlier revision, measured in one
# run: both benchmark programs are built, then run in turns, and the median
# times are printed side by side with their ratio.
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
python3 - "$scratch" "$rounds" <<'PY'
import json, statistics, sys
scratch, rounds = sys.argv[1], int(sys.argv[2])
def times(side):
    out = {}
    for r in range(1, rounds + 1):
        for b in json.load(open(f"{scratch}/{side}-{r}.json"))["benchmarks"]:
            out.setdefault(b["name"], []).append(b["real_time"])
    return {k: statistics.median(v) for k, v in out.items()}
base, new = times("base"), times("new")
print(f"{'benchmark':60} {'base ns':>10} {'new ns':>10} {'ratio':>7}")
for name, t in new.items():
    ref = base.get(name) or base.get(name.replace("BM_EnterWorking/", "BM_Enter/"))
    ratio = f"{t / ref:7.2f}" if ref else "      -"
    print(f"{name:60} {ref or 0:10.0f} {t:10.0f} {ratio}")
PY
