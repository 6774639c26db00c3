#!/usr/bin/env python3
"""Screenshots of the Explain panel, one technique family each: where to look, then the reveal after Show.

Each board is a shipped stage at the grader's position just before it first uses the technique (from
`puzzlegen --position`), stored as the board in progress, with every candidate noted where the step removes
notes. The game runs headless under the driver. Usage: docs/shots/explain/make-shots.py [build dir]
"""
import os
import sqlite3
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
OUT = os.path.join(TOP, "docs", "shots", "explain")
LANGUAGES = {"en": 10, "kr": 23, "ru": 30, "jp": 22}

# (file name, level, stage as the player counts it, technique, notes on the board, language, wrong cell or None)
SHOTS = [
    ("single-naked", 0, 1, "naked single", False, "en", None),
    ("single-hidden", 0, 83, "hidden single", False, "en", None),
    ("intersection-pointing", 1, 1, "pointing", True, "en", None),
    ("intersection-pointing-kr", 1, 1, "pointing", True, "kr", None),
    ("subset-naked-pair", 1, 36, "naked pair", True, "en", None),
    ("subset-naked-pair-ru", 1, 36, "naked pair", True, "ru", None),
    ("fish-x-wing", 2, 2, "x-wing", True, "en", None),
    ("wing-xy", 2, 20, "xy-wing", True, "en", None),
    ("wing-xy-jp", 2, 20, "xy-wing", True, "jp", None),
    ("mistake", 0, 1, "naked single", False, "en", 2),
]


def puzzle_line(level, stage):
    """The givens of a shipped stage as 81 characters."""
    import xml.etree.ElementTree as ET
    root = ET.parse(os.path.join(TOP, "assets", "sudoku.xml")).getroot()
    node = list(root.find(["easy", "normal", "hard"][level]))[stage - 1]
    entries = [int(x) for x in node.get("problem").split(",")]
    return "".join(str(e) if e > 0 else "." for e in entries), [abs(e) for e in entries]


def board_string(puzzle, digits, notes, with_notes):
    """The game's board in progress: givens "M", entries "P", notes "N" with their indices, else "E"."""
    tokens = []
    for cell in range(81):
        if puzzle[cell] != ".":
            tokens.append("M" + puzzle[cell])
        elif digits[cell] != ".":
            tokens.append("P" + digits[cell])
        elif with_notes and notes[cell] != "-":
            tokens.append("N" + "".join(str(int(d) - 1) for d in notes[cell]))
        else:
            tokens.append("E")
    return "_".join(tokens)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(TOP, "build-rel")
    game = os.path.join(build, "sudoku-story")
    puzzlegen = os.path.join(build, "tools", "puzzlegen", "puzzlegen")
    for name, level, stage, technique, with_notes, language, wrong in SHOTS:
        puzzle, solution = puzzle_line(level, stage)
        position = subprocess.run([puzzlegen, "--position", puzzle, technique], check=True, capture_output=True,
                                  text=True).stdout.split("\n")
        digits, notes = list(position[0]), position[1].split(",")
        if wrong is not None:
            digits[wrong] = str(solution[wrong] % 9 + 1)
        with tempfile.TemporaryDirectory() as data:
            db = sqlite3.connect(os.path.join(data, "prefs.db"))
            db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, ivalue INTEGER, tvalue TEXT)")
            rows = [("Tuto", 0, None), ("User", None, "0_20_%d" % stage),
                    ("Option", None, "1_1_%d_0_%d_0" % (LANGUAGES[language], level)),
                    ("N%d_%d" % (stage - 1, level), None, board_string(puzzle, digits, notes, with_notes))]
            db.executemany("INSERT OR REPLACE INTO prefs VALUES (?, ?, ?)", rows)
            db.commit()
            db.close()
            look = os.path.join(OUT, name + "-look.png")
            show = os.path.join(OUT, name + "-show.png")
            script = "\n".join(["waitfor 04.Ingame", "wait 0.8", "key e", "wait 0.3", "shot " + look,
                                "tap Canvas/Explain/Show", "wait 0.3", "shot " + show, ""])
            env = dict(os.environ, SUDOKU_ADS_CONSENT="agree")
            subprocess.run([game, "--headless", "--data-dir", data, "--script", "-", "--scene", "04.Ingame",
                            "--stage", str(stage), "--level", str(level), "--size", "540x960"],
                           input=script, text=True, check=True, env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
        print("wrote", look, "and", show)


if __name__ == "__main__":
    main()
