#!/usr/bin/env bash
# Start to first drawn frame and peak memory of the game headless, each run on a fresh data folder, audio on.
# Usage: bench/engine/startup.sh [build dir] [runs] [game options...]   (e.g. ... build 10 --scene 04.Ingame)
# Audio on: SDL's disk driver writing to /dev/null (SDL_AUDIODRIVER=disk), so the device opens and the mixer runs
# as with a sound card; SUDOKU_BENCH_AUDIO=none runs without an audio device instead.
# Prints one JSON line a run (the game's --stats, with "fromExecMs" timed from exec by fromexec.sh), then a summary
# line starting with '#'.
set -euo pipefail
build=${1:-build}
runs=${2:-10}
shift $(($# < 2 ? $# : 2))
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if [[ ${SUDOKU_BENCH_AUDIO:-disk} == none ]]; then
  export SDL_AUDIODRIVER=none
else
  export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
fi
for i in $(seq "$runs"); do
  rm -rf "$tmp/data"
  bash "$(dirname "$0")/fromexec.sh" "$tmp/stats.json" \
    "$build/sudoku-story" --headless --data-dir "$tmp/data" --stats "$tmp/stats.json" "$@"
done | tee "$tmp/all"
sed 's/.*"firstFrameMs":\([0-9.]*\).*"peakRssKb":\([0-9]*\).*/\1 \2/' "$tmp/all" | sort -n |
  awk '{ms[NR]=$1; rss[NR]=$2} END {printf "# first frame: median %.1f ms, max %.1f ms; peak RSS %d kB (%d runs)\n", ms[int((NR+1)/2)], ms[NR], rss[int((NR+1)/2)], NR}'
