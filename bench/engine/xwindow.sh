#!/usr/bin/env bash
# Under the current X display (run it inside xvfb-run, as bench/run.sh does): exec to first drawn window, peak
# memory, and the main thread's wake-ups a second on an idle screen, for GNOME Sudoku and the game builds given, runs
# taken in turn. Every run gets a fresh home, data folder and session bus (dbus-run-session), as after a log-in; the
# game plays with audio on (SDL's disk driver writing to /dev/null).
# Usage: bench/engine/xwindow.sh RUNS IDLE_SECONDS BUILD_DIR...
# Prints lines "LABEL {json from bench_xwatch}"; LABEL is "gnome-sudoku", the build folder (a fresh data folder), or
# "returning:" and the build folder: a returning player's data folder (terms accepted, the ads question answered,
# stage 1 cleared; made by SUDOKU_SEED, bench_seed), whose game opens on the title, drawn once its art is.
set -euo pipefail
runs=$1 idle=$2
shift 2
watch=${SUDOKU_XWATCH:-$1/bench/xwatch/bench_xwatch} # SUDOKU_XWATCH: when the first build has no benchmarks
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
peer=$(command -v gnome-sudoku || echo /usr/games/gnome-sudoku)
seed=${SUDOKU_SEED:-$(dirname "$watch")/../seed/bench_seed}
measure() { # LABEL IDLE COMMAND...
  local label=$1 idleSeconds=$2
  shift 2
  rm -rf "$tmp/home" && mkdir -p "$tmp/home"
  [[ $label == returning:* ]] && "$seed" "$tmp/home/data"
  local result
  result=$(HOME=$tmp/home XDG_DATA_HOME=$tmp/home/.local/share XDG_CONFIG_HOME=$tmp/home/.config \
    XDG_CACHE_HOME=$tmp/home/.cache SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
    dbus-run-session -- "$watch" --settle 1 --idle "$idleSeconds" -- "$@" 2>/dev/null | grep "^{" | tail -1) || result='{"failed": true}'
  echo "$label $result"
}
for i in $(seq "$runs"); do
  # The last run of each program also watches it idle.
  idleNow=0
  [[ $i == "$runs" ]] && idleNow=$idle
  measure gnome-sudoku "$idleNow" "$peer"
  for build in "$@"; do
    measure "$build" "$idleNow" "$build/sudoku-story" --data-dir "$tmp/home/data"
    measure "returning:$build" 0 "$build/sudoku-story" --data-dir "$tmp/home/data"
  done
done
