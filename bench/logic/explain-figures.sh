#!/usr/bin/env bash
# Runs the Explain benchmark (Release build) and writes its figures into docs/explain.md between the markers
# "<!-- explain-bench:begin -->" and "<!-- explain-bench:end -->", so the figures in the docs come from here.
# Usage: bench/logic/explain-figures.sh [release build dir, default build-rel]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build-rel}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUDOKU_BENCH=ON >/dev/null
fi
grep -q 'CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" || { echo "$build is not a Release build" >&2; exit 1; }
ninja -C "$build" -j"${JOBS:-6}" explain_bench >/dev/null
json=$(mktemp)
trap 'rm -f "$json"' EXIT
"$build/bench/logic/explain_bench" --benchmark_format=json --benchmark_min_time=0.3 >"$json"
python3 - "$json" "$top/docs/explain.md" <<'PY'
import json, re, sys
data = json.load(open(sys.argv[1]))
levels = ["Easy", "Normal", "Hard"]
rows = []
slowest = None
expert = None
page = None
label = ""
for b in data["benchmarks"]:
    name = b["name"]
    m = re.match(r"BM_NextStep/level:(\d)/halfway:(\d)", name)
    if m:
        rows.append((levels[int(m.group(1))], "halfway" if m.group(2) == "1" else "start", 1e6 / b["items_per_second"]))
    elif name.startswith("BM_NextStepSlowestBoard"):
        slowest = b["real_time"] if b["time_unit"] == "us" else b["real_time"] / 1000
        label = b.get("label", "")
    elif name.startswith("BM_NextStepExpert"):
        expert = 1e6 / b["items_per_second"]
    elif name.startswith("BM_LearnPageSetUp"):
        page = 1e6 / b["items_per_second"]
ctx = data["context"]
lines = ["| boards (300 each) | µs per board |", "|---|---|"]
lines += ["| %s, %s | %.1f |" % (level, stage, us) for level, stage, us in rows]
if expert is not None:
    lines.append("| 80 generated Expert boards (40 at the start, 40 halfway) | %.1f |" % expert)
lines.append("| the slowest of all these boards, alone, its whole walk-through (%s) | %.1f |" % (label, slowest))
if page is not None:
    lines.append("| a page of the techniques book set up (example position, step) | %.1f |" % page)
lines.append("")
lines.append("Release build, %d CPUs at %.0f MHz, load average %s; written by `bench/logic/explain-figures.sh`."
             % (ctx["num_cpus"], ctx["mhz_per_cpu"], " ".join("%.1f" % x for x in ctx.get("load_avg", []))))
doc = open(sys.argv[2], encoding="utf-8").read()
begin, end = "<!-- explain-bench:begin -->", "<!-- explain-bench:end -->"
if begin not in doc or end not in doc:
    sys.exit("docs/explain.md has no benchmark markers")
head, rest = doc.split(begin, 1)
_, tail = rest.split(end, 1)
open(sys.argv[2], "w", encoding="utf-8").write(head + begin + "\n" + "\n".join(lines) + "\n" + end + tail)
print("\n".join(lines))
PY
