#!/usr/bin/env bash
# Installs what the tests need, builds them with the sanitizers (build-test/) and runs every test, the browser
# version's too.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh tools/apt-packages.txt tools/apt-packages-test.txt tools/apt-packages-web.txt
# The cloud tests run against the cloud CLI's document-store emulator; say so before the long build.
command -v gcloud >/dev/null || { echo "test.sh: the gcloud CLI is missing; the cloud tests need its document-store emulator (install google-cloud-cli and google-cloud-cli-firestore-emulator from Google's apt repository)" >&2; exit 1; }
tools/check-format.sh
# The game as a distribution builds it offline, without the cloud client: Release, only what the package holds,
# packaged as a .deb (Debian layout) that the install tests unpack and start.
cmake -S . -B build-offline -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUDOKU_CLOUD=OFF -DSUDOKU_INSTALL_BINDIR=games \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build build-offline --target sudoku_package_parts
(cd build-offline && rm -f sudoku-story_*.deb && cpack -G DEB >/dev/null)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSUDOKU_SANITIZE=ON -DSUDOKU_TESTS=ON -DSUDOKU_BENCH=ON >/dev/null
cmake --build build-test
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
jobs=$(nproc)
# Tests clean up after themselves: they run with a scratch TMPDIR that must be empty when they are done.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch
# The local cloud peers (sign-in and document store) run around the tests when their script exists.
if [ -x tests/peers/with-peers.sh ]; then
  tests/peers/with-peers.sh ctest --test-dir build-test --output-on-failure -j "$jobs"
else
  ctest --test-dir build-test --output-on-failure -j "$jobs"
fi
# Every parser of outside data under libFuzzer for a short fixed budget each (fuzz/run-long.sh runs them longer).
fuzz/run.sh 3
# The browser version: built with emscripten (libraries cached outside the clone) and played in headless Chromium.
web/test.sh
left=$(ls -A "$scratch")
if [ -n "$left" ]; then
  echo "tests left files in TMPDIR (each test must remove what it makes):"
  echo "$left"
  exit 1
fi
