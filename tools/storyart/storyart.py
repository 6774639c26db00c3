#!/usr/bin/env python3
# storyart: writes the story illustrations, the full-screen backgrounds and the window icon from the character sheet.
"""Usage: storyart.py [--check] [ART_DIR]
       storyart.py --sheet FILE.svg
       storyart.py --colour-script FILE.svg

Writes assets/art/illust/illust00..11.svg, assets/art/ui/bg-night.svg, bg-story.svg, bg-title.svg, icon-window.svg and icon-small.svg, posing
Lou, Pim and the bear from characters.svg and copying every part flat into each file. With --check nothing is
written: the files on disk are compared with what would be written and the stale ones are listed (exit code 1).
--sheet writes the reference poses of the character sheet as one flat picture (docs/character-sheet.png is
artsheet --one of it at 2300 px). --colour-script writes the twelve pages in a row, each over its three key
colours and the moon of its night (docs/colour-script.png is artsheet --one of it at 2400 px).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scenes  # noqa: E402
import backgrounds  # noqa: E402
import montage  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def outputs():
    """Every generated file: relative path under the art folder and its text."""
    files = []
    for index, build in enumerate(scenes.PAGES):
        files.append(("illust/illust%02d.svg" % index, build().text()))
    files.append(("ui/bg-night.svg", backgrounds.night().text()))
    files.append(("ui/bg-story.svg", backgrounds.night(with_moon=False).text()))
    files.append(("ui/bg-title.svg", backgrounds.title().text()))
    files.append(("ui/icon-window.svg", backgrounds.window_icon().text()))
    files.append(("ui/icon-small.svg", backgrounds.window_icon_small().text()))
    return files


def colour_script():
    """The pages side by side, each over swatches of its mood's colours and a disc showing its moon's phase."""
    from svgkit import Picture, circle, rect
    import scenery
    cell, gap = 300, 16
    width = 12 * cell + 13 * gap
    height = gap + 400 + 20 + 60 + 20 + 100 + gap
    pictures = []
    for index, build in enumerate(scenes.PAGES):
        w, h, defs, body = montage.split_picture(build().text(), "c%d_" % index)
        pictures.append((defs, body))
    p = Picture("Colour script: the twelve pages in story order, each over its sky and accent colours and the moon "
                "of its night", width, height, seed=1)
    p.defs.extend(d for d, _ in pictures)
    p.add(rect(0, 0, width, height, "#10183a"))
    for index, (_, body) in enumerate(pictures):
        x = gap + index * (cell + gap)
        p.add('<g transform="translate(%d %d) scale(%.5f)">%s</g>' % (x, gap, cell / 1080.0, body))
    frame = ["M -50,-50 H %d V %d H -50 Z" % (width + 50, height + 50)]
    for index in range(12):
        x = gap + index * (cell + gap)
        frame.append("M %d,%d h %d v %d h %d Z" % (x, gap, cell, 400, -cell))
    p.add('<path d="%s" fill="#10183a" fill-rule="evenodd"/>' % " ".join(frame))
    for index in range(12):
        x = gap + index * (cell + gap)
        top, bottom, accent = scenes.MOODS[index][1:]
        for k, colour in enumerate((top, bottom, accent)):
            p.add(rect(x + k * (cell / 3), gap + 420, cell / 3, 60, colour))
        phase = scenes.MOON_PHASES[index]
        cx, cy = x + cell / 2, gap + 420 + 60 + 20 + 50
        if phase is None:
            p.add(circle(cx, cy, 40, "none", stroke="#8f98ad", stroke_width="4", stroke_dasharray="8 8"))
        else:
            scenery.moon(p, cx, cy, 40, glow=0.3, phase=phase)
    return p.text()


def main(argv):
    """Writes or checks the generated art, or writes the character sheet's reference poses (--sheet FILE.svg)."""
    if len(argv) == 2 and argv[0] == "--sheet":
        with open(argv[1], "w", encoding="utf-8") as out:
            out.write(backgrounds.character_sheet().text())
        return 0
    if len(argv) == 2 and argv[0] == "--colour-script":
        with open(argv[1], "w", encoding="utf-8") as out:
            out.write(colour_script())
        return 0
    check = "--check" in argv
    rest = [a for a in argv if a != "--check"]
    art_dir = rest[0] if rest else os.path.join(ROOT, "assets", "art")
    stale = []
    for relative, text in outputs():
        target = os.path.join(art_dir, relative)
        if check:
            try:
                with open(target, encoding="utf-8") as existing:
                    if existing.read() == text:
                        continue
            except OSError:
                pass
            stale.append(relative)
        else:
            with open(target, "w", encoding="utf-8") as out:
                out.write(text)
    if check and stale:
        print("storyart: out of date (run tools/storyart/storyart.py): " + ", ".join(stale))
        return 1
    if not check:
        print("storyart: wrote the art under %s" % art_dir)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
