#!/usr/bin/env bash
# Builds the browser version (web/build.sh) and serves it on http://127.0.0.1:8000/ until interrupted.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/web/build.sh"
echo "Serving the game on http://127.0.0.1:8000/ (Ctrl+C stops)"
cd "$top/build-web"
exec python3 -m http.server 8000 --bind 127.0.0.1
