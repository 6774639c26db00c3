# The characters of the story, posed from the one character sheet (characters.svg) and copied flat into a picture.
import os
import re
import xml.etree.ElementTree as ET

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


# Lou's poses: (part, x, y, rotation, extra transform) in drawing order; the head entry also carries the face.
CUB_POSES = {
    "stand": [("cub-leg-far", -32, -48, 0), ("cub-leg-far", 46, -48, 0), ("cub-tail", -56, -96, -8),
              ("cub-body", 0, -82, 0), ("cub-haunch", -36, -76, 0), ("cub-leg", -44, -48, 0),
              ("cub-leg", 34, -48, 0), ("head", 46, -104, 0)],
    "walk": [("cub-leg-far", -32, -48, -16), ("cub-leg-far", 46, -48, 18), ("cub-tail", -56, -96, -14),
             ("cub-body", 0, -82, 0), ("cub-haunch", -36, -76, 0), ("cub-leg", -44, -48, 20),
             ("cub-leg", 34, -48, -20), ("head", 46, -104, -4)],
    "brace": [("cub-leg-far", -30, -48, 8), ("cub-leg-far", 48, -48, -12), ("cub-tail", -56, -96, -22),
              ("cub-body", 0, -82, 4), ("cub-haunch", -36, -76, 0), ("cub-leg", -46, -48, 14),
              ("cub-leg", 38, -48, -18), ("head", 46, -102, 4)],
    "sit": [("cub-tail", -40, -20, 30), ("cub-leg-far", 22, -52, 0), ("cub-leg", -24, -12, -90),
            ("cub-leg", 34, -52, 0), ("cub-body", -2, -72, -58), ("cub-haunch", -22, -36, 0),
            ("head", 30, -120, -6)],
    "curl": [("cub-tail", -50, -24, -16), ("cub-body", 0, -40, 0), ("cub-haunch", -30, -34, 10), ("cub-leg", 30, -14, -90),
             ("head", 50, -46, 28)],
    "leap": [("cub-leg-far", -30, -110, 60), ("cub-leg-far", 46, -110, -58), ("cub-tail", -56, -124, -24),
             ("cub-body", 0, -120, -8), ("cub-haunch", -36, -112, -8), ("cub-leg", -42, -104, 72),
             ("cub-leg", 36, -116, -70), ("head", 46, -146, -6)],
}

# The head is drawn a little larger than the sheet's parts: a cub's head is big for its body.
HEAD_SCALE = 1.18

FACES = {
    "open": ["cub-eye-open"],
    "closed": ["cub-eye-closed"],
    "sad": ["cub-eye-sad"],
    "crying": ["cub-eye-closed", "cub-tear"],
    "howl": ["cub-eye-closed", "cub-mouth-open"],
}


def cub(picture, pose, x, y, scale=1.0, face="open", flip=False, head_turn=0.0, tilt=0.0):
    """Lou in a pose, standing on (x, y), facing right (or left when flipped)."""
    parts = []
    for entry in CUB_POSES[pose]:
        name, px, py, rot = entry[0], entry[1], entry[2], entry[3]
        extra = entry[4] if len(entry) > 4 else ""
        if name == "head":
            markup = sheet().part(picture, "cub-head") + "".join(sheet().part(picture, f) for f in FACES[face])
            parts.append(group(markup, "translate(%s %s) rotate(%s) scale(%s)" % (num(px), num(py), num(rot + head_turn),
                                                                                   num(HEAD_SCALE))))
        else:
            parts.append(place(picture, name, px, py, rot, extra))
    transform = "translate(%s %s)" % (num(x), num(y))
    if tilt:
        transform += " rotate(%s)" % num(tilt)
    transform += " scale(%s %s)" % (num(-scale if flip else scale), num(scale))
    return group(parts, transform)


def pim(picture, x, y, scale=1.0, halo=1.0, flip=False):
    """Pim the firefly at (x, y): the halo first, then the small body on top."""
    out = []
    if halo > 0:
        out.append(group(sheet().part(picture, "pim-halo"),
                         "translate(%s %s) scale(%s)" % (num(x), num(y), num(scale * halo))))
    out.append(group(sheet().part(picture, "pim"),
                     "translate(%s %s) scale(%s %s)" % (num(x), num(y), num(-scale if flip else scale), num(scale))))
    return "".join(out)


def pim_light(picture, x, y, radius, strength=0.35):
    """The light Pim casts on what is near her: a soft warm pool drawn over the scene."""
    fill = picture.radial([(0, "#fff7b0", strength), (45, "#f4ff9c", strength * 0.4), (100, "#f4ff9c", 0)])
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(x), num(y), num(radius), fill)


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


def cub_head_point(pose, x, y, scale=1.0, flip=False, head_turn=0.0, tilt=0.0, hx=24.0, hy=-92.0):
    """Where a point of Lou's head (default: between his ears) lands in the picture, for placing Pim on him."""
    import math
    entry = [e for e in CUB_POSES[pose] if e[0] == "head"][0]
    a = math.radians(entry[3] + head_turn)
    lx = entry[1] + HEAD_SCALE * (hx * math.cos(a) - hy * math.sin(a))
    ly = entry[2] + HEAD_SCALE * (hx * math.sin(a) + hy * math.cos(a))
    lx, ly = lx * (-scale if flip else scale), ly * scale
    t = math.radians(tilt)
    return x + lx * math.cos(t) - ly * math.sin(t), y + lx * math.sin(t) + ly * math.cos(t)
