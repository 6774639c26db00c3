#!/usr/bin/env bash
# Under the current X display, a large one (run it inside xvfb-run with a 3840x2200 screen, as bench/run.sh does):
# resize to the next drawn frame, for GNOME Sudoku and each game build given, runs taken in turn: the game starts at
# 1280x720 (GNOME Sudoku at its own first size) and its window is resized to 1920x1080 or 2560x1440 once drawn.
# Prints lines "resize-WxH LABEL {json from bench_xwatch}"; LABEL is "gnome-sudoku" or the build folder.
# Usage: bench/engine/xlarge.sh RUNS BUILD_DIR...
set -euo pipefail
runs=$1
shift
watch=${SUDOKU_XWATCH:-$1/bench/xwatch/bench_xwatch}
seed=${SUDOKU_SEED:-$(dirname "$watch")/../seed/bench_seed}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
peer=$(command -v gnome-sudoku || echo /usr/games/gnome-sudoku)
measure() { # LABEL SIZE COMMAND...
  local label=$1 size=$2
  shift 2
  rm -rf "$tmp/home" && mkdir -p "$tmp/home"
  "$seed" "$tmp/home/data"
  local result
  result=$(HOME=$tmp/home XDG_DATA_HOME=$tmp/home/.local/share XDG_CONFIG_HOME=$tmp/home/.config \
    XDG_CACHE_HOME=$tmp/home/.cache SDL_AUDIODRIVER=dummy \
    dbus-run-session -- "$watch" --settle 1 --resize "$size" -- "$@" 2>/dev/null | grep "^{" | tail -1) ||
    result='{"failed": true}'
  echo "resize-$size $label $result"
}
for i in $(seq "$runs"); do
  for size in 1920x1080 2560x1440; do
    measure gnome-sudoku "$size" "$peer"
    for build in "$@"; do
      measure "$build" "$size" "$build/sudoku-story" --data-dir "$tmp/home/data" --size 1280x720
    done
  done
done
