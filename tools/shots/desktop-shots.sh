#!/usr/bin/env bash
# Screenshots of every screen on desktop window shapes (docs/shots/desktop/): in landscape (1280x720) and portrait
# (540x960) in English, German, Russian and Japanese, and on a tall portrait window narrower than 9:16 (540x1200, the
# shape of 1080x2400) in English. Screens: terms, ads consent, title, main, difficulty board, options, keys page,
# achievements, gallery card's detail, loading overlay, story viewer, play, in-game options, tutorial, clear panel.
# The game runs headless under the driver with a seeded data folder (stage 20 cleared; play on stage 1, Easy).
# Usage: tools/shots/desktop-shots.sh [BUILD_DIR] (default build-test).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
game=${1:-$top/build-test}/sudoku-story
out=$top/docs/shots/desktop
[ -x "$game" ] || { echo "desktop-shots: no game at $game (build it first)" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The first Easy board (stage 1): its blanks are the negated digits of the solution.
board=$(sed -n '/<easy>/,/<\/easy>/p' "$top/assets/sudoku.xml" | grep -o 'problem="[^"]*"' | sed -n 1p | cut -d'"' -f2)
[ -n "$board" ] || { echo "desktop-shots: no Easy board in assets/sudoku.xml" >&2; exit 1; }

# seed DIR LANGUAGE_CODE [fresh]: a returning player on Easy, or (fresh) a first start that still asks for the terms.
seed() {
  rm -rf "$1"
  mkdir -p "$1"
  local rows="('LoadOld',0,NULL),('Hand',0,NULL),('Login',-1,NULL),('User',NULL,'0_5_20'),('Option',NULL,'1_1_$2_0_0_0')"
  [ "${3:-}" = fresh ] && rows="('Tuto',1,NULL),('Option',NULL,'1_1_$2_0_0_0')" || rows="$rows,('TermsOfService',0,NULL)"
  sqlite3 "$1/prefs.db" "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, ivalue INTEGER, tvalue TEXT);
    INSERT OR REPLACE INTO prefs VALUES $rows;"
}

# run SIZE LANGUAGE_CODE SCRIPT fresh|consent|returning [GAME_OPTION...]: consent leaves the ads question unanswered.
run() {
  local size=$1 language=$2 script=$3 kind=$4
  shift 4
  seed "$work/data" "$language" "$kind"
  local consent=agree
  [ "$kind" = consent ] && consent=
  SUDOKU_ADS_CONSENT=$consent "$game" --headless --data-dir "$work/data" --size "$size" --script "$script" "$@" \
    >/dev/null 2>"$work/log" || {
    echo "desktop-shots: the run at $size, language $language failed; its script:" >&2
    sed 's/^/  /' "$script" >&2
    echo "desktop-shots: the game said:" >&2
    tail -20 "$work/log" >&2
    exit 1
  }
}

# shots SHAPE SIZE LANGUAGE LANGUAGE_CODE: every screen of one shape in one language.
shots() {
  local p="$out/$1" size=$2 lang=$3 id=$4
  cat > "$work/first.txt" <<SCRIPT
waitfor +GDPR
wait 0.5
key tab
key shift+tab
shot $p-terms-$lang.png
key return
waitfor 01.Title
wait 3
shot $p-title-$lang.png
SCRIPT
  run "$size" "$id" "$work/first.txt" fresh
  printf 'waitfor 01.Title\nwait 1\nkey tab\nshot %s\n' "$p-consent-$lang.png" > "$work/consent.txt"
  run "$size" "$id" "$work/consent.txt" consent
  cat > "$work/screens.txt" <<SCRIPT
goto 02.Main
wait 1
shot $p-main-$lang.png
tap Canvas/Header/Level
wait 1
shot $p-difficulty-$lang.png
back
wait 1
tap Canvas/Header/Options
wait 1
shot $p-options-$lang.png
tap Canvas/Option/Panel/Keys
wait 0.3
shot $p-keys-$lang.png
back
wait 0.3
tap Canvas/Option/Panel/Body/Main/Achieve
wait 1
shot $p-achievements-$lang.png
back
wait 1
back
wait 1
tap Canvas/Gallery/Detail
wait 1
shot $p-gallery-$lang.png
back
wait 1
tap Canvas/Story
wait 0.2
shot $p-loading-$lang.png
waitfor 03.Story
wait 0.5
shot $p-story-$lang.png
SCRIPT
  run "$size" "$id" "$work/screens.txt" returning
  # In play on stage 1: a digit entered (with the focus ring shown), the options, the tutorial, then the board
  # solved for the clear panel.
  {
    echo "waitfor 04.Ingame"
    echo "wait 1"
    echo "tap Canvas/Board/Cell2"
    echo "key 4"
    echo "key tab"
    echo "shot $p-play-$lang.png"
    echo "tap Canvas/Header/Options"
    echo "wait 1"
    echo "shot $p-ingame-options-$lang.png"
    echo "tap Canvas/OptionPanel/Card/Close"
    echo "wait 1"
    echo "tap Canvas/Header/Tutorial"
    echo "wait 1"
    echo "shot $p-tutorial-$lang.png"
    echo "back"
    echo "wait 1"
    local i=0 v
    for v in ${board//,/ }; do
      # Cell 2 holds its digit already.
      if [ "$v" -lt 0 ] && [ "$i" -ne 2 ]; then
        echo "tap Canvas/Board/Cell$i"
        echo "key $((-v))"
      fi
      i=$((i + 1))
    done
    echo "wait 3"
    echo "shot $p-clear-$lang.png"
  } > "$work/play.txt"
  run "$size" "$id" "$work/play.txt" returning --scene 04.Ingame --stage 1 --level 0
}

for shape in landscape:1280x720 portrait:540x960; do
  for lang in en:10 de:15 ru:30 jp:22; do
    shots "${shape%%:*}" "${shape#*:}" "${lang%%:*}" "${lang#*:}"
  done
done
shots tall 540x1200 en 10
echo "desktop shots written to $out"
