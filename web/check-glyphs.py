#!/usr/bin/python3
"""Checks that the subset fonts of a browser build draw every character of every text, in the face the game
chooses for each language (Noto Sans for Latin and Cyrillic, the CJK collection's Korean and Japanese faces), with
the game's fallback to the other faces for foreign words such as language names. Exits non-zero naming each text
whose characters no face covers."""
import csv
import pathlib
import sys

from fontTools.ttLib import TTFont

FACES = {"latin": ("usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0),
         "jp": ("usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0),
         "kr": ("usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 1)}
BOLD = {"usr/share/fonts/truetype/noto/NotoSans-Regular.ttf": "usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
        "usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc": "usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"}
FACE_OF_COLUMN = {"en": "latin", "ru": "latin", "de": "latin", "fr": "latin", "es": "latin", "kr": "kr", "jp": "jp"}
SKIPPED = {"\n", "\r", "\t", " ", "\u00a0", "\u200b"}


def main() -> int:
    stage = pathlib.Path(sys.argv[1])
    root = pathlib.Path(__file__).resolve().parent.parent
    cmaps = {}
    for weight in ("regular", "bold"):
        for face, (file, number) in FACES.items():
            name = BOLD[file] if weight == "bold" else file
            cmaps[(weight, face)] = set(TTFont(stage / name, fontNumber=number).getBestCmap())
    tables = sorted((root / "assets/text").glob("*.tsv")) + [root / "web/page/texts.tsv"]
    problems = []
    checked = 0
    for table in tables:
        with open(table, encoding="utf-8", newline="") as f:
            rows = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
        header = rows[0]
        for row in rows[1:]:
            for column, text in zip(header[1:], row[1:]):
                face = FACE_OF_COLUMN.get(column)
                if face is None or not text:
                    continue
                chars = {ord(c) for c in text.replace("\\n", "\n") if c not in SKIPPED}
                for weight in ("regular", "bold"):
                    checked += 1
                    # The game draws a text in its language's face, or falls back to a face that has every glyph.
                    order = [face] + [f for f in ("kr", "jp", "latin") if f != face]
                    if not any(chars <= cmaps[(weight, f)] for f in order):
                        missing = sorted(chars - cmaps[(weight, face)])
                        problems.append(f"{table.name} {row[0]} [{column}, {weight}]: no face has "
                                        + " ".join(f"U+{c:04X}" for c in missing[:8]))
    for legal in sorted((root / "assets/text/legal").glob("*.txt")):
        column = legal.stem.split("-")[-1]
        if column not in FACE_OF_COLUMN:
            continue  # not a text in one language (the version stamp)
        chars = {ord(c) for c in legal.read_text(encoding="utf-8") if c not in SKIPPED}
        checked += 1
        if not chars <= cmaps[("regular", FACE_OF_COLUMN[column])]:
            missing = sorted(chars - cmaps[("regular", FACE_OF_COLUMN[column])])
            problems.append(f"{legal.name}: " + " ".join(f"U+{c:04X}" for c in missing[:8]))
    for line in problems:
        print(line)
    print(f"check-glyphs: {checked} texts checked, {len(problems)} not covered")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
