#!/usr/bin/env bash
# Drives the game headless through bench/engine/tour.txt on a fresh data folder, one command at a time, and prints
# JSON: the --stats figures of the run (worst frame, peak memory) and the resident memory at each "#@rss" line.
# Usage: bench/engine/tour.sh [build dir] [game options...]   (e.g. ... build --size 3840x2160)
set -euo pipefail
build=${1:-build}
shift $(($# < 1 ? $# : 1))
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
coproc GAME { exec "$build/sudoku-story" --headless --data-dir "$tmp/data" --stats "$tmp/stats.json" "$@" --script - 2>/dev/null; }
pid=$GAME_PID
out=${GAME[0]} in=${GAME[1]}
marks=""
while IFS= read -r line; do
  if [[ $line == "#@rss "* ]]; then
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
    marks+="\"rssKb_${line#\#@rss }\": $rss, "
    continue
  fi
  [[ -z $line || $line == "#"* ]] && continue
  echo "$line" >&"$in"
  read -r answer <&"$out"
  if [[ $answer != ok* ]]; then
    echo "tour: '$line' answered: $answer" >&2
    exit 1
  fi
done <"$here/tour.txt"
exec {in}>&-
wait "$pid"
stats=$(tr -d '\n' <"$tmp/stats.json")
echo "{${marks}${stats#\{}"
