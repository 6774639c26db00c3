#!/usr/bin/env bash
# The .deb that `cpack -G DEB` made in a Release build folder: its control data, lintian's verdict (no errors),
# then an unpacking with dpkg -x into a temporary root and a headless start of the game from there.
# usage: deb-test.sh PACKAGE_BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*"; exit 1; }
shopt -s nullglob
debs=("$build"/sudoku-story_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one sudoku-story_*.deb in $build (./test.sh makes it: cpack -G DEB there), found ${#debs[@]}"
deb=${debs[0]}
[ "$deb" -nt "$build/sudoku-story" ] || fail "$deb is older than the game it should hold: run cpack -G DEB in $build again"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

depends=$(dpkg-deb -f "$deb" Depends)
for need in fonts-noto-core fonts-noto-cjk xdg-utils libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libc6; do
  echo "$depends" | grep -Eq "(^|, )$need( |,|$)" || fail "Depends lacks $need: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = "sudoku-story" ] || fail "the package is not named sudoku-story"
[ "$(dpkg-deb -f "$deb" Section)" = "games" ] || fail "the package is not in section games"

# lintian fails (exit 1) on any error-level tag; the warnings are shown.
# Its scratch files go to our folder: lintian leaves some behind in TMPDIR.
if ! TMPDIR="$tmp" lintian --fail-on error --tag-display-limit 0 "$deb" >"$tmp/lintian.txt" 2>&1; then
  cat "$tmp/lintian.txt"
  fail "lintian reports errors (or could not run)"
fi
grep -E "^[WIP]: " "$tmp/lintian.txt" || true

dpkg -x "$deb" "$tmp/root"
game="$tmp/root/usr/games/sudoku-story"
[ -x "$game" ] || fail "no /usr/games/sudoku-story in the package"
"$game" --version | grep -qx "sudoku-story [0-9.]*" || fail "the packaged game's --version"
"$here/start-installed.sh" "$game" "$tmp/run"
echo "deb: lintian without errors, unpacked and started from $tmp/root"
