#!/usr/bin/python3
"""Subsets Noto Sans and Noto Sans CJK to the characters the game's texts use, for the browser build.

Writes the fonts under STAGE at the paths the game opens on Debian (so the game looks them up the same way):
NotoSans-Regular/Bold.ttf and NotoSansCJK-Regular/Bold.ttc with the Japanese face first and the Korean second.
Prints the number of characters kept.
"""
import pathlib
import unicodedata
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

LATIN = pathlib.Path("/usr/share/fonts/truetype/noto")
CJK = pathlib.Path("/usr/share/fonts/opentype/noto")
# Face numbers in Debian's collection: the game uses the Japanese (JP) and Korean (KR) faces.
CJK_FACES = {"JP": 0, "KR": 1}


def characters(root: pathlib.Path) -> set:
    """Every character of every text file the game shows, plus printable ASCII and common punctuation."""
    chars = set(chr(c) for c in range(0x20, 0x7F))
    chars |= set("…–—‘’“”«»·•×÷°№✓")
    for path in sorted((root / "assets" / "text").rglob("*")) + [root / "web" / "page" / "texts.tsv"]:
        if path.is_file():
            chars |= set(path.read_text(encoding="utf-8"))
    # Texts written in the code as fallbacks and the language menu's names.
    for path in sorted(root.glob("game/**/*.cpp")):
        chars |= {c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7F}
    # Every character but controls: spaces such as U+202F (French) and U+3000 (Japanese) have glyphs too.
    return {c for c in chars if not unicodedata.category(c).startswith("C")}


def options() -> subset.Options:
    o = subset.Options()
    o.layout_features = ["*"]
    o.name_IDs = ["*"]
    o.notdef_outline = True
    o.hinting = False  # the game renders with light or no hinting
    return o


def subset_font(font: TTFont, text: str) -> TTFont:
    s = subset.Subsetter(options())
    s.populate(text=text)
    s.subset(font)
    return font


def main() -> None:
    source_root = pathlib.Path(__file__).resolve().parent.parent
    stage = pathlib.Path(sys.argv[1])
    text = "".join(sorted(characters(source_root)))
    latin_out = stage / LATIN.relative_to("/")
    cjk_out = stage / CJK.relative_to("/")
    latin_out.mkdir(parents=True, exist_ok=True)
    cjk_out.mkdir(parents=True, exist_ok=True)
    for name in ("NotoSans-Regular.ttf", "NotoSans-Bold.ttf"):
        subset_font(TTFont(LATIN / name), text).save(latin_out / name)
    for name in ("NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"):
        collection = TTCollection()
        collection.fonts = [subset_font(TTFont(CJK / name, fontNumber=CJK_FACES[face]), text) for face in ("JP", "KR")]
        collection.save(cjk_out / name)
    print(len(text))


if __name__ == "__main__":
    main()
