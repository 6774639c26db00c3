#!/usr/bin/env bash
# Writes docs/before-after.png: the twelve pages and the character sheet as they were at REV (top) and as they are now.
# Usage: tools/storyart/before-after.sh REV [ARTSHEET]   (ARTSHEET: the artsheet binary, default build/tools/artsheet/artsheet)
set -euo pipefail
cd "$(dirname "$0")/../.."
rev=${1:?usage: before-after.sh REV [ARTSHEET]}
artsheet=${2:-build/tools/artsheet/artsheet}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/old"
git archive "$rev" assets/art/illust tools/storyart | tar -x -C "$work/old"
python3 "$work/old/tools/storyart/storyart.py" --sheet "$work/old-sheet.svg"
python3 tools/storyart/storyart.py --sheet "$work/new-sheet.svg"
pages() { for i in 00 01 02 03 04 05 06 07 08 09 10 11; do echo "$1/illust$i.svg"; done; }
# shellcheck disable=SC2046
python3 tools/storyart/montage.py "$work/pages.svg" 12 300 $(pages "$work/old/assets/art/illust") $(pages assets/art/illust)
python3 tools/storyart/montage.py "$work/sheets.svg" 2 1800 "$work/old-sheet.svg" "$work/new-sheet.svg"
"$artsheet" --one "$work/pages.svg" 3756 docs/before-after.png
"$artsheet" --one "$work/sheets.svg" 3636 docs/before-after-characters.png
