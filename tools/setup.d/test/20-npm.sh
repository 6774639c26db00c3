#!/usr/bin/env bash
# Installs the npm tools of the tests' local cloud peers (package-lock.json at the root); the game needs none.
# Quiet and idempotent: `npm ci` runs only when node_modules does not match the lockfile yet.
set -euo pipefail
top=$(cd "$(dirname "$0")/../../.." && pwd)
cd "$top"
[ -f package-lock.json ] || exit 0
if ! command -v npm >/dev/null; then
  echo "setup: npm is missing (Debian package npm); the local cloud peers of the tests cannot be installed" >&2
  exit 1
fi
stamp=node_modules/.sudoku-lock.sha256
want=$(sha256sum package-lock.json | cut -d' ' -f1)
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
  exit 0
fi
echo "setup: npm ci (the local cloud peers of the tests)"
npm ci --no-audit --no-fund --loglevel=error >/dev/null
echo "$want" >"$stamp"
