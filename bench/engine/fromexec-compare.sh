#!/usr/bin/env bash
# Exec to first frame of the bare SDL2 program and of each given build, run side by side (one run of each in turn),
# headless with audio on: the medians of fromExecMs (bench/engine/fromexec.sh) and each build's ratio to bare.
# A build whose --stats has no firstFrameEpochUs (trees before fromexec.sh) shows "—".
# Usage: bench/engine/fromexec-compare.sh [--runs N] BARE-BUILD BUILD...   (BARE-BUILD holds bench/bare/bench_bare)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runs=15
if [[ ${1:-} == --runs ]]; then runs=$2 && shift 2; fi
bare=$1
shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
for i in $(seq "$runs"); do
  bash "$here/fromexec.sh" - "$bare/bench/bare/bench_bare" >>"$tmp/0"
  n=1
  for b in "$@"; do
    bash "$here/startup.sh" "$b" 1 | grep -v '^#' >>"$tmp/$n"
    n=$((n + 1))
  done
done
median() { sed -n 's/.*"fromExecMs":\([0-9.]*\).*/\1/p' "$1" | sort -g | awk '{v[NR]=$1} END {if (NR) print v[int((NR+1)/2)]; else print ""}'; }
base=$(median "$tmp/0")
printf '| bare SDL2 | %.1f ms |\n' "$base"
n=1
for b in "$@"; do
  m=$(median "$tmp/$n")
  if [[ -z $m ]]; then printf '| %s | — |\n' "$b"; else awk -v m="$m" -v r="$base" -v b="$b" 'BEGIN {printf "| %s | %.1f ms (%.2f×) |\n", b, m, m / r}'; fi
  n=$((n + 1))
done
echo "medians of $runs runs each, exec to first frame, $(date +%Y-%m-%d), load average $(cut -d' ' -f1 /proc/loadavg)"
