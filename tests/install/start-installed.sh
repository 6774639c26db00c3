#!/usr/bin/env bash
# Starts an installed game headless from its own place and checks it drew the title from the installed assets.
# usage: start-installed.sh BINARY WORK_DIR   (BINARY under PREFIX/bin or PREFIX/games; WORK_DIR is scratch)
set -euo pipefail
game=$1
work=$2
prefix=$(cd "$(dirname "$game")/.." && pwd)
mkdir -p "$work/data"
cat >"$work/script" <<SCRIPT
wait 1
tap Canvas/SafeArea/Popup/Accept
waitfor 01.Title 20
wait 1
shot $work/title.png
SCRIPT
# Nothing from the build: no asset override, no game path; the desktop's language is English.
if ! env -u SUDOKU_ASSETS -u SUDOKU_GAME LANGUAGE=en LC_ALL=C SUDOKU_ADS_CONSENT=agree ASAN_OPTIONS=detect_leaks=0 \
    "$game" --headless --size 540x960 --data-dir "$work/data" --script "$work/script" >"$work/out" 2>&1; then
  echo "FAIL: the installed game did not reach the title"; cat "$work/out"; exit 1
fi
log="$work/data/log.txt"
[ -f "$log" ] || { echo "FAIL: no log in the data folder"; exit 1; }
grep -qF "assets from $prefix/share/sudoku-story/assets" "$log" ||
  { echo "FAIL: the game did not take its assets from $prefix/share/sudoku-story/assets"; cat "$log"; exit 1; }
if grep -E "not found|cannot load|cannot open" "$log"; then
  echo "FAIL: the installed game is missing files (above)"; exit 1
fi
# The title was drawn: a real picture, not an empty frame.
size=$(stat -c %s "$work/title.png")
[ "$size" -gt 20000 ] || { echo "FAIL: the title screenshot is only $size bytes"; exit 1; }
echo "started from $prefix: title drawn ($size bytes)"
