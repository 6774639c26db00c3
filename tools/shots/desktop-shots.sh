#!/usr/bin/env bash
# Screenshots of the screens on desktop window shapes (docs/shots/desktop/): every screen in landscape (1280x720) and
# portrait (540x960) in English, and on a tall portrait window narrower than 9:16 (540x1200, the shape of 1080x2400)
# in English; the main screen, options, keys page, story viewer and play in German, Russian and Japanese (landscape
# and portrait).
# The game runs headless under the driver with a seeded data folder (stage 20 cleared).
# Usage: tools/shots/desktop-shots.sh [BUILD_DIR] (default build-test).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
game=${1:-$top/build-test}/sudoku-story
out=$top/docs/shots/desktop
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# seed DIR LANGUAGE_CODE [fresh]: a returning player on Easy, or (fresh) a first start that still asks for the terms.
seed() {
  rm -rf "$1"
  mkdir -p "$1"
  local rows="('LoadOld',0,NULL),('Hand',0,NULL),('Login',-1,NULL),('User',NULL,'0_5_20'),('Option',NULL,'1_1_$2_0_0_0')"
  [ "${3:-}" = fresh ] && rows="('Tuto',1,NULL)" || rows="$rows,('TermsOfService',0,NULL)"
  sqlite3 "$1/prefs.db" "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, ivalue INTEGER, tvalue TEXT);
    INSERT OR REPLACE INTO prefs VALUES $rows;"
}

# run SIZE LANGUAGE_CODE SCRIPT [fresh|consent]: consent leaves the ads question unanswered.
run() {
  seed "$work/data" "$2" "${4:-}"
  local consent=agree
  [ "${4:-}" = consent ] && consent=
  SUDOKU_ADS_CONSENT=$consent "$game" --headless --data-dir "$work/data" --size "$1" --script "$3" >/dev/null 2>&1 ||
    { echo "desktop-shots: the run at $1 ($3) failed" >&2; exit 1; }
}

for shape in landscape:1280x720 portrait:540x960 tall:540x1200; do
  name=${shape%%:*} size=${shape#*:}
  p="$out/$name"
  cat > "$work/first.txt" <<SCRIPT
waitfor +GDPR
wait 0.5
key tab
key shift+tab
shot $p-terms-en.png
key return
waitfor 01.Title
wait 3
shot $p-title-en.png
SCRIPT
  run "$size" 10 "$work/first.txt" fresh
  printf 'waitfor 01.Title\nwait 1\nkey tab\nshot %s\n' "$p-consent-en.png" > "$work/consent.txt"
  run "$size" 10 "$work/consent.txt" consent
  cat > "$work/all.txt" <<SCRIPT
goto 02.Main
wait 1
shot $p-main-en.png
tap Canvas/Header/Level
wait 1
shot $p-difficulty-en.png
back
wait 1
tap Canvas/Header/Options
wait 1
shot $p-options-en.png
tap Canvas/Option/Panel/Keys
wait 0.3
shot $p-keys-en.png
back
wait 0.3
tap Canvas/Option/Panel/Body/Main/Achieve
wait 1
shot $p-achievements-en.png
back
wait 1
back
wait 1
tap Canvas/Gallery/Detail
wait 1
shot $p-gallery-en.png
back
wait 1
tap Canvas/Story
wait 0.2
shot $p-loading-en.png
waitfor 03.Story
wait 0.5
shot $p-story-en.png
goto 04.Ingame
wait 1
tap Canvas/Header/Tutorial
wait 1
shot $p-tutorial-en.png
back
wait 1
tap Canvas/Board/Cell2
key 5
shot $p-play-en.png
SCRIPT
  run "$size" 10 "$work/all.txt"
  [ "$name" = tall ] && continue
  for lang in de:15 ru:30 jp:22; do
    code=${lang%%:*} id=${lang#*:}
    cat > "$work/lang.txt" <<SCRIPT
goto 02.Main
wait 1
shot $p-main-$code.png
tap Canvas/Header/Options
wait 1
shot $p-options-$code.png
tap Canvas/Option/Panel/Keys
wait 0.3
shot $p-keys-$code.png
back
wait 0.3
back
wait 1
goto 03.Story
wait 0.5
shot $p-story-$code.png
goto 04.Ingame
wait 1
tap Canvas/Board/Cell2
key tab
shot $p-play-$code.png
SCRIPT
    run "$size" "$id" "$work/lang.txt"
  done
done
echo "desktop shots written to $out"
