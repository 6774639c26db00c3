#!/usr/bin/env bash
# Fails when a C++ file changed since the last commit (or not yet committed) differs from clang-format's layout.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format not installed; skipping the format check"; exit 0; }
git rev-parse --git-dir >/dev/null 2>&1 || exit 0
files=$( { git diff --name-only HEAD 2>/dev/null; git ls-files --others --exclude-standard; } | grep -E '\.(cpp|h|hpp)$' | sort -u || true)
bad=0
for f in $files; do
  [ -f "$f" ] || continue
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "format: $f differs from .clang-format (run: clang-format -i $f)"; bad=1
  fi
done
exit $bad
