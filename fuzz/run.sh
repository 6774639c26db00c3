#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each for SECONDS (default 3) from its seed corpus.
# New inputs go to build-fuzz/corpus/<target>/ (the seeds in the tree stay as they are); a crash leaves its input in
# build-fuzz/crashes/ and fails the run. Prints each target's executions.
# Usage: fuzz/run.sh [SECONDS] [TARGET...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
build="$top/build-fuzz"
seconds=${1:-3}
shift || true
command -v clang++-14 >/dev/null || { echo "fuzz: clang++-14 is missing (apt: clang-14, libclang-rt-14-dev)" >&2; exit 1; }
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=None >/dev/null
cmake --build "$build"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(board_string puzzle_xml records legacy_import cipher text_tables signin_replies document_replies games_files prefs_db puzzle_paste)
fi
mkdir -p "$build/crashes" "$build/logs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=0
for name in "${targets[@]}"; do
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  log="$build/logs/$name.log"
  # libFuzzer ends a timed run without exit handlers: each target's temporary files live in a folder of the
  # build, emptied after the run.
  scratch="$build/tmp/$name"
  rm -rf "$scratch"
  mkdir -p "$scratch"
  if TMPDIR="$scratch" "$build/fuzz_$name" -max_total_time="$seconds" -timeout=10 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$name-" "$corpus" "$here/seeds/$name" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz: $name: ${runs:-?} executions in ${seconds} s, no crash"
  else
    echo "fuzz: $name FAILED (input in $build/crashes/, log $log):" >&2
    grep -A30 -m1 "ERROR\|runtime error\|deadly signal" "$log" >&2 || tail -n 30 "$log" >&2
    failed=1
  fi
  rm -rf "$scratch"
done
exit $failed
