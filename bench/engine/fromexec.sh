#!/usr/bin/env bash
# Runs a program that reports its first frame as JSON with "firstFrameEpochUs" (the game's --stats, bench_bare) and
# prints that JSON on one line with "fromExecMs" added: from just before the program's exec to its first frame, so
# the dynamic loader's work (mapping every shared library) is counted, which the program's own clock misses.
# Usage: bench/engine/fromexec.sh STATS-FILE|- PROGRAM [ARGS...]   (-: the program prints the JSON itself)
set -euo pipefail
stats=$1
shift
start=${EPOCHREALTIME/[.,]/}
if [[ $stats == - ]]; then
  json=$("$@" | tr -d '\n ')
else
  "$@" >/dev/null 2>&1
  json=$(tr -d '\n ' <"$stats")
fi
printf '%s\n' "$json" | awk -v start="$start" '{
  if (match($0, /"firstFrameEpochUs":[0-9]+/)) {
    at = substr($0, RSTART + 20, RLENGTH - 20)
    sub(/}$/, sprintf(",\"fromExecMs\":%.3f}", (at - start) / 1000))
  }
  print }'
