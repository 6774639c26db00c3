#!/usr/bin/env bash
# Installs the Debian packages listed in the given files when any is missing, then runs the tools/setup.d steps.
# As root it runs apt itself; otherwise it prints the exact apt line and stops.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# A line is "package" or "package command": the second form counts as present when the command exists
# (Node.js from another source brings its own npm, which Debian's npm package would conflict with).
missing=()
for list in "$@"; do
  while read -r package command rest; do
    package=${package%%#*}
    [ -n "$package" ] || continue
    case "$command" in \#*) command= ;; esac
    if [ -n "$command" ] && command -v "$command" >/dev/null 2>&1; then continue; fi
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done < "$list"
done
if [ ${#missing[@]} -gt 0 ]; then
  line="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "These Debian packages are missing. Install them as root and run again:" >&2
    echo "  sudo sh -c '$line'" >&2
    exit 1
  fi
fi
# Further set-up steps, in name order: tools/setup.d/game/ always (none today: the game's build needs only the
# Debian packages); tools/setup.d/test/ (the npm tools of the local cloud peers) only when a test package list is
# among the arguments.
steps=("$top"/tools/setup.d/game/*.sh)
for list in "$@"; do
  case "$list" in *-test.txt) steps+=("$top"/tools/setup.d/test/*.sh) ;; esac
done
for step in "${steps[@]}"; do
  [ -e "$step" ] || continue
  bash "$step"
done
