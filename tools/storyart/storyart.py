#!/usr/bin/env python3
# storyart: writes the story illustrations, the full-screen backgrounds and the window icon from the character sheet.
"""Usage: storyart.py [--check] [ART_DIR]
       storyart.py --sheet FILE.svg

Writes assets/art/illust/illust00..11.svg, assets/art/ui/bg-night.svg, bg-story.svg, bg-title.svg and icon-window.svg, posing
Lou, Pim and the bear from characters.svg and copying every part flat into each file. With --check nothing is
written: the files on disk are compared with what would be written and the stale ones are listed (exit code 1).
--sheet writes the reference poses of the character sheet as one flat picture (docs/character-sheet.png is
artsheet --one of it at 2300 px).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scenes  # noqa: E402
import backgrounds  # noqa: E402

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
    return files


def main(argv):
    """Writes or checks the generated art, or writes the character sheet's reference poses (--sheet FILE.svg)."""
    if len(argv) == 2 and argv[0] == "--sheet":
        with open(argv[1], "w", encoding="utf-8") as out:
            out.write(backgrounds.character_sheet().text())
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
