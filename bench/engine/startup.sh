#!/usr/bin/env bash
# Start to first drawn frame and peak memory of the game headless, from its --stats output, over several runs.
# Usage: bench/engine/startup.sh [build dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for i in $(seq "$runs"); do
  "$build/sudoku-story" --headless --data-dir "$tmp/data" --stats "$tmp/stats$i.json" 2>/dev/null
done
for i in $(seq "$runs"); do
  sed -n 's/.*"firstFrameMs": \([0-9.]*\).*/\1/p; s/.*"peakRssKb": \([0-9]*\).*/rss \1/p' "$tmp/stats$i.json" | tr '\n' ' '
  echo
done | sort -n | awk '{ms[NR]=$1; rss[NR]=$3} END {printf "first frame: median %.1f ms, max %.1f ms; peak RSS median %d kB (%d runs)\n", ms[int((NR+1)/2)], ms[NR], rss[int((NR+1)/2)], NR}'
