#!/usr/bin/env bash
# Measures the two ways of drawing the story pictures: the game's own SVG rasteriser at the size shown, or PNGs made
# at build time by rsvg-convert at a few heights. Prints edge width at 3840x2160, time, memory and file sizes.
# Usage: bench/art/raster-choice.sh [ARTSHEET]   (a Release build's artsheet is best: build/tools/artsheet/artsheet)
set -euo pipefail
cd "$(dirname "$0")/../.."
artsheet=${1:-build/tools/artsheet/artsheet}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# In a 3840x2160 window the story viewer's landscape picture is about 0.79 of the height: 1600x2133 pixels.
shown_w=1600
now() { date +%s.%N; }
svg_total=0
png_total=0
for i in 00 01 02 03 04 05 06 07 08 09 10 11; do
  page=assets/art/illust/illust$i.svg
  t0=$(now); "$artsheet" --one "$page" 1080 "$work/n1080-$i.png" >/dev/null; t1=$(now)
  "$artsheet" --one "$page" $shown_w "$work/n$shown_w-$i.png" >/dev/null; t2=$(now)
  svg_total=$(python3 -c "print($svg_total + $t1 - $t0)")
  for h in 720 1440 2880; do rsvg-convert -h $h "$page" -o "$work/r$h-$i.png"; done
  t3=$(now); rsvg-convert -w $shown_w "$page" -o "$work/r$shown_w-$i.png"; t4=$(now)
  png_total=$(python3 -c "print($png_total + $t4 - $t3)")
  printf 'page %s: built-in rasteriser %.0f ms at 1080 wide, %.0f ms at %d wide; rsvg-convert %.0f ms at %d wide\n' \
    "$i" "$(python3 -c "print(($t1-$t0)*1000)")" "$(python3 -c "print(($t2-$t1)*1000)")" $shown_w \
    "$(python3 -c "print(($t4-$t3)*1000)")" $shown_w
done
python3 - "$work" $shown_w <<'PY'
import os, sys
sys.path.insert(0, os.path.join("bench", "art"))
from pngread import read_png
work, shown = sys.argv[1], int(sys.argv[2])

def edge_width(path):
    """Mean count of partly covered pixels across the moon's rim on page 5 (row through its centre), both sides."""
    w, h, ch, rows = read_png(path)
    y = int(h * 460 / 1440)
    row = rows[y]
    lum = [sum(row[x * ch:x * ch + 3]) / 3 for x in range(w)]
    cx = int(w * 540 / 1080)
    r = w * 250 / 1080
    widths = []
    for side in (-1, 1):
        x0 = int(cx + side * (r - 12 * w / 1080))
        x1 = int(cx + side * (r + 12 * w / 1080))
        seg = lum[min(x0, x1):max(x0, x1)]
        lo, hi = min(seg), max(seg)
        widths.append(sum(1 for v in seg if lo + 0.1 * (hi - lo) < v < lo + 0.9 * (hi - lo)))
    return sum(widths) / 2

print("edge width across the moon's rim at %d px wide (pixels between 10%% and 90%%):" % shown)
print("  built-in rasteriser at the shown size: %.1f" % edge_width(os.path.join(work, "n%d-05.png" % shown)))
print("  rsvg-convert at the shown size: %.1f" % edge_width(os.path.join(work, "r%d-05.png" % shown)))
for h in (720, 1440, 2880):
    total = sum(os.path.getsize(os.path.join(work, "r%d-%02d.png" % (h, i))) for i in range(12))
    print("PNG at %d px high: %.1f MB for the twelve pages" % (h, total / 1e6))
print("a 1600x2133 picture held as RGBA: %.1f MB, whichever way it was made" % (1600 * 2133 * 4 / 1e6))
svg = sum(os.path.getsize(os.path.join("assets", "art", "illust", "illust%02d.svg" % i)) for i in range(12))
print("the twelve SVG files: %.2f MB" % (svg / 1e6))
PY
