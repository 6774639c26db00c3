#!/usr/bin/python3
"""Writes the browser version's page around the linked game: index.html with the page's texts in every language,
its script and style, the icons (rasterised by the project's artsheet tool), the manifest, and the service worker
with the list of every file and a version made from their contents."""
import argparse
import csv
import hashlib
import json
import pathlib
import shutil
import subprocess

here = pathlib.Path(__file__).resolve().parent
page = here / "page"
root = here.parent


def page_texts() -> dict:
    with open(page / "texts.tsv", encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    header = rows[0]
    return {row[0]: dict(zip(header[1:], row[1:])) for row in rows[1:] if row and row[0]}


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--variant", choices=["player", "test"], required=True)
    parser.add_argument("--artsheet", required=True)
    args = parser.parse_args()
    out = pathlib.Path(args.out)

    icons = out / "icons"
    icons.mkdir(parents=True, exist_ok=True)
    svg = root / "assets/art/ui/icon-window.svg"
    for size in (32, 180, 192, 512):
        subprocess.run([args.artsheet, "--one", str(svg), str(size), str(icons / f"icon-{size}.png")], check=True,
                       stdout=subprocess.DEVNULL)

    for name in ("page.js", "page.css", "manifest.webmanifest"):
        shutil.copy(page / name, out / name)
    hook = ""
    if args.variant == "test":
        shutil.copy(page / "test-hook.js", out / "test-hook.js")
        hook = '<script src="test-hook.js"></script>'
    html = (page / "index.html").read_text(encoding="utf-8")
    texts = json.dumps(page_texts(), ensure_ascii=False, sort_keys=True)
    html = html.replace("{{TEXTS}}", texts).replace("{{TEST_HOOK}}", hook)
    (out / "index.html").write_text(html, encoding="utf-8")

    files = sorted(p.relative_to(out).as_posix() for p in out.rglob("*") if p.is_file() and p.name != "sw.js")
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode())
        digest.update((out / name).read_bytes())
    worker = (page / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("{{VERSION}}", digest.hexdigest()[:16])
    worker = worker.replace("{{FILES}}", json.dumps(["./"] + files))
    (out / "sw.js").write_text(worker, encoding="utf-8")


if __name__ == "__main__":
    main()
