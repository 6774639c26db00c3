# The characters of the story, posed from the one character sheet (characters.svg) and copied flat into a picture.
import os
import re
import xml.etree.ElementTree as ET

import beasts
import lou
from svgkit import SVG_NS, group, num

SHEET = os.path.join(os.path.dirname(os.path.abspath(__file__)), "characters.svg")


class Sheet:
    """The parts of characters.svg by id, as flat markup, and the gradients they use."""

    def __init__(self, path=SHEET):
        tree = ET.parse(path)
        self.parts = {}
        self.gradients = {}
        for element in tree.getroot().iter():
            ident = element.get("id")
            if ident is None:
                continue
            tag = element.tag.replace("{%s}" % SVG_NS, "")
            if tag == "g":
                self.parts[ident] = "".join(strip_ns(ET.tostring(child, encoding="unicode")) for child in element)
            elif tag.endswith("Gradient"):
                self.gradients[ident] = strip_ns(ET.tostring(element, encoding="unicode"))

    def part(self, picture, name):
        """Returns the markup of one part, copying any gradient it uses into the picture once."""
        markup = self.parts[name]
        for ref in re.findall(r"url\(#([^)]+)\)", markup):
            if ref not in picture.copied:
                picture.copied.add(ref)
                picture.defs.append(self.gradients[ref])
        return markup


def strip_ns(text):
    """Removes the namespace declarations ElementTree writes into copied elements."""
    text = re.sub(r' xmlns(:\w+)?="[^"]*"', "", text)
    return re.sub(r"ns\d+:", "", text).strip()


SHEET_PARTS = None


def sheet():
    """The character sheet, read once."""
    global SHEET_PARTS
    if SHEET_PARTS is None:
        SHEET_PARTS = Sheet()
    return SHEET_PARTS


def place(picture, name, x, y, rotate=0.0, extra=""):
    """One part at a point of its character, turned about its pivot."""
    transform = "translate(%s %s)" % (num(x), num(y))
    if rotate:
        transform += " rotate(%s)" % num(rotate)
    if extra:
        transform += " " + extra
    return group(sheet().part(picture, name), transform)


def cub(picture, pose, x, y, scale=1.0, face=None, flip=False, head_turn=0.0, tilt=0.0, **kw):
    """Lou in a pose, standing on (x, y), facing right (or left when flipped); drawn by lou.py."""
    return lou.cub(picture, pose, x, y, scale, face, flip, head_turn, tilt, **kw)


def pim(picture, x, y, scale=1.0, halo=1.0, flip=False, lit=1.0):
    """Pim the firefly at (x, y): her halo, then the small body on top; drawn by beasts.py."""
    return beasts.firefly(picture, x, y, scale, halo, flip, lit)


def pim_light(picture, x, y, radius, strength=0.35):
    """The light Pim casts on what is near her: a warm pool with a long falloff drawn over the scene."""
    return beasts.glow(picture, x, y, radius, strength)


BEAR_POSE = [("bear-leg-far", 104, -166, 4), ("bear-leg-far", -200, -166, -4), ("bear-body", 0, 0, 0),
             ("bear-haunch", -170, -150, 0), ("bear-leg", -160, -166, 6), ("bear-leg", 140, -166, -6),
             ("bear-head", 168, -196, 0)]


def bear(picture, x, y, scale=1.0, flip=False, head_drop=22.0, step=0.0):
    """The thin bear on all fours at (x, y), head low; step swings the near front leg forward."""
    parts = []
    for name, px, py, rot in BEAR_POSE:
        if name == "bear-head":
            rot += head_drop
        if name == "bear-leg" and px > 0:
            rot -= step
        parts.append(place(picture, name, px, py, rot))
    return group(parts, "translate(%s %s) scale(%s %s)" % (num(x), num(y), num(-scale if flip else scale),
                                                          num(scale)))


def cub_head_point(pose, x, y, scale=1.0, flip=False, head_turn=0.0, tilt=0.0, hx=14.0, hy=-92.0):
    """Where a point of Lou's head (default: between his ears) lands in the picture, for placing Pim on him."""
    return lou.head_point(pose, x, y, scale, flip, head_turn, tilt, hx, hy)
