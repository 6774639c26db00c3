#!/usr/bin/env bash
# Screenshots of the play aids in every theme (docs/shots/play/): the game headless under the driver, stage 1 on Easy,
# with mistakes shown, a conflict, a mistake, a hint, filled notes and a chosen digit; then the options, the restart
# question and the colour panel. Usage: tools/shots/play-shots.sh [BUILD_DIR] (default build-test).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
game=${1:-$top/build-test}/sudoku-story
out=$top/docs/shots/play
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
themes=(White Gray Black Contrast)
for t in 0 1 2 3; do
  name=$(echo "${themes[$t]}" | tr 'A-Z' 'a-z')
  cat > "$work/script.txt" <<SCRIPT
waitfor 04.Ingame
wait 0.6
tap Canvas/Tutorial/Close
wait 0.6
tap Canvas/Header/Color
wait 0.7
tap Canvas/ColorPanel/Card/${themes[$t]}
wait 0.5
shot $out/colours-$name.png
tap Canvas/ColorPanel/Card/Close
wait 0.7
tap Canvas/Header/Options
wait 0.8
tap Canvas/OptionPanel/Card/Mistakes
shot $out/options-$name.png
tap Canvas/OptionPanel/Card/Close
wait 0.8
key f
tap Canvas/Board/Cell2
key 3
tap Canvas/Board/Cell4
key 8
tap Canvas/Board/Cell6
tap Canvas/Controls/Hint
wait 1
tap Canvas/Board/Cell4
wait 0.3
shot $out/board-$name.png
tap Canvas/Header/Options
wait 0.8
tap Canvas/OptionPanel/Card/Reset
wait 0.2
shot $out/restart-$name.png
tap Canvas/OptionPanel/Confirm/Card/No
tap Canvas/OptionPanel/Card/Close
wait 0.8
SCRIPT
  rm -rf "$work/data"
  SUDOKU_ADS_CONSENT=agree "$game" --headless --data-dir "$work/data" --scene 04.Ingame --stage 1 --level 0 \
    --size 1080x1920 --script "$work/script.txt" >/dev/null 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
done
# The statistics screen after a clear (from the main screen), and the prompt of an empty stock with ads declined.
board=$(sed -n '/<easy>/,/<\/easy>/p' "$top/assets/sudoku.xml" | grep -o 'problem="[^"]*"' | sed -n 1p | cut -d'"' -f2)
{
  echo "waitfor 04.Ingame"
  echo "wait 0.6"
  echo "tap Canvas/Tutorial/Close"
  echo "wait 1"
  i=0
  for v in $(echo "$board" | tr ',' ' '); do
    if [ "$v" -lt 0 ]; then echo "tap Canvas/Board/Cell$i"; echo "key $((-v))"; fi
    i=$((i + 1))
  done
  echo "wait 3"
  echo "shot $out/clear.png"
  echo "tap Canvas/ClearPanel/Card/Main"
  echo "waitfor 02.Main"
  echo "tap Canvas/Header/Stats"
  echo "wait 0.5"
  echo "shot $out/stats.png"
} > "$work/stats.txt"
rm -rf "$work/data"
SUDOKU_ADS_CONSENT=agree "$game" --headless --data-dir "$work/data" --scene 04.Ingame --stage 1 --level 0 \
  --size 1080x1920 --script "$work/stats.txt" >/dev/null 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
cat > "$work/nohints.txt" <<SCRIPT
waitfor 04.Ingame
wait 0.6
tap Canvas/Board/Cell2
tap Canvas/Controls/Hint
shot $out/no-hints.png
SCRIPT
rm -rf "$work/data"
# No hints in stock (the records' "reserved_hints_clearStage"), the tutorial seen, ads declined for the run.
mkdir -p "$work/data"
sqlite3 "$work/data/prefs.db" "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, ivalue INTEGER, tvalue TEXT);
  INSERT INTO prefs VALUES ('User', NULL, '0_0_1'), ('Tuto', 0, NULL), ('TermsOfService', 1, NULL), ('LoadOld', 1, NULL);"
SUDOKU_ADS_CONSENT=decline "$game" --headless --data-dir "$work/data" --scene 04.Ingame --stage 1 --level 0 \
  --size 1080x1920 --script "$work/nohints.txt" >/dev/null 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
echo "play shots written to $out"
