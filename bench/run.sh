#!/usr/bin/env bash
# Builds the benchmarks in Release (in build-bench/), runs the game side by side with the bare SDL2 program
# (bench/bare) and, under Xvfb, with GNOME Sudoku, and prints the README's performance table: medians, ratios and
# the budgets. With --baseline REV the game at REV is built too (build-bench/baseline) and measured in the same run.
# Usage: bench/run.sh [--runs N] [--baseline REV]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=10 baseline=""
while (($#)); do
  case $1 in
  --runs) runs=$2 && shift 2 ;;
  --baseline) baseline=$2 && shift 2 ;;
  *) echo "usage: bench/run.sh [--runs N] [--baseline REV]" >&2 && exit 64 ;;
  esac
done
# The game's packages and the bench's own (GNOME Sudoku, Xvfb, Google Benchmark): the figures need every one.
bash "$root/tools/install-deps.sh" "$root/tools/apt-packages.txt" "$root/tools/apt-packages-bench.txt" >&2
out=$root/build-bench
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUDOKU_BENCH=ON >/dev/null
ninja -C "$out" -j6 >/dev/null
builds=("$out")
if [[ -n $baseline ]]; then
  rm -rf "$out/baseline-src" && mkdir -p "$out/baseline-src"
  git -C "$root" archive "$baseline" | tar -x -C "$out/baseline-src"
  # The npm packages and their cache (the document-store protos) are not in the tree: the checkout's own serve.
  for shared in node_modules .cache; do
    [[ -e $root/$shared ]] && ln -s "$root/$shared" "$out/baseline-src/$shared"
  done
  cmake -S "$out/baseline-src" -B "$out/baseline" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  ninja -C "$out/baseline" -j6 >/dev/null
  builds=("$out/baseline" "$out")
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# field NAME: the number under "NAME" in the JSON on standard input, one line in, one line out.
field() { sed -n "s/.*\"$1\": *\([-0-9.]*\).*/\1/p"; }
# median: the median of the numbers on standard input.
median() { sort -g | awk '{v[NR]=$1} END {if (NR) print v[int((NR+1)/2)]; else print "nan"}'; }
key() { [[ $1 == "$out" ]] && echo now || echo before; }

echo "measuring: $runs runs each, side by side" >&2
for i in $(seq "$runs"); do
  bash "$root/bench/engine/fromexec.sh" - "$out/bench/bare/bench_bare" >>"$tmp/bare"
  for b in "${builds[@]}"; do
    k=$(key "$b")
    bash "$root/bench/engine/startup.sh" "$b" 1 | grep -v '^#' >>"$tmp/$k.audio"
    SUDOKU_BENCH_AUDIO=none bash "$root/bench/engine/startup.sh" "$b" 1 | grep -v '^#' >>"$tmp/$k.silent"
    bash "$root/bench/engine/startup.sh" "$b" 1 --scene 04.Ingame --stage 1 | grep -v '^#' >>"$tmp/$k.ingame"
  done
done
for i in 1 2 3; do
  for b in "${builds[@]}"; do bash "$root/bench/engine/tour.sh" "$b" >>"$tmp/$(key "$b").tour"; done
done
# The same tour off-screen at 3840x2160: the output's own size.
for b in "${builds[@]}"; do bash "$root/bench/engine/tour.sh" "$b" --size 3840x2160 >>"$tmp/$(key "$b").tour4k"; done
export SUDOKU_XWATCH=$out/bench/xwatch/bench_xwatch SUDOKU_SEED=$out/bench/seed/bench_seed
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$root/bench/engine/xwindow.sh" "$(((runs + 1) / 2))" 10 "${builds[@]}" \
  >"$tmp/x" 2>/dev/null || true
# On a 3840x2200 screen: resizes side by side with GNOME Sudoku; then, for this tree only (the driver commands they
# use are new), the animations at 2560x1440 and 3840x2160 beside the bare program's full-window copy, and each
# screen left idle for 10 s.
xvfb-run -a -s "-screen 0 3840x2200x24" bash -c '
  root=$1 out=$2 tmp=$3 runs=$4
  shift 4
  bash "$root/bench/engine/xlarge.sh" "$runs" "$@" >"$tmp/x-large" 2>/dev/null || true
  for size in 2560x1440 3840x2160; do
    bash "$root/bench/engine/animations.sh" "$out" "$size" >"$tmp/anim-$size" 2>/dev/null || true
    "$out/bench/bare/bench_bare" --copy "$size" >"$tmp/copy-$size" 2>/dev/null || true
  done
  bash "$root/bench/engine/idle.sh" "$out" 10 >"$tmp/idle" 2>/dev/null || true
' xlarge "$root" "$out" "$tmp" "$(((runs + 2) / 3))" "${builds[@]}"
# A window run that failed shows as "failed" in its line: say which, rather than print a table with holes.
if grep -q '"failed"' "$tmp/x"; then
  echo "bench/run.sh: some window runs under Xvfb failed:" >&2
  grep '"failed"' "$tmp/x" | cut -d' ' -f1 | sort | uniq -c >&2
