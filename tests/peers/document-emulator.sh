#!/usr/bin/env bash
# Starts the cloud CLI's official document-store emulator (Java) on 127.0.0.1:PORT (a free port for 0 or none),
# prints "ready PORT" once it answers HTTP, then runs until it is stopped. Start it in a process group of its own
# (setsid, or setpgid in the parent) and stop, freeze or kill that group: the Java process is in it.
# Usage: tests/peers/document-emulator.sh [PORT]
#
# `gcloud emulators firestore start` runs this same emulator, but from a Python parent that puts it in a process
# group of its own, which a killed test could leave behind; so the emulator's launcher from the CLI's own
# installation is run directly, with the arguments gcloud gives it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

fail() {
  echo "document emulator: $*" >&2
  exit 1
}

gcloud=$(command -v gcloud) ||
  fail "the gcloud CLI is missing: install google-cloud-cli and google-cloud-cli-firestore-emulator (Google's apt repository)"
command -v java >/dev/null || fail "java is missing: the document-store emulator needs a Java runtime (17 or later)"
command -v curl >/dev/null || fail "curl is missing"
sdk=$(cd "$(dirname "$(readlink -f "$gcloud")")/.." && pwd)
launcher="$sdk/platform/cloud-firestore-emulator/cloud_firestore_emulator"
[ -x "$launcher" ] ||
  fail "$launcher is missing: install google-cloud-cli-firestore-emulator (or: gcloud components install cloud-firestore-emulator)"

port=${1:-0}
if [ "$port" = 0 ]; then port=$(node "$here/free-ports.js" 1); fi

log=$(mktemp "${TMPDIR:-/tmp}/sudoku-document-emulator.XXXXXX")
trap 'rm -f "$log"' EXIT
"$launcher" start --host=127.0.0.1 --port="$port" --database-mode=firestore-native >"$log" 2>&1 &
emulator=$!

for _ in $(seq 1 600); do
  if curl -sf -m 1 -o /dev/null "http://127.0.0.1:$port/"; then
    # A first write and read through the REST side warm the Java code up, so the tests' first calls (with short
    # deadlines) do not run into its start-up.
    documents="http://127.0.0.1:$port/v1/projects/demo-warm-up/databases/(default)/documents"
    curl -sf -m 60 -o /dev/null -X PATCH -H "Content-Type: application/json" -H "Authorization: Bearer owner" \
      -d '{"fields":{"Save":{"stringValue":"0_0_0"}}}' "$documents/warm/up" || true
    curl -sf -m 60 -o /dev/null -H "Authorization: Bearer owner" "$documents/warm/up" || true
    echo "ready $port"
    rm -f "$log" # the emulator goes on writing into the unlinked file; nothing is left behind
    wait "$emulator"
    exit $?
  fi
  kill -0 "$emulator" 2>/dev/null || { cat "$log" >&2; fail "the emulator stopped before it answered on 127.0.0.1:$port"; }
  sleep 0.1
done
cat "$log" >&2
fail "the emulator did not answer on 127.0.0.1:$port within 60 s"
