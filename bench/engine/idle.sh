#!/usr/bin/env bash
# A returning player's screens each left alone for IDLE seconds in a real window, under the current X display, in one
# run: the main thread's wake-ups a second (context switches, as /proc counts them) and the frames drawn, from the
# driver's `idle`. Prints lines "SCREEN {json}": title main play story gallery options achievements statistics keys.
# Usage: bench/engine/idle.sh BUILD_DIR [IDLE_SECONDS] [SEED_TOOL]
set -euo pipefail
build=$1 idle=${2:-10}
seed=${3:-$build/bench/seed/bench_seed}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$seed" "$tmp/data"
cat >"$tmp/script.txt" <<SCRIPT
waitfor 01.Title
wait 3
idle $idle $tmp/title.json
goto 02.Main
wait 2
idle $idle $tmp/main.json
tap Canvas/Gallery/Detail
wait 2
idle $idle $tmp/gallery.json
back
wait 1
tap Canvas/Header/Options
wait 1
idle $idle $tmp/options.json
tap Canvas/Option/Panel/Body/Main/Achieve
wait 1.5
idle $idle $tmp/achievements.json
tap Achievements/Panel/Card/Close
wait 0.6
back
wait 1
tap Canvas/Header/Stats
wait 1.5
idle $idle $tmp/statistics.json
back
wait 1
key f1
wait 1
idle $idle $tmp/keys.json
key f1
wait 1
tap Canvas/Story
waitfor 03.Story
wait 2
idle $idle $tmp/story.json
back
waitfor 02.Main
wait 1
tap Canvas/Grid/Content/Stage1
waitfor 04.Ingame
wait 2
idle $idle $tmp/play.json
SCRIPT
SDL_AUDIODRIVER=dummy "$build/sudoku-story" --data-dir "$tmp/data" --size 1280x720 --script "$tmp/script.txt" \
  >"$tmp/out.txt" 2>&1 || { grep -v INFO "$tmp/out.txt" >&2; exit 1; }
for screen in title main play story gallery options achievements statistics keys; do
  echo "$screen $(tr -d '\n' <"$tmp/$screen.json")"
done