fi
"$out/bench/engine/bench_frame" --benchmark_format=csv 2>/dev/null >"$tmp/frame" || true

# value FILE FIELD [scale]: the median of FIELD over the runs in FILE, divided by scale.
value() { field "$2" <"$1" | median | awk -v s="${3:-1}" '{printf "%.4f", $1 / s}'; }
xvalue() { grep "^$1 " "$tmp/x" | field "$2" | median | awk -v s="${3:-1}" '{printf "%.4f", $1 / s}'; }
frame() { awk -F, -v n="\"$1\"" '$1 == n {printf "%.3g", $4}' "$tmp/frame"; }

bare_ms=$(value "$tmp/bare" firstFrameMs)
bare_exec_ms=$(value "$tmp/bare" fromExecMs)
bare_mb=$(value "$tmp/bare" peakRssKb 1024)
peer_ms=$(xvalue gnome-sudoku drawnMs)
peer_mb=$(xvalue gnome-sudoku peakRssKb 1024)
peer_wake=$(xvalue gnome-sudoku idleWakeupsPerSecond)

# row WHAT UNIT REFERENCE REFNAME BUDGET VALUE...: one line of the table, a value and its ratio per build.
row() {
  local what=$1 unit=$2 ref=$3 refname=$4 budget=$5
  shift 5
  local line="| $what |"
  for v in "$@"; do
    if [[ -z $v || $v == - || $v == nan ]]; then
      line+=" – |" # not measured for this build
      continue
    fi
    line+=$(awk -v v="$v" -v r="$ref" -v u="$unit" 'BEGIN {
      f = (u == "ms" && v < 10) ? "%.2f" : (u == "/s" || u == "%") ? "%.1f" : (u == "×") ? "%.2f" : "%.0f"
      if (v == "nan" || v == "") { printf " — |"; exit } # a figure the build does not report (an older --stats)
      s = sprintf(" " f " %s", v, u)
      if (r != "" && r > 0) s = s sprintf(" (%.1f×)", v / r)
      printf "%s |", s }')
  done
  if [[ -n $ref ]]; then
    line+=$(awk -v r="$ref" -v u="$unit" -v n="$refname" 'BEGIN {printf " %s: %.0f %s |", n, r, u}')
  else
    line+=" |"
  fi
  echo "$line $budget |"
}
per() { # per FILE-SUFFIX FIELD [scale]: the value for each build
  for b in "${builds[@]}"; do value "$tmp/$(key "$b").$1" "$2" "${3:-1}"; echo; done
}
xper() { for b in "${builds[@]}"; do xvalue "$b" "$1" "${2:-1}"; echo; done; }
mapfile -t audio < <(per audio firstFrameMs)
mapfile -t fromexec < <(per audio fromExecMs)
# Shared libraries the loader maps before main(): what `ldd` lists for the binary.
libs=()
for b in "${builds[@]}"; do libs+=("$(ldd "$b/sudoku-story" | grep -c '=>')"); done
mapfile -t silent < <(per silent firstFrameMs)
mapfile -t ingame < <(per ingame firstFrameMs)
mapfile -t firstmb < <(per audio peakRssKb 1024)
mapfile -t worst < <(per tour frameMsMax)
mapfile -t tourmb < <(per tour peakRssKb 1024)
mapfile -t jpbefore < <(per tour rssKb_beforeJapanese 1024)
mapfile -t jpafter < <(per tour rssKb_afterJapanese 1024)
mapfile -t xms < <(xper drawnMs)
mapfile -t xmb < <(xper peakRssKb 1024)
mapfile -t xwake < <(xper idleWakeupsPerSecond)
mapfile -t xcpu < <(xper idleCpuPercent)
mapfile -t tour4kmb < <(per tour4k peakRssKb 1024)
mapfile -t returning < <(for b in "${builds[@]}"; do xvalue "returning:$b" drawnMs; echo; done)
# rvalue SIZE LABEL: the median resize to the next drawn frame.
rvalue() { grep "^resize-$1 $2 " "$tmp/x-large" | field resizeMs | median | awk '{printf "%.4f", $1}'; }
# now VALUE: a figure measured for this tree only ("–" for the baseline).
now() {
  [[ -n $baseline ]] && echo -
  echo "$1"
}
# avalue SIZE NAME FIELD [scale]: a figure of one animation at one size.
avalue() { grep "^$2 " "$tmp/anim-$1" | field "$3" | median | awk -v s="${4:-1}" '{printf "%.4f", $1 / s}'; }
load1=$(grep '^machine ' "$tmp/anim-2560x1440" "$tmp/anim-3840x2160" 2>/dev/null | field load1 | sort -g | tail -1)
jpratio=()
for i in "${!jpbefore[@]}"; do jpratio+=("$(awk -v a="${jpafter[$i]}" -v b="${jpbefore[$i]}" 'BEGIN {printf "%.4f", a / b}')"); done

