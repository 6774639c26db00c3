#!/usr/bin/env bash
# The frame times of the game's animations in a real window at one size, with the software renderer, under the
# current X display (run it inside xvfb-run with a screen large enough): a returning player on the main screen
# opens and closes the options panel, turns the stage grid's page, goes to the story (the loading overlay), turns a
# story page, and solves stage 1 (the clear wave). Each animation's drawn frames, present included, come from the
# driver's `stats`. Prints lines "NAME {json}" (NAME: panelOpen panelClose gridPage loading storyPage clearWave),
# then "machine {"load1": L}" with the one-minute load when the runs ended.
# Usage: bench/engine/animations.sh BUILD_DIR WIDTHxHEIGHT [SEED_TOOL]
set -euo pipefail
build=$1 size=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
seed=${3:-$build/bench/seed/bench_seed}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$seed" "$tmp/data"
# Stage 1 of Easy as shipped: open cells are negative, each the solution's digit.
problem=$(grep -m1 -o 'problem="[^"]*"' "$root/assets/sudoku.xml" | sed 's/problem="//; s/"//')
IFS=, read -r -a cells <<<"$problem"
{
  echo "waitfor 01.Title"
  echo "goto 02.Main"
  echo "wait 1"
  echo "stats $tmp/none.json"
  echo "tap Canvas/Header/Options"
  echo "wait 0.7"
  echo "stats $tmp/panelOpen.json"
  echo "back"
  echo "wait 0.7"
  echo "stats $tmp/panelClose.json"
  echo "wheel Canvas/Grid -1"
  echo "wait 0.6"
  echo "stats $tmp/gridPage.json"
  echo "wheel Canvas/Grid 1"
  echo "wait 0.6"
  echo "stats $tmp/none.json"
  echo "tap Canvas/Story"
  echo "waitfor 03.Story"
  echo "wait 0.8"
  echo "stats $tmp/loading.json"
  echo "tap Canvas/Pages/Next"
  echo "wait 1"
  echo "stats $tmp/storyPage.json"
  echo "back"
  echo "waitfor 02.Main"
  echo "wait 0.5"
  echo "tap Canvas/Grid/Content/Stage1"
  echo "waitfor 04.Ingame"
  echo "wait 1"
  last=-1
  for i in "${!cells[@]}"; do [[ ${cells[$i]} == -* ]] && last=$i; done
  for i in "${!cells[@]}"; do
    if [[ ${cells[$i]} == -* && $i != "$last" ]]; then
      echo "tap Canvas/Board/Cell$i"
      echo "key ${cells[$i]#-}"
    fi
  done
  echo "tap Canvas/Board/Cell$last"
  echo "wait 0.2"
  echo "stats $tmp/none.json"
  echo "key ${cells[$last]#-}"
  echo "wait 2"
  echo "stats $tmp/clearWave.json"
} >"$tmp/script.txt"
SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "$build/sudoku-story" --data-dir "$tmp/data" --size "$size" \
  --script "$tmp/script.txt" >"$tmp/out.txt" 2>&1 || { cat "$tmp/out.txt" >&2; exit 1; }
for name in panelOpen panelClose gridPage loading storyPage clearWave; do
  echo "$name $(tr -d '\n ' <"$tmp/$name.json")"
done
echo "machine {\"load1\": $(cut -d' ' -f1 /proc/loadavg)}"
