#!/usr/bin/env bash
# Runs every fuzz target for longer (default 300 s each; ./test.sh gives each 3 s). Usage: fuzz/run-long.sh [SECONDS]
set -euo pipefail
exec "$(dirname "$0")/run.sh" "${1:-300}"
