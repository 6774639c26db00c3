#!/usr/bin/env bash
# Installs what the game needs, builds it (Release, build/) and starts it in a window. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh tools/apt-packages.txt
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build
exec build/sudoku-story "$@"
