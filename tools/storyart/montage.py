#!/usr/bin/env python3
# montage: tiles flat SVG pictures into one SVG (a strip or a grid), renaming their gradients so none collide.
"""Usage: montage.py OUT.svg COLUMNS CELL_WIDTH FILE.svg [FILE.svg ...]

Each file is scaled to CELL_WIDTH and placed in a grid of COLUMNS columns with a small gap. The result is one flat
SVG the game's rasteriser (and artsheet --one) draws. A file named "-" leaves an empty cell. docs/art.md's colour
script and the before/after sheet are made with it.
"""
import re
import sys

GAP = 12


def read_picture(file_name, prefix):
    """The viewBox size, gradient definitions and body of one flat SVG file, with its ids made unique."""
    with open(file_name, encoding="utf-8") as f:
        return split_picture(f.read(), prefix)


def split_picture(text, prefix):
    """The viewBox size, gradient definitions and body of one flat SVG text, with its ids made unique."""
    match = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', text)
    width, height = float(match.group(1)), float(match.group(2))
    text = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), text)
    text = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (prefix, m.group(1)), text)
    text = re.sub(r"<!--.*?-->", "", text, flags=re.S)
    defs = "".join(re.findall(r"<defs>(.*?)</defs>", text, flags=re.S))
    body = re.sub(r"<defs>.*?</defs>", "", text, flags=re.S)
    body = re.sub(r"<svg[^>]*>", "", body)
    body = body.replace("</svg>", "")
    return width, height, defs, body


def montage(files, columns, cell_width, background="#10183a"):
    """One SVG holding the files in a grid."""
    cells = []
    cell_height = 0.0
    for index, name in enumerate(files):
        if name == "-":
            cells.append(None)
            continue
        w, h, defs, body = read_picture(name, "m%d_" % index)
        scale = cell_width / w
        cell_height = max(cell_height, h * scale)
        cells.append((scale, defs, body))
    rows = (len(files) + columns - 1) // columns
    total_w = columns * cell_width + (columns + 1) * GAP
    total_h = rows * cell_height + (rows + 1) * GAP
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
           % (total_w, total_h, total_w, total_h), "<defs>"]
    out.extend(c[1] for c in cells if c)
    out.append("</defs>")
    out.append('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (total_w, total_h, background))
    for index, cell in enumerate(cells):
        if not cell:
            continue
        x = GAP + (index % columns) * (cell_width + GAP)
        y = GAP + (index // columns) * (cell_height + GAP)
        out.append('<g transform="translate(%d %d) scale(%.5f)">%s</g>' % (x, y, cell[0], cell[2]))
    # a frame with a hole for each cell hides whatever a picture draws beyond its own edges
    holes = []
    for index, cell in enumerate(cells):
        x = GAP + (index % columns) * (cell_width + GAP)
        y = GAP + (index // columns) * (cell_height + GAP)
        holes.append("M %.1f,%.1f h %.1f v %.1f h %.1f Z" % (x, y, cell_width, cell_height, -cell_width))
    out.append('<path d="M -400,-400 H %d V %d H -400 Z %s" fill="%s" fill-rule="evenodd"/>'
               % (total_w + 400, total_h + 400, " ".join(holes), background))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main(argv):
    """Writes the montage."""
    if len(argv) < 4:
        print(__doc__)
        return 2
    out, columns, cell_width, files = argv[0], int(argv[1]), float(argv[2]), argv[3:]
    with open(out, "w", encoding="utf-8") as f:
        f.write(montage(files, columns, cell_width))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
