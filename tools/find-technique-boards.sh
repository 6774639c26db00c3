#!/usr/bin/env bash
# Finds boards for the techniques the shipped stages rarely or never need (the table cases of
# tests/logic/ExplanationTest.cpp and the book's Try-it boards): for each technique, generated puzzles whose
# grading uses it, one puzzle line each, from puzzlegen --find. The same seed always gives the same boards.
# Usage: tools/find-technique-boards.sh [release build dir, default build-rel] [count per technique, default 1]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-rel}
count=${2:-1}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUDOKU_CLOUD=OFF >/dev/null
fi
ninja -C "$build" puzzlegen >/dev/null
tool=$build/tools/puzzlegen/puzzlegen
# Technique name (as puzzlegen spells it) and the level whose puzzles use it.
while IFS=: read -r technique level; do
  printf '%s (%s):\n' "$technique" "$level"
  "$tool" --find "$technique" --count "$count" --level "$level" --seed 7 | sed 's/^/  /'
done <<'LIST'
jellyfish:hard
skyscraper:hard
2-string kite:hard
empty rectangle:hard
w-wing:hard
unique rectangle type 1:expert
unique rectangle type 2:expert
bug+1:expert
finned x-wing:expert
simple colouring:expert
finned swordfish:expert
x-chain:expert
xy-chain:expert
LIST
