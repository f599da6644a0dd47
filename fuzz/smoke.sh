#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and runs each for a bounded time on its
# seed corpus; any finding fails. New inputs go to a scratch folder, so the
# committed seeds stay as they are.
#   fuzz/smoke.sh BUILD_DIR [SECONDS_PER_TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: fuzz/smoke.sh BUILD_DIR [SECONDS]}
seconds=${2:-60}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DZENTORY_BUILD_FUZZ=ON -DZENTORY_BUILD_GUI=OFF -DZENTORY_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target fuzz_parse fuzz_forms fuzz_panels fuzz_catalog
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in fuzz_parse fuzz_forms fuzz_panels fuzz_catalog; do
    mkdir -p "$scratch/$target"
    echo "-- $target, ${seconds} s"
    status=0
    "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -dict=fuzz/numbers.dict -artifact_prefix="$scratch/$target-" -print_final_stats=1 \
        "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E '^stat::number_of_executed_units' "$scratch/$target.log" || true
    if [ "$status" -ne 0 ] || ls "$scratch/$target-"* >/dev/null 2>&1; then
        echo "FAILED: $target (exit status $status):" >&2
        tail -n 40 "$scratch/$target.log" >&2
        exit 1
    fi
done
