#!/usr/bin/env bash
# Tests of the browser version: builds the test build (web/build.sh --test), then checks that the subset fonts
# cover every text, runs the unit tests that differ in this build under node (the decimal text, the cipher
# against the openssl command line's vectors), and plays the game in Debian's headless Chromium
# (web/tests/*.test.js, driven with puppeteer-core over the DevTools protocol).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
tools/install-deps.sh tools/apt-packages.txt tools/apt-packages-test.txt tools/apt-packages-web.txt
[ -d node_modules/puppeteer-core ] || { echo "web/test.sh: puppeteer-core is missing (npm ci)" >&2; exit 1; }
web/build.sh --test
work=build-web-work/wasm-test
echo "web/test: glyph coverage of the subset fonts"
/usr/bin/python3 web/check-glyphs.py build-web-work/stage
echo "web/test: unit tests under node"
bash tests/player_services/make_cipher_vectors.sh 51420936184702593816470259318470 "$work/cipher_vectors.txt" \
  tests/player_services/vectors/*
node "$work/app/web_unit_tests.js"
echo "web/test: the game in headless Chromium"
node --test --test-reporter=spec web/tests/
