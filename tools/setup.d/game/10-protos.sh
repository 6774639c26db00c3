#!/usr/bin/env bash
# Fetches the one npm package the cloud client is generated from (@google-cloud/firestore, for its .proto files)
# as a single tarball, without its dependency tree, into the cache folder the build reads, and checks it against
# the known SHA-512. Nothing to do when the tarball is there already (then the build needs no network).
set -euo pipefail
top=$(cd "$(dirname "$0")/../../.." && pwd)
cache=${SUDOKU_NPM_CACHE:-$top/.cache/npm}
name=google-cloud-firestore-8.7.1.tgz
want=sha512-Hp/WI8sH569ANitsko6RNvCUkzTCYudHoINOkQjiJq2FBG6kKnofBAW7PtS823cu6RMxHqK2RxRcspdjrRpUFA==
check() { [ "sha512-$(openssl dgst -sha512 -binary "$1" | base64 -w0)" = "$want" ]; }
if [ -f "$cache/$name" ] && check "$cache/$name"; then exit 0; fi
if ! command -v npm >/dev/null; then
  echo "setup: npm is missing (Debian package npm); it fetches the document-store protos ($name)" >&2
  exit 1
fi
mkdir -p "$cache"
echo "setup: npm pack @google-cloud/firestore@8.7.1 (the document-store protos) into $cache"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent --ignore-scripts @google-cloud/firestore@8.7.1 >/dev/null)
check "$work/$name" || { echo "setup: $name does not match its known SHA-512; not used" >&2; exit 1; }
mv "$work/$name" "$cache/$name"
