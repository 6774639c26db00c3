#!/usr/bin/env bash
# Makes the store screenshots (docs/screenshots/*.png) with the game's automation driver, from a fresh player.
# usage: packaging/make-screenshots.sh [GAME_BINARY]   (default build-rel/sudoku-story, then build/sudoku-story)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-}
if [ -z "$game" ]; then
  for candidate in "$top/build-rel/sudoku-story" "$top/build/sudoku-story"; do
    [ -x "$candidate" ] && { game=$candidate; break; }
  done
fi
[ -x "$game" ] || { echo "make-screenshots: no game binary (build it first, or pass its path)" >&2; exit 1; }
out="$top/docs/screenshots"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
size=${SCREENSHOT_SIZE:-1280x720}
cat >"$work/script" <<SCRIPT
wait 1
tap Canvas/SafeArea/Popup/Accept
waitfor 01.Title 20
wait 1.5
shot $work/title.png
goto 02.Main
wait 1.5
shot $work/main.png
tap Canvas/Grid/Content/Stage1
waitfor 04.Ingame 20
wait 1
tap Canvas/Tutorial/Close
wait 0.5
tap Canvas/Board/Cell40
wait 0.5
shot $work/board.png
SCRIPT
# A release with a cloud project offers both ways in on the title; the player's own settings play no part.
mkdir -p "$work/config/sudoku-story"
printf 'project-id = demo-project\napi-key = demo-key\noauth-client-id = demo-client\n' >"$work/config/sudoku-story/cloud.conf"
env -u FIREBASE_AUTH_EMULATOR_HOST -u FIRESTORE_EMULATOR_HOST XDG_CONFIG_HOME="$work/config" LANGUAGE=en \
  SUDOKU_ADS_CONSENT=agree "$game" --headless --size "$size" --data-dir "$work/data" --script "$work/script" >/dev/null 2>"$work/log" ||
  { cat "$work/log" >&2; exit 1; }
for name in title main board; do
  cp "$work/$name.png" "$out/$name.png"
  echo "wrote docs/screenshots/$name.png ($size)"
done
