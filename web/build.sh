#!/usr/bin/env bash
# Builds the browser version into build-web/ (index.html, game.js, game.wasm, game.data, the manifest, the service
# worker and the icons): the game's own code with emscripten, its libraries from Debian source (web/libs.sh), the
# sounds and icons made by a native build of the project's tools, and fonts subset to the game's texts.
# `web/build.sh --test` builds build-web-test/ instead: the same page with the script driver's hook for the tests.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
variant=player
out=build-web
if [ "${1:-}" = "--test" ]; then
  variant=test
  out=build-web-test
fi
log() { echo "web/build: $*" >&2; }
tools/install-deps.sh tools/apt-packages.txt tools/apt-packages-web.txt
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs} # emcc's JavaScript optimiser needs Debian's acorn
prefix=$(web/libs.sh)
work=build-web-work
jobs=$(nproc)

# Native tools for the generated assets: the sounds and the icon rasters.
log "native tools (sounds, icons)"
cmake -S . -B "$work/native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUDOKU_CLOUD=OFF ${SUDOKU_WEB_CMAKE_ARGS:-} >/dev/null
cmake --build "$work/native" -j "$jobs" --target sudoku_sounds artsheet >/dev/null

# The data packed into game.data: the assets (source and generated) and the subset fonts at Debian's paths.
log "staging the data"
stage=$work/stage
rm -rf "$stage.new"
mkdir -p "$stage.new/assets"
cp -r assets/. "$stage.new/assets/"
cp -r "$work/native/assets/." "$stage.new/assets/"
/usr/bin/python3 web/subset-fonts.py "$stage.new" >/dev/null
# Only a changed stage relinks the game.
if [ -d "$stage" ] && diff -r -q "$stage" "$stage.new" --exclude=.stamp >/dev/null 2>&1; then
  rm -rf "$stage.new"
else
  rm -rf "$stage"
  mv "$stage.new" "$stage"
  touch "$stage/.stamp"
fi

log "the game ($variant)"
test_switch=OFF
[ "$variant" = test ] && test_switch=ON
emcmake cmake -S . -B "$work/wasm-$variant" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUDOKU_WEB_PREFIX="$prefix" \
  -DSUDOKU_WEB_STAGE="$top/$stage" -DSUDOKU_WEB_GENERATED_ASSETS="$top/$work/native/assets" \
  -DSUDOKU_WEB_TEST=$test_switch ${SUDOKU_WEB_CMAKE_ARGS:-} >/dev/null
cmake --build "$work/wasm-$variant" -j "$jobs" --target sudoku-story
[ "$variant" = test ] && cmake --build "$work/wasm-$variant" -j "$jobs" --target web_unit_tests

log "the page"
rm -rf "$out"
mkdir -p "$out"
cp "$work/wasm-$variant"/game.js "$work/wasm-$variant"/game.wasm "$work/wasm-$variant"/game.data "$out/"
/usr/bin/python3 web/make-page.py --out "$out" --variant "$variant" --artsheet "$work/native/tools/artsheet/artsheet"
log "done: $out/"
