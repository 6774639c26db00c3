#!/usr/bin/env bash
# Fails when any C++ file of the tree (committed or not yet) differs from clang-format's layout (.clang-format).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "format: clang-format is missing (Debian package clang-format)" >&2; exit 1; }
if git rev-parse --git-dir >/dev/null 2>&1; then
  list() { { git ls-files; git ls-files --others --exclude-standard; } | grep -E '\.(cpp|h|hpp)$' | sort -u; }
else
  list() { find . -path ./node_modules -prune -o -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' \) -print; }
fi
# One clang-format per file, several at a time; each bad file is named with the command that fixes it.
bad=$(list | while read -r f; do [ -f "$f" ] && printf '%s\0' "$f"; done |
  xargs -0 -r -n 20 -P "$(nproc)" sh -c 'for f; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh)
if [ -n "$bad" ]; then
  echo "$bad" | sed 's/^/format: differs from .clang-format (run: clang-format -i FILE): /'
  exit 1
fi
