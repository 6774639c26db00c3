#!/usr/bin/env bash
# Writes the fuzz targets' small seed corpora into fuzz/seeds/ from the project's own files and formats.
# Usage: fuzz/make-seeds.sh   (run again when a format changes; the seeds are committed)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
seeds="$here/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"/{board_string,puzzle_xml,records,legacy_import,cipher,text_tables,signin_replies,games_files,prefs_db,puzzle_paste}

# Board strings: all open, notes, digits and givens.
tokens=()
for i in $(seq 0 80); do tokens+=("E"); done
(IFS=_; echo -n "${tokens[*]}") >"$seeds/board_string/open"
tokens[40]="N012345678"; tokens[41]="I5"; tokens[42]="W3"
(IFS=_; echo -n "${tokens[*]}") >"$seeds/board_string/notes"

# The puzzle document: the first two stages of the test fixture.
head -c 2048 "$top/tests/fixtures/board/puzzles.xml" | sed -n '1,6p' >"$seeds/puzzle_xml/stages.xml"
echo '  </easy></data>' >>"$seeds/puzzle_xml/stages.xml"

# Records: "User" and "Option" as the game writes them, and damaged ones.
printf '0_5_12' >"$seeds/records/user"
printf '0_5_121_0_10_12.5_1_0' >"$seeds/records/user-option"
printf '0_-1_99999999999_' >"$seeds/records/damaged"

# Legacy documents (plain and enciphered) and cipher texts.
cp "$top/tests/player_services/vectors/legacy_document.xml" "$seeds/legacy_import/document.xml"
key=$(grep -o 'defaultKey = "[0-9A-Za-z]*"' "$top/game/player/Cipher.h" | cut -d'"' -f2)
hex=$(printf '%s' "$key" | od -An -tx1 -v | tr -d ' \n')
openssl enc -aes-256-ecb -K "$hex" -nosalt -in "$seeds/legacy_import/document.xml" | base64 -w0 \
  >"$seeds/legacy_import/enciphered"
cp "$seeds/legacy_import/enciphered" "$seeds/cipher/document"
printf '한글' | openssl enc -aes-256-ecb -K "$hex" -nosalt | base64 -w0 >"$seeds/cipher/korean"

# Text tables: the head of each shipped table.
head -n 4 "$top/assets/text/TextDataResource.tsv" >"$seeds/text_tables/game.tsv"
head -n 4 "$top/assets/text/GDPRTranslationData.tsv" >"$seeds/text_tables/terms.tsv"

# Sign-in answers and a loopback query.
printf '{"idToken":"e30.eyJzdWIiOiJnMSIsIm5hbWUiOiJQIn0.x","refreshToken":"r","localId":"u","expiresIn":"3600"}' \
  >"$seeds/signin_replies/session.json"
printf '{"users":[{"localId":"u","displayName":"P","providerUserInfo":[{"providerId":"google.com"}]}]}' \
  >"$seeds/signin_replies/lookup.json"
printf '{"error":{"code":400,"message":"INVALID_IDP_RESPONSE : bad","status":"INVALID_ARGUMENT"}}' \
  >"$seeds/signin_replies/error.json"
printf 'code=4%%2F0Ab&state=abc123&scope=openid' >"$seeds/signin_replies/query"

# The games service's files.
printf 'sudoku-saved-game 1\nrevision 2\nplayed-ms 5000\nmodified-ms 1700000000000\ndescription Saved at 2026\nlength 5\n\n0_5_3' \
  >"$seeds/games_files/saved-game"
printf 'g1 achievement_towards_the_moon 1700000000000\ng1 achievement_crying_wolf 1700000000001\n' \
  >"$seeds/games_files/achievements"
printf 'id=g12345678901234567890\r\nname=Wolf\r\n' >"$seeds/games_files/profile"

# A small preference file as the store writes it.
sqlite3 "$seeds/prefs_db/prefs.db" "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, ivalue INTEGER, tvalue TEXT);
  INSERT INTO prefs VALUES ('User', NULL, '0_5_12'), ('Option', NULL, '1_1_10_0_0_0'), ('LoadOld', 1, NULL);"
# The input that once overflowed the damaged-file scan: an unreadable value (its overflow chain broken) at the
# largest rowid.
rm -f "$seeds/prefs_db/last-rowid-unreadable.db"
sqlite3 "$seeds/prefs_db/last-rowid-unreadable.db" "PRAGMA journal_mode=DELETE;
  CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, ivalue INTEGER, tvalue TEXT);
  INSERT INTO prefs (rowid, key, ivalue, tvalue) VALUES (1, 'User', NULL, '0_7_12');
  INSERT INTO prefs (rowid, key, ivalue, tvalue) VALUES (9223372036854775807, 'N0_0', NULL, printf('%.*c', 20000, 'x'));" \
  >/dev/null
printf '\177\377\377\377' | dd of="$seeds/prefs_db/last-rowid-unreadable.db" bs=1 seek=$((3 * 4096)) conv=notrunc status=none

# Pasted puzzles: one on a line with dots, one in nine lines with zeros and spaces, one with two solutions.
printf '53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79' \
  >"$seeds/puzzle_paste/dots"
printf '530 070 000\n600 195 000\n098 000 060\n800 060 003\n400 803 001\n700 020 006\n060 000 280\n000 419 005\n000 080 079\n' \
  >"$seeds/puzzle_paste/lines"
printf '1........2........3........4........5........6........7........8........9........' \
  >"$seeds/puzzle_paste/two-solutions"
