#!/usr/bin/env bash
# Screenshots of free play, the player's own puzzle, the pause, the Keys page and the title's Continue
# (docs/shots/freeplay/): portrait (540x960) and landscape (1280x720), in English and Japanese. The game runs headless
# under the driver with a seeded data folder (a returning player, stage 20 cleared).
# Usage: tools/shots/freeplay-shots.sh [BUILD_DIR] (default build-test).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
game=${1:-$top/build-test}/sudoku-story
out=$top/docs/shots/freeplay
[ -x "$game" ] || { echo "freeplay-shots: no game at $game (build it first)" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# seed LANGUAGE_CODE: a returning player with the ads question answered and a free-play Hard statistic.
seed() {
  rm -rf "$work/data"
  mkdir -p "$work/data/ads"
  echo agree >"$work/data/ads/consent.txt"
  sqlite3 "$work/data/prefs.db" "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, ivalue INTEGER, tvalue TEXT);
    INSERT INTO prefs VALUES ('TermsOfService',0,NULL),('LoadOld',0,NULL),('Hand',0,NULL),('Login',-1,NULL),
      ('Tuto',0,NULL),('User',NULL,'0_5_20'),('Option',NULL,'1_1_$1_0_0_0'),
      ('FreeStats2',NULL,'3_61000_200000_1_2_1_1_20000');"
}

for language in 10 22; do
  lang=$([ $language = 10 ] && echo en || echo ja)
  for size in 540x960 1280x720; do
    shape=$([ $size = 540x960 ] && echo portrait || echo landscape)
    name() { echo "$out/$1-$lang-$shape.png"; }
    seed $language
    cat >"$work/script" <<SCRIPT
goto 02.Main
wait 0.3
tap Canvas/Header/FreePlay
wait 0.4
shot $(name chooser)
tap Canvas/FreePlay/Card/Hard
waitfor 04.Ingame
wait 2
shot $(name free-hard)
key f
key p
wait 0.2
shot $(name pause)
key p
key f1
wait 0.3
shot $(name keys)
key f1
key s
wait 0.5
tap Stats/Panel/Card/FreePlay
wait 0.2
shot $(name stats-free-play)
back
wait 0.4
goto 02.Main
wait 0.3
tap Canvas/Header/FreePlay
wait 0.4
tap Canvas/FreePlay/Card/Own
waitfor 04.Ingame
paste 1........2........3........4........5........6........7........8........9........
wait 0.2
shot $(name own-refused)
goto 01.Title
key space
wait 0.3
shot $(name title-continue)
SCRIPT
    "$game" --headless --data-dir "$work/data" --size "$size" --script "$work/script" >/dev/null 2>"$work/log" || {
      echo "freeplay-shots: the run at $size, language $language failed:" >&2
      grep -v INFO "$work/log" >&2
      exit 1
    }
  done
done
echo "freeplay-shots: $(ls "$out" | wc -l) screenshots in $out"
