#!/usr/bin/env bash
# Installs the Debian packages listed in the given files when any is missing, then runs tools/setup.d/*.sh.
# As root it runs apt itself; otherwise it prints the exact apt line and stops.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
pkgs=()
for list in "$@"; do
  while read -r line; do
    line=${line%%#*}; line=$(echo "$line" | xargs)
    [ -n "$line" ] && pkgs+=("$line")
  done < "$list"
done
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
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
# Further set-up steps (npm packages for the local cloud peers, ...), in name order.
for step in "$top"/tools/setup.d/*.sh; do
  [ -e "$step" ] || continue
  bash "$step"
done
