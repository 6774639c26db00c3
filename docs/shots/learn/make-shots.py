#!/usr/bin/env python3
"""Screenshots of the techniques book and of a walked-through Explain step, in English, German and Japanese, in
portrait (540x960) and landscape (1280x720). The game runs headless under the driver.

The book is opened from the main screen's header at its pointing page with the step shown; the walk-through is
Normal 150 from its start without notes, after Show and one Apply (its second step, on the notes the first filled).
Usage: docs/shots/learn/make-shots.py [release build dir, default build-rel]
"""
import os
import sqlite3
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
OUT = os.path.join(TOP, "docs", "shots", "learn")
LANGUAGES = {"en": 10, "de": 15, "jp": 22}
SIZES = {"portrait": "540x960", "landscape": "1280x720"}


def run(game, script, language, size, scene_args):
    with tempfile.TemporaryDirectory() as data:
        db = sqlite3.connect(os.path.join(data, "prefs.db"))
        db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, ivalue INTEGER, tvalue TEXT)")
        rows = [("Tuto", 0, None), ("User", None, "0_20_150"), ("Option", None, "1_1_%d_0_1_0" % language)]
        db.executemany("INSERT OR REPLACE INTO prefs VALUES (?, ?, ?)", rows)
        db.commit()
        db.close()
        env = dict(os.environ, SUDOKU_ADS_CONSENT="agree")
        subprocess.run([game, "--headless", "--data-dir", data, "--script", "-", "--size", size] + scene_args,
                       input=script, text=True, check=True, env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)


def walk_shot(game, language, size, path):
    """Plays Normal 150 with Explain until the first walk-through, then shows it and applies its first step."""
    import json
    with tempfile.TemporaryDirectory() as data:
        db = sqlite3.connect(os.path.join(data, "prefs.db"))
        db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, ivalue INTEGER, tvalue TEXT)")
        rows = [("Tuto", 0, None), ("User", None, "0_900_150"), ("Option", None, "1_1_%d_0_1_0" % language)]
        db.executemany("INSERT OR REPLACE INTO prefs VALUES (?, ?, ?)", rows)
        db.commit()
        db.close()
        env = dict(os.environ, SUDOKU_ADS_CONSENT="agree")
        proc = subprocess.Popen([game, "--headless", "--data-dir", data, "--script", "-", "--size", size, "--scene",
                                 "04.Ingame", "--stage", "150", "--level", "1"], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)

        def command(line):
            proc.stdin.write(line + "\n")
            proc.stdin.flush()
            out = []
            while True:
                answer = proc.stdout.readline()
                if not answer:
                    raise RuntimeError("the game ended")
                answer = answer.strip()
                if answer == "ok" or answer.startswith("error"):
                    return out
                out.append(answer)

        command("waitfor 04.Ingame")
        command("wait 0.8")
        for _ in range(60):
            command("key e")
            command("wait 0.2")
            command("tap Canvas/Explain/Show")
            command("tap Canvas/Explain/Apply")
            command("wait 0.2")
            # Still open after Apply: a walk-through, now on its second step.
            if json.loads(command("dump - Canvas/Explain")[0])["nodes"][0]["active"]:
                command("wait 0.3")
                command("shot " + path)
                break
        proc.stdin.close()
        proc.wait()


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(TOP, "build-rel")
    game = os.path.join(build, "sudoku-story")
    for language, code in LANGUAGES.items():
        for shape, size in SIZES.items():
            book = os.path.join(OUT, "book-%s-%s.png" % (language, shape))
            run(game, "\n".join(["waitfor 02.Main", "wait 0.5", "tap Canvas/Header/Learn", "key pagedown",
                                 "key pagedown", "key pagedown", "tap Learn/Card/Step", "wait 0.3", "shot " + book,
                                 ""]), code, size, ["--scene", "02.Main"])
            walk = os.path.join(OUT, "walk-%s-%s.png" % (language, shape))
            walk_shot(game, code, size, walk)
            print("wrote", book, "and", walk)


if __name__ == "__main__":
    main()
