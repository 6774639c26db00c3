#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: the validators' verdicts on the desktop files, the icon sizes, the
# man page, then a headless start from a copy of the prefix moved elsewhere (nothing points back at the tree).
# usage: install-test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
p="$tmp/prefix"
bin=
for candidate in "$p/bin/sudoku-story" "$p/games/sudoku-story"; do [ -x "$candidate" ] && bin=$candidate; done
[ -n "$bin" ] || fail "no PREFIX/bin/sudoku-story"
[ -d "$p/share/sudoku-story/assets/art" ] || fail "no assets in PREFIX/share/sudoku-story/assets"
[ -f "$p/share/sudoku-story/assets/text/TextDataResource.tsv" ] || fail "the texts are not installed"

desktop="$p/share/applications/$id.desktop"
[ -f "$desktop" ] || fail "no desktop entry $desktop"
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate has remarks: $out"
grep -qx "Categories=Game;LogicGame;" "$desktop" || fail "the desktop entry's categories are not Game;LogicGame;"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"

metainfo="$p/share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo $metainfo"
appstreamcli validate --no-net "$metainfo" >"$tmp/as.txt" 2>&1 || { cat "$tmp/as.txt"; fail "appstreamcli validate"; }
for part in "<release version=\"$("$bin" --version | cut -d' ' -f2)\"" "<content_rating type=\"oars-1.1\"" \
    "<project_license>GPL-3.0-or-later AND CC-BY-SA-4.0</project_license>" "<screenshot type=\"default\">"; do
  grep -qF "$part" "$metainfo" || fail "the metainfo lacks $part"
done
# Every screenshot the metainfo names is in the tree, made by packaging/make-screenshots.sh.
for shot in $(grep -o 'docs/screenshots/[a-z]*\.png' "$metainfo"); do
  [ -f "$here/../../$shot" ] || fail "the metainfo names $shot, which is not in the tree"
done

for size in 16 32 48 64 128 256 512; do
  png="$p/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || fail "no ${size}px icon"
  # PNG header: width and height as big-endian words at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the ${size}px icon is ${w}x${h}"
done
grep -q "<svg" "$p/share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"

man="$p/share/man/man6/sudoku-story.6.gz"
[ -f "$man" ] || fail "no man page in section 6"
warnings=$(MANWIDTH=80 man --warnings -l "$man" 2>&1 >/dev/null || true)
[ -z "$warnings" ] || fail "man page warnings: $warnings"
MANWIDTH=80 man -l "$man" 2>/dev/null | grep -q -- "--version" || fail "the man page does not show the options"

# The prefix moved elsewhere still runs: it finds its assets from its own place.
mv "$p" "$tmp/moved"
"$here/start-installed.sh" "$tmp/moved/${bin#"$p"/}" "$tmp/run"
echo "install: validators clean, icons 16..512, man page, start from a moved prefix"
