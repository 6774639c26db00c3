#!/usr/bin/env bash
# Runs a command with the local cloud peers up: the sign-in emulator (firebase-tools) and the cloud CLI's official
# document-store emulator (tests/peers/document-emulator.sh).
# Usage: tests/peers/with-peers.sh CMD [ARGS...]
# Exports FIREBASE_AUTH_EMULATOR_HOST, FIRESTORE_EMULATOR_HOST, GCLOUD_PROJECT and SUDOKU_CLOUD_PROJECT_ID, runs
# CMD, stops both emulators on any exit (the sign-in one by PID, the document one by process group) and returns
# CMD's status. Ports are free ones unless SUDOKU_AUTH_PORT / SUDOKU_DOCUMENT_PORT name fixed ones (then the hub and
# logging ports come from firebase.json).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
project=demo-test

fail() {
  echo "with-peers: $*" >&2
  exit 1
}

[ $# -gt 0 ] || fail "usage: $0 CMD [ARGS...]"
command -v node >/dev/null || fail "node is not installed (tools/install-deps.sh installs it)"
firebase="$top/node_modules/.bin/firebase"
[ -e "$firebase" ] || fail "$firebase is missing: run tools/install-deps.sh (it runs npm ci)"
command -v gcloud >/dev/null ||
  fail "the gcloud CLI is missing: the document-store emulator comes with it (install google-cloud-cli and google-cloud-cli-firestore-emulator from Google's apt repository)"
command -v setsid >/dev/null || fail "setsid is missing (util-linux)"

run_dir=$(mktemp -d "${TMPDIR:-/tmp}/sudoku-peers.XXXXXX")
auth_pid=""
document_pid=""

stop_peers() {
  local status=$?
  trap - EXIT INT TERM
  # The document emulator leads a process group of its own (with its Java child).
  [ -z "$document_pid" ] || kill -- "-$document_pid" 2>/dev/null || true
  [ -z "$auth_pid" ] || kill "$auth_pid" 2>/dev/null || true
  for pid in $document_pid $auth_pid; do
    # firebase-tools shuts its emulators down on SIGTERM; give it a moment, then insist.
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    [ "$pid" != "$document_pid" ] || kill -9 -- "-$pid" 2>/dev/null || true
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$run_dir"
  exit "$status"
}
trap stop_peers EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Ports: auth, hub and logging for firebase-tools (it needs all three), the document emulator picks its own.
if [ -n "${SUDOKU_AUTH_PORT:-}" ]; then
  ports=("$SUDOKU_AUTH_PORT" "")
else
  mapfile -t ports < <(node "$here/free-ports.js" 3)
fi
SUDOKU_AUTH_PORT=${ports[0]} SUDOKU_HUB_PORT=${ports[1]:-} SUDOKU_LOG_PORT=${ports[2]:-} node -e '
  const fs = require("fs");
  const config = JSON.parse(fs.readFileSync(process.argv[1], "utf8"));
  const e = config.emulators;
  e.auth.port = Number(process.env.SUDOKU_AUTH_PORT);
  if (process.env.SUDOKU_HUB_PORT) e.hub.port = Number(process.env.SUDOKU_HUB_PORT);
  if (process.env.SUDOKU_LOG_PORT) e.logging.port = Number(process.env.SUDOKU_LOG_PORT);
  fs.writeFileSync(process.argv[2], JSON.stringify(config));
' "$here/firebase.json" "$run_dir/firebase.json"
auth_port=${ports[0]}

# Both start at once; firebase-tools takes about 2 s, the document emulator (Java) 5-15 s.
(cd "$run_dir" && exec env CI=true node "$firebase" emulators:start --only auth --project "$project" \
  --config "$run_dir/firebase.json" >"$run_dir/auth.log" 2>&1) &
auth_pid=$!
setsid "$here/document-emulator.sh" "${SUDOKU_DOCUMENT_PORT:-0}" >"$run_dir/document.log" 2>&1 &
document_pid=$!

document_port=""
auth_ready=""
for _ in $(seq 1 600); do
  if [ -z "$document_port" ]; then
    document_port=$(sed -n 's/^ready \([0-9]*\)$/\1/p' "$run_dir/document.log")
    kill -0 "$document_pid" 2>/dev/null || { cat "$run_dir/document.log" >&2; fail "the document emulator did not start"; }
  fi
  if [ -z "$auth_ready" ]; then
    # The emulator's own configuration address: another server on the port does not pass for it.
    curl -sf -m 1 -o /dev/null "http://127.0.0.1:$auth_port/emulator/v1/projects/$project/config" && auth_ready=1
    kill -0 "$auth_pid" 2>/dev/null || { cat "$run_dir/auth.log" >&2; fail "the sign-in emulator did not start"; }
  fi
  [ -n "$document_port" ] && [ -n "$auth_ready" ] && break
  sleep 0.1
done
[ -n "$auth_ready" ] || { cat "$run_dir/auth.log" >&2; fail "the sign-in emulator did not answer on 127.0.0.1:$auth_port within 60 s"; }
[ -n "$document_port" ] || { cat "$run_dir/document.log" >&2; fail "the document emulator did not report its port within 60 s"; }
kill -0 "$auth_pid" 2>/dev/null || { cat "$run_dir/auth.log" >&2; fail "the sign-in emulator stopped"; }
kill -0 "$document_pid" 2>/dev/null || { cat "$run_dir/document.log" >&2; fail "the document emulator stopped"; }

export FIREBASE_AUTH_EMULATOR_HOST="127.0.0.1:$auth_port"
export FIRESTORE_EMULATOR_HOST="127.0.0.1:$document_port"
export GCLOUD_PROJECT="$project"
export SUDOKU_CLOUD_PROJECT_ID="$project"
echo "with-peers: sign-in emulator on $FIREBASE_AUTH_EMULATOR_HOST, document emulator on $FIRESTORE_EMULATOR_HOST"

# The command's status becomes ours; the EXIT trap stops the peers.
set +e
"$@"
status=$?
set -e
exit "$status"