cpu=$(sed -n 's/^model name[^:]*: //p' /proc/cpuinfo | head -1)
echo "Release build, $(nproc) cores ($cpu), $(date +%Y-%m-%d); medians of $runs runs (tour: 3, window: $(((runs + 1) / 2)))."
echo "Headless: 540×960 software renderer, fresh data folder, audio on through SDL's disk driver into /dev/null."
echo
if [[ -n $baseline ]]; then
  echo "| what | before ($baseline) | now | compared with | budget |"
  echo "|---|---|---|---|---|"
else
  echo "| what | game | compared with | budget |"
  echo "|---|---|---|---|"
fi
row "exec to first frame, fresh folder, audio on" ms "$bare_exec_ms" "bare SDL2 from exec" "≤ 1.3× bare" "${fromexec[@]}"
row "first frame from main(), fresh folder, audio on" ms "$bare_ms" "bare SDL2" "≤ 2× bare" "${audio[@]}"
row "shared libraries (\`ldd build/sudoku-story\`)" "" "" "" "≤ 100" "${libs[@]}"
row "the same without an audio device" ms "$bare_ms" "bare SDL2" "" "${silent[@]}"
row "\`--scene 04.Ingame --stage 1\`, first frame" ms "$bare_ms" "bare SDL2" "≤ 3× bare" "${ingame[@]}"
row "peak memory after the first frame" MB "$bare_mb" "bare SDL2" "≤ 30 MB" "${firstmb[@]}"
row "worst frame over the tour (headless)" ms "" "" "≤ 50 ms" "${worst[@]}"
row "peak memory over the tour" MB "" "" "≤ 60 MB" "${tourmb[@]}"
row "memory before Japanese (options open)" MB "" "" "" "${jpbefore[@]}"
row "memory after Japanese and back, ÷ before" × "" "" "≤ 1.2×" "${jpratio[@]}"
row "Xvfb: exec to first drawn window" ms "$peer_ms" "GNOME Sudoku" "≤ 1× GNOME Sudoku" "${xms[@]}"
row "Xvfb: peak memory" MB "$peer_mb" "GNOME Sudoku" "≤ 1.2× GNOME Sudoku" "${xmb[@]}"
row "Xvfb: idle screen, main-thread wake-ups (10 s)" /s "" "" "≤ 2/s (GNOME Sudoku: $(printf %.1f "$peer_wake")/s)" "${xwake[@]}"
row "Xvfb: returning player, exec to the title's art" ms "$peer_ms" "GNOME Sudoku" "≤ 1× GNOME Sudoku" "${returning[@]}"
for size in 1920x1080 2560x1440; do
  mapfile -t resized < <(for b in "${builds[@]}"; do rvalue "$size" "$b"; echo; done)
  row "Xvfb: resize from 1280×720 to ${size/x/×}, to the next drawn frame" ms "$(rvalue "$size" gnome-sudoku)" \
    "GNOME Sudoku" "≤ 2× GNOME Sudoku" "${resized[@]}"
done
for size in 2560x1440 3840x2160; do
  budget="≤ 16.7 ms"
  [[ $size == 3840x2160 ]] && budget="≤ 25 ms"
  copy=$(field copyMs <"$tmp/copy-$size" | median)
  for name in clearWave panelOpen panelClose loading storyPage gridPage; do
    mapfile -t p99 < <(now "$(avalue "$size" "$name" frameMsP99)")
    row "Xvfb ${size/x/×}, software renderer: $name, p99 frame" ms "$copy" "bare full-window copy" "$budget" "${p99[@]}"
  done
done
mapfile -t window4k < <(now "$(avalue 3840x2160 clearWave peakRssKb 1024)")
row "peak memory at 3840×2160, window (the animations)" MB "" "" "≤ 120 MB" "${window4k[@]}"
row "peak memory at 3840×2160, headless (the tour)" MB "" "" "≤ 120 MB" "${tour4kmb[@]}"
for screen in title main play story gallery options achievements statistics keys; do
  wake=$(grep "^$screen " "$tmp/idle" | field contextSwitches | median | awk '{printf "%.4f", $1 / 10}')
  mapfile -t woke < <(now "$wake")
  row "Xvfb: $screen left alone 10 s, main-thread wake-ups" /s "" "" "≤ 2/s" "${woke[@]}"
done
row "Xvfb: idle screen, CPU" % "" "" "" "${xcpu[@]}"
# The browser version's rows: emscripten's build in headless Chromium beside a bare SDL2 WebAssembly program.
bash "$root/bench/web/run.sh" 5
echo
echo "One-minute load of the machine when the animations ran: ${load1:-unknown} (the animation budgets hold below 4)."
if [[ -s $tmp/frame ]]; then
  echo
  echo "Frame of a 300-node scene with 100 texts (\`bench_frame\`, now): nothing changing $(frame BM_BusySceneFrame/repeats:5_median) ms;" \
    "whole screen redrawn $(frame BM_BusySceneRedrawn/repeats:5_median) ms; updates, tweens and layout alone" \
    "$(frame BM_BusySceneUpdateOnly) µs."
fi
