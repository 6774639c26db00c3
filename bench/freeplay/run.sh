#!/usr/bin/env bash
# Builds the puzzle-making benchmark in Release (build-bench/) and prints its table: the core count and, for each
# free-play band, the median, 90th percentile and slowest time to make one puzzle over 50, with the budgets.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/build-bench
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUDOKU_BENCH=ON >/dev/null
ninja -C "$out" generate_bench >/dev/null
"$out/bench/freeplay/generate_bench" "$@"
