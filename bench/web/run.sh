#!/usr/bin/env bash
# The browser version's rows of the performance table: builds build-web/ (web/build.sh) and the bare SDL2 program
# (bench/web/bare.cpp, the same libraries, fonts and one SVG), measures both in one headless Chromium run
# (bench/web/measure.js) and prints markdown rows: download size (gzip -9), first frame, idle, animation frame.
# Usage: bench/web/run.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-5}
"$root/web/build.sh" >&2
# The browser is driven with puppeteer-core from the project's npm lock (a fresh clone has no node_modules yet).
bash "$root/tools/setup.d/test/20-npm.sh" >&2
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
prefix=$("$root/web/libs.sh")
bare=$root/build-web-work/bench-bare
rm -rf "$bare" && mkdir -p "$bare/stage/assets/art/ui" "$bare/stage/usr/share/fonts/truetype/noto"
cp "$root/assets/art/ui/bg-title.svg" "$bare/stage/assets/art/ui/"
cp "$root/build-web-work/stage/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf" "$bare/stage/usr/share/fonts/truetype/noto/"
em++ -O3 -std=c++20 -I"$prefix/include" -I"$prefix/include/SDL2" "$root/bench/web/bare.cpp" -o "$bare/game.js" \
  "$prefix/lib/libSDL2_ttf.a" "$prefix/lib/libfreetype.a" "$prefix/lib/libSDL2_image.a" "$prefix/lib/libSDL2.a" \
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@$root/web/library-functions.json" \
  --preload-file "$bare/stage@/"
cat >"$bare/index.html" <<'HTML'
<!doctype html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<style>html,body{margin:0;height:100%;overflow:hidden;background:#0b1026}canvas{width:100vw;height:100vh;display:block}</style>
</head><body><canvas id="canvas"></canvas>
<script>window.Module = Object.assign(window.Module || {}, { canvas: document.getElementById('canvas') });</script>
<script src="game.js"></script></body></html>
HTML
json=$(node "$root/bench/web/measure.js" "$root/build-web" "$bare" "$runs")
gz=0
while IFS= read -r -d '' file; do
  gz=$((gz + $(gzip -9 -c "$file" | wc -c)))
done < <(find "$root/build-web" -type f -print0)
node - "$json" "$gz" <<'JS'
const [json, gz] = process.argv.slice(2);
const r = JSON.parse(json);
const mb = (Number(gz) / 1e6).toFixed(1);
const ratio = (a, b) => (a / b).toFixed(1);
console.log(`| browser: every file of build-web/, gzip -9 | | ${mb} MB | | ≤ 12 MB |`);
console.log(`| browser: navigation to first drawn frame (390×844, 3×) | | ${Math.round(r.firstFrameMs.game)} ms (${ratio(r.firstFrameMs.game, r.firstFrameMs.bare)}×) | bare SDL2 wasm: ${Math.round(r.firstFrameMs.bare)} ms | ≤ 2× bare |`);
console.log(`| browser: idle page, animation frames asked for in 10 s | | ${r.idle.animationFrames} (CPU ${r.idle.cpuPercent.toFixed(1)} %) | | near zero |`);
console.log(`| browser: a main-loop frame while animating (1920×1080) | | ${r.frameMs.game.median.toFixed(2)} ms (${ratio(r.frameMs.game.median, r.frameMs.bare.median)}×) | bare full-canvas draw: ${r.frameMs.bare.median.toFixed(2)} ms | ≤ 2× bare |`);
JS
