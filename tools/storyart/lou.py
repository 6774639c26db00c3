# Lou the wolf cub (and the grown wolves of his pack), drawn pose by pose from soft outlines with rim light.
import math

from shapes import chain, closed_curve, rotate, ruff, tuft
from svgkit import ellipse, group, num, path

# Lou's palette: wolf-grey fur, a darker saddle, a cream chest and muzzle.
FUR = "#9ba4bb"
SHADE = "#6a7391"
FAR = "#7a829c"
SADDLE = "#5c6582"
CREAM = "#efe7d8"
DARK = "#221e2b"
EAR = "#54475e"
TIP = "#3f4660"


class Look:
    """Colours of one wolf: fur, shadow, far side, saddle, cream and the rim light."""

    def __init__(self, fur=FUR, shade=SHADE, far=FAR, saddle=SADDLE, cream=CREAM, rim="#e4ecff", tip=TIP):
        self.fur, self.shade, self.far, self.saddle, self.cream, self.rim, self.tip = (fur, shade, far, saddle, cream,
                                                                                        rim, tip)


def head_parts(face="open", ears="up", muzzle=1.0):
    """Lou's head in its own coordinates (neck at 0,0, facing right): silhouette, far side and details."""
    m = muzzle

    def mz(x, y):
        return (40 + (x - 40) * m, y) if x > 40 else (x, y)

    sil = []
    cranium = [(-34, -30), (-30, -62), (-8, -84), (24, -88), (50, -72), (60, -52), (58, -28), (40, -10), (10, -4),
               (-22, -10)]
    sil.append(closed_curve(cranium))
    sil.append(closed_curve([mz(*q) for q in [(42, -56), (68, -50), (84, -44), (90, -32), (80, -20), (58, -14),
                                              (40, -20)]]))
    if ears == "up":
        near_ear = "M 8,-74 C 14,-96 26,-114 37,-126 C 46,-110 52,-90 50,-66 Z"
        far_ear = "M -28,-58 C -30,-84 -24,-104 -13,-118 C 0,-104 8,-90 10,-76 Z"
        inner = "M 19,-80 C 23,-94 30,-107 36,-116 C 41,-102 43,-88 42,-74 Z"
    else:
        near_ear = "M 4,-70 C -14,-86 -34,-96 -52,-100 C -44,-84 -28,-66 -6,-56 Z"
        far_ear = "M -16,-62 C -32,-80 -50,-88 -66,-90 C -58,-74 -44,-60 -24,-50 Z"
        inner = "M -4,-68 C -18,-80 -32,-88 -44,-94 C -38,-82 -26,-70 -10,-62 Z"
    sil.append(near_ear)
    # cheek fluff: locks of fur round the back of the jaw
    sil.append(ruff(2, -30, 30, 95, 200, 6, 16, 14))
    far = [far_ear]
    det = [(inner, EAR, None)]
    det.append((closed_curve([mz(*q) for q in [(36, -40), (56, -40), (72, -38), (86, -34), (84, -22), (64, -15),
                                               (42, -13), (24, -13), (14, -22), (24, -34)]]), "cream", None))
    nx = 40 + 46 * m
    det.append(("M %s,-45 C %s,-50 %s,-50 %s,-43 C %s,-38 %s,-34 %s,-34 C %s,-34 %s,-39 %s,-45 Z" % (
        num(nx - 7), num(nx - 4), num(nx + 6), num(nx + 8), num(nx + 9), num(nx + 4), num(nx + 1), num(nx - 3),
        num(nx - 9), num(nx - 7)), DARK, None))
    det.append((ellipse(nx - 1, -45, 3, 1.5, "#ffffff", opacity="0.55"), None, None))
    if face == "howl":
        det.append(("M %s,-27 C %s,-22 %s,-18 %s,-16 C %s,-4 %s,2 %s,-8 Z" % (
            num(nx - 30), num(nx - 16), num(nx - 4), num(nx + 4), num(nx - 6), num(nx - 24), num(nx - 36)),
                    "#3b2035", None))
        det.append(("M %s,-12 C %s,-10 %s,-8 %s,-12 C %s,-6 %s,-4 %s,-8 Z" % (
            num(nx - 26), num(nx - 18), num(nx - 10), num(nx - 4), num(nx - 10), num(nx - 20), num(nx - 26)),
                    "#d9778a", None))
    else:
        det.append(("M %s,-34 C %s,-29 %s,-25 %s,-24 M %s,-24 C %s,-22 %s,-22 %s,-25" % (
            num(nx + 1), num(nx), num(nx - 4), num(nx - 10), num(nx - 10), num(nx - 14), num(nx - 18),
            num(nx - 21)), "none", "line"))
    # eyes: large, dark, with two highlights; brows as pale tufts
    if face in ("open", "sad", "wide"):
        ry = 11 if face != "sad" else 10
        det.append((ellipse(44, -54, 8.5, ry, DARK, transform="rotate(-8 44 -54)"), None, None))
        det.append((ellipse(45, -52, 5.5, ry - 4, "#4a3a3a", opacity="0.8"), None, None))
        det.append((ellipse(47.5, -58.5, 3.8, 4.2, "#ffffff"), None, None))
        det.append((ellipse(41.5, -48, 1.8, 1.8, "#ffffff", opacity="0.85"), None, None))
        if face == "sad":
            det.append(("M 34,-64 Q 44,-68 56,-74", "none", "brow"))
        elif face == "wide":
            det.append(("M 34,-70 Q 44,-76 54,-72", "none", "brow"))
        else:
            det.append(("M 34,-68 Q 44,-73 55,-68", "none", "brow"))
    elif face == "squeeze":
        det.append(("M 38,-62 L 50,-54 L 38,-47", "none", "lid"))
    else:
        lid = "M 36,-54 Q 45,-47 55,-54" if face != "howl" else "M 36,-56 Q 45,-62 55,-56"
        det.append((lid, "none", "lid"))
        det.append(("M 36,-66 Q 45,-70 55,-66", "none", "brow"))
    if face == "crying":
        det.append(("M 46,-44 C 52,-34 55,-28 55,-23 C 55,-15 41,-15 41,-23 C 41,-28 43,-34 46,-44 Z", "#cfe9ff",
                    None))
        det.append((ellipse(45.5, -24, 2.2, 3.4, "#ffffff", opacity="0.9"), None, None))
        det.append(("M 52,-14 C 54,-8 55,-4 53,0", "none", "tear"))
    return sil, far, det


def detail_markup(items, look, transform=None):
    """Details of a part: fills by role (cream, dark...) and strokes (lid, brow, line, tear)."""
    out = []
    for d, fill, stroke in items:
        if d.startswith("<"):
            out.append(d)
            continue
        if stroke == "lid":
            out.append(path(d, "none", stroke=DARK, stroke_width="4", stroke_linecap="round",
                            stroke_linejoin="round"))
        elif stroke == "brow":
            out.append(path(d, "none", stroke=look.cream, stroke_width="4", stroke_linecap="round", opacity="0.8"))
        elif stroke == "line":
            out.append(path(d, "none", stroke=DARK, stroke_width="2.6", stroke_linecap="round", opacity="0.8"))
        elif stroke == "light":
            out.append(path(d, "none", stroke=look.cream, stroke_width="2.6", stroke_linecap="round", opacity="0.7"))
        elif stroke == "tear":
            out.append(path(d, "none", stroke="#cfe9ff", stroke_width="3", stroke_linecap="round", opacity="0.8"))
        else:
            colour = {"cream": look.cream, "saddle": look.saddle, "tip": look.tip}.get(fill, fill)
            out.append(path(d, colour))
    if transform:
        return group(out, transform)
    return "".join(out)


def leg_outline(points, radii, angle):
    """A leg with a big soft paw at its end: the paw is wider than the leg and points forward."""
    d = chain(points, radii)
    if len(points) < 3:
        return d
    x, y = points[-1]
    r = radii[-1]
    a = math.radians(-angle)
    px, py = x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55 + 2
    return d + " " + closed_curve([(px + dx * math.cos(a) - dy * math.sin(a), py + dx * math.sin(a) + dy * math.cos(a))
                                   for dx, dy in [(-r * 1.2, 4), (-r * 1.1, -5), (0, -r * 0.8), (r * 1.3, -5),
                                                  (r * 1.45, 3), (r * 0.6, 7), (-r * 0.6, 7)]])


def hugging(points, radii, ratio, side):
    """A marking along one edge of a chain (side -1 the back, +1 the belly) whose edge follows the outline."""
    out_pts = []
    out_r = []
    n = len(points)
    for i in range(n):
        a = points[max(i - 1, 0)]
        b = points[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ln, dx / ln
        r = radii[i] * ratio * (0.55 if i in (0, n - 1) else 1.0)
        off = radii[i] - r - 0.5
        out_pts.append((points[i][0] + side * nx * off, points[i][1] + side * ny * off))
        out_r.append(r)
    return chain(out_pts, out_r)


# Each pose: torso chain (rump to chest), head (neck x, y, angle), legs (points, radii, near, paw angle), tail chain,
# chest ruff (x, y, radius, start, end), saddle and belly chains, and the face and ears it uses by default.
POSES = {
    "stand": {
        "torso": ([(-62, -70), (-30, -76), (10, -80), (44, -88)], [30, 32, 33, 32]),
        "head": (60, -108, 0),
        "legs": [([(24, -70), (22, -36), (22, -8)], [16, 13, 12], False, 0),
                 ([(-40, -76), (-34, -48), (-44, -24), (-42, -8)], [22, 17, 11, 11], False, 0),
                 ([(-56, -78), (-48, -48), (-60, -24), (-56, -8)], [26, 19, 12, 11], True, 0),
                 ([(42, -70), (46, -36), (48, -8)], [17, 13, 12], True, 0)],
        "tail": ([(-86, -94), (-116, -86), (-138, -68), (-148, -44)], [13, 19, 20, 12]),
        "ruff": (60, -92, 24, -10, 120),
        "saddle": ([(-66, -86), (-30, -92), (10, -96), (36, -102)], [10, 12, 12, 7]),
        "belly": ([(-36, -56), (0, -58), (28, -62)], [7, 9, 7]),
    },
    "walk": {
        "torso": ([(-62, -72), (-30, -78), (10, -80), (44, -88)], [30, 32, 33, 32]),
        "head": (60, -108, -4),
        "legs": [([(24, -70), (10, -38), (0, -8)], [16, 13, 12], False, 0),
                 ([(-40, -78), (-26, -50), (-22, -26), (-14, -8)], [22, 17, 11, 11], False, 0),
                 ([(-56, -80), (-62, -50), (-82, -28), (-86, -10)], [26, 19, 12, 11], True, 20),
                 ([(42, -70), (60, -40), (72, -16)], [17, 13, 12], True, -18)],
        "tail": ([(-86, -96), (-118, -96), (-142, -84), (-158, -64)], [13, 19, 20, 12]),
        "ruff": (60, -92, 24, -10, 120),
        "saddle": ([(-66, -88), (-30, -94), (10, -96), (36, -102)], [10, 12, 12, 7]),
        "belly": ([(-36, -58), (0, -58), (28, -62)], [7, 9, 7]),
    },
    "shake": {
        "torso": ([(-62, -72), (-30, -80), (10, -82), (44, -86)], [32, 35, 36, 33]),
        "head": (58, -106, 14),
        "legs": [([(24, -70), (14, -36), (4, -8)], [16, 13, 12], False, 0),
                 ([(-40, -76), (-30, -48), (-32, -24), (-26, -8)], [22, 17, 11, 11], False, 0),
                 ([(-56, -78), (-58, -48), (-74, -26), (-76, -8)], [26, 19, 12, 11], True, 0),
                 ([(42, -70), (56, -36), (66, -8)], [17, 13, 12], True, 0)],
        "tail": ([(-88, -92), (-118, -100), (-146, -96), (-168, -104)], [14, 21, 22, 14]),
        "ruff": (60, -90, 26, -20, 130),
        "saddle": ([(-66, -90), (-30, -98), (10, -100), (36, -102)], [10, 12, 12, 7]),
        "belly": ([(-36, -56), (0, -56), (28, -60)], [7, 9, 7]),
        "face": "squeeze",
    },
    "sit": {
        "haunch": (-40, -38, 30, 200, 330),
        "torso": ([(-34, -42), (-18, -80), (2, -110)], [40, 34, 30]),
        "head": (16, -128, -6),
        "legs": [([(6, -96), (10, -52), (12, -10)], [15, 13, 12], False, 0),
                 ([(-44, -62), (-30, -32), (-8, -14)], [28, 26, 14], True, 0),
                 ([(-8, -14), (14, -10)], [12, 11], True, 0),
                 ([(22, -96), (28, -52), (32, -10)], [16, 13, 12], True, 0)],
        "tail": ([(-66, -16), (-96, -12), (-122, -14), (-140, -24)], [14, 18, 17, 11]),
        "ruff": (20, -102, 24, -20, 110),
        "saddle": ([(-46, -66), (-34, -92), (-16, -114)], [9, 11, 8]),
        "belly": ([(-4, -50), (4, -70)], [6, 6]),
    },
    "shiver": {
        "haunch": (-42, -36, 30, 200, 330),
        "torso": ([(-36, -40), (-20, -76), (-2, -100)], [40, 35, 31]),
        "head": (10, -112, 16),
        "legs": [([(2, -88), (6, -48), (8, -10)], [15, 13, 12], False, 0),
                 ([(-46, -60), (-32, -30), (-10, -14)], [28, 26, 14], True, 0),
                 ([(-10, -14), (12, -10)], [12, 11], True, 0),
                 ([(16, -88), (20, -48), (24, -10)], [16, 13, 12], True, 0)],
        "tail": ([(-66, -14), (-40, -4), (0, -4), (34, -8)], [14, 17, 16, 11]),
        "ruff": (14, -92, 24, -20, 110),
        "saddle": ([(-48, -64), (-36, -88), (-20, -106)], [9, 11, 8]),
        "belly": ([(-8, -48), (0, -66)], [6, 6]),
        "face": "sad",
        "ears": "back",
        "tremble": True,
    },
    "howl": {
        "haunch": (-40, -38, 30, 200, 330),
        "torso": ([(-34, -42), (-16, -82), (8, -116)], [40, 34, 31]),
        "head": (20, -134, -52),
        "legs": [([(10, -100), (12, -52), (12, -10)], [15, 13, 12], False, 0),
                 ([(-44, -62), (-30, -32), (-8, -14)], [28, 26, 14], True, 0),
                 ([(-8, -14), (14, -10)], [12, 11], True, 0),
                 ([(26, -100), (30, -52), (32, -10)], [16, 13, 12], True, 0)],
        "tail": ([(-66, -16), (-96, -14), (-124, -20), (-144, -36)], [14, 18, 17, 11]),
        "ruff": (26, -110, 26, -40, 100),
        "saddle": ([(-46, -66), (-32, -92), (-12, -118)], [9, 11, 8]),
        "belly": ([(0, -50), (8, -72)], [6, 6]),
        "face": "howl",
    },
    "curl": {
        "haunch": (-36, -30, 28, 190, 320),
        "torso": ([(-52, -30), (-30, -56), (10, -62), (42, -46)], [30, 34, 34, 28]),
        "head": (44, -56, 52),
        "legs": [([(-42, -50), (-22, -30), (0, -14)], [24, 22, 12], True, 0)],
        "tail": ([(-76, -30), (-70, -8), (-16, -4), (44, -8), (86, -20), (100, -34)], [14, 18, 19, 18, 15, 11]),
        "tail_front": True,
        "ruff": None,
        "saddle": ([(-56, -44), (-30, -72), (10, -80)], [9, 11, 9]),
        "belly": None,
        "face": "closed",
    },
    "leap": {
        "torso": ([(-66, -118), (-30, -126), (12, -134), (46, -146)], [29, 31, 32, 30]),
        "head": (62, -164, -10),
        "legs": [([(26, -128), (54, -110), (80, -98)], [16, 13, 12], False, 20),
                 ([(-48, -118), (-78, -100), (-104, -90), (-124, -84)], [22, 17, 11, 11], False, 80),
                 ([(-62, -120), (-92, -108), (-120, -100), (-142, -96)], [26, 19, 12, 11], True, 80),
                 ([(42, -130), (72, -124), (100, -118)], [17, 13, 12], True, 10)],
        "tail": ([(-88, -132), (-120, -144), (-150, -150), (-174, -146)], [13, 19, 20, 12]),
        "ruff": (62, -142, 22, -10, 120),
        "saddle": ([(-70, -134), (-30, -142), (10, -150), (36, -158)], [9, 11, 11, 7]),
        "belly": ([(-34, -102), (0, -106), (28, -114)], [7, 9, 7]),
    },
    "brace": {
        "torso": ([(-60, -86), (-30, -80), (8, -74), (42, -74)], [30, 32, 34, 33]),
        "head": (60, -96, 6),
        "legs": [([(24, -62), (18, -30), (10, -8)], [16, 13, 12], False, 0),
                 ([(-40, -84), (-44, -52), (-60, -26), (-62, -8)], [22, 17, 11, 11], False, 0),
                 ([(-58, -86), (-62, -54), (-80, -28), (-84, -8)], [26, 19, 12, 11], True, 0),
                 ([(42, -60), (58, -30), (72, -8)], [18, 14, 13], True, 0)],
        "tail": ([(-84, -104), (-112, -116), (-134, -114), (-150, -100)], [13, 19, 20, 12]),
        "ruff": (58, -80, 26, -20, 130),
        "saddle": ([(-64, -100), (-30, -98), (8, -92), (36, -94)], [10, 12, 12, 7]),
        "belly": ([(-36, -64), (0, -52), (28, -50)], [7, 9, 7]),
        "face": "wide",
    },
    "wary": {
        "torso": ([(-62, -66), (-30, -60), (10, -54), (44, -50)], [28, 30, 31, 30]),
        "head": (58, -66, 14),
        "legs": [([(24, -42), (30, -24), (34, -8)], [15, 12, 11], False, 0),
                 ([(-40, -64), (-30, -40), (-44, -20), (-40, -8)], [22, 17, 11, 11], False, 0),
                 ([(-56, -66), (-48, -40), (-62, -20), (-58, -8)], [26, 19, 12, 11], True, 0),
                 ([(42, -40), (52, -24), (58, -8)], [16, 12, 11], True, 0)],
        "tail": ([(-84, -70), (-110, -52), (-124, -30), (-130, -12)], [13, 18, 18, 11]),
        "ruff": (58, -56, 22, -10, 120),
        "saddle": ([(-66, -78), (-30, -76), (10, -70), (36, -66)], [9, 11, 11, 7]),
        "belly": ([(-36, -42), (0, -38), (28, -36)], [6, 8, 6]),
        "face": "sad",
        "ears": "back",
    },
}

HEAD_SCALE = 1.12


def head_transform(pose_def, head_turn=0.0):
    """The SVG transform placing the head on the body (a cub's head is big for his body)."""
    hx, hy, ha = pose_def["head"]
    return "translate(%s %s) rotate(%s) scale(%s)" % (num(hx), num(hy), num(ha + head_turn),
                                                      num(pose_def.get("head_scale", HEAD_SCALE)))


def local_offset(light, dist, flip, tilt):
    """A picture-space light direction as an offset of dist units in the character's own coordinates."""
    lx, ly = light
    ln = math.hypot(lx, ly) or 1.0
    lx, ly = lx / ln, ly / ln
    lx, ly = rotate((lx, ly), -tilt)
    if flip:
        lx = -lx
    return lx * dist, ly * dist


def wolf_shapes(pose_def, head_turn, face, ears, muzzle):
    """Silhouette pieces (d, transform), far pieces, overlapping pieces and the head's details of a pose."""
    ht = head_transform(pose_def, head_turn)
    hsil, hfar, hdet = head_parts(face, ears, muzzle)
    far = [(leg_outline(p, r, a), None) for p, r, near, a in pose_def["legs"] if not near] + [(d, ht) for d in hfar]
    body = [(chain(*pose_def["torso"]), None)]
    legs = [(leg_outline(p, r, a), None) for p, r, near, a in pose_def["legs"] if near]
    thighs = [(leg_outline(p, r, a), None) for p, r, near, a in pose_def["legs"] if near and len(p) == 3 and r[0] > 20]
    tail = [(chain(*pose_def["tail"]), None)]
    head = [(d, ht) for d in hsil]
    if pose_def.get("tail_front"):
        sil = body + legs + head + tail
        front = [thighs, head, tail]
    else:
        sil = tail + body + legs + head
        front = [thighs, head]
    return sil, far, front, hdet, ht


def draw_wolf(pose_def, look, face, ears, muzzle, head_turn, light, flip, tilt, rim=3.5):
    """A wolf in a pose: far side, rim light, shadow side, the fur, overlaps with their shadows, then details."""
    sil, far, front, hdet, ht = wolf_shapes(pose_def, head_turn, face, ears, muzzle)
    rx, ry = local_offset(light, rim, flip, tilt)

    def layer(pieces, fill, dx=0.0, dy=0.0, **kw):
        inner = [path(d, fill, transform=t) for d, t in pieces]
        return group(inner, "translate(%s %s)" % (num(dx), num(dy)) if dx or dy else None, **kw)

    out = []
    if pose_def.get("tremble"):
        out.append(layer(sil, look.rim, -6, 0, opacity="0.22"))
        out.append(layer(sil, look.rim, 6, -2, opacity="0.16"))
    out.append(layer(far, look.far))
    out.append(layer(far, look.shade, -rx * 0.8, -ry * 0.8, opacity="0.6"))
    out.append(layer(sil, look.rim, rx, ry))
    out.append(layer(sil, look.shade, -rx * 1.2, -ry * 1.2))
    out.append(layer(sil, look.fur))
    # a soft shadow where a part overlaps the body: under the head and along the front of a wrapped tail
    for pieces in front:
        for d, t in pieces:
            out.append(path(d, look.shade, transform=(t + " " if t else "") + "translate(%s %s)" % (
                num(-rx * 0.9), num(-ry * 0.9 + 3)), opacity="0.55"))
        for d, t in pieces:
            out.append(path(d, look.fur, transform=t))
    # markings: saddle, belly, chest ruff, tail tip, toes
    marks = []
    if pose_def.get("tail_front"):
        # the wrapped tail's upper edge, so it reads apart from the body it lies against
        tp, tr = pose_def["tail"]
        edge = []
        for i in range(1, len(tp)):
            a, b = tp[max(i - 1, 0)], tp[min(i + 1, len(tp) - 1)]
            dx, dy = b[0] - a[0], b[1] - a[1]
            ln = math.hypot(dx, dy) or 1.0
            edge.append((tp[i][0] + dy / ln * tr[i] * 0.92, tp[i][1] - dx / ln * tr[i] * 0.92))
        marks.append(path("M " + " L ".join("%s,%s" % (num(x), num(y)) for x, y in edge[:-1]), "none",
                          stroke=look.shade, stroke_width="3", stroke_linecap="round", stroke_linejoin="round",
                          opacity="0.8"))
    tpts, trad = pose_def["torso"]
    if pose_def.get("saddle"):
        marks.append(path(hugging(tpts, trad, 0.36, -1), look.saddle, opacity="0.55"))
        marks.append(path(hugging(tpts[1:-1] if len(tpts) > 3 else tpts, trad[1:-1] if len(tpts) > 3 else trad, 0.22,
                                  -1), look.saddle, opacity="0.6"))
    tp, tr = pose_def["tail"]
    mid = ((tp[-2][0] + tp[-1][0] * 2) / 3, (tp[-2][1] + tp[-1][1] * 2) / 3)
    marks.append(path(chain([mid, tp[-1]], [tr[-1] * 0.8, tr[-1] * 0.95]), look.tip))
    ex, ey = tp[-1][0] - tp[-2][0], tp[-1][1] - tp[-2][1]
    along = math.degrees(math.atan2(ey, ex))
    marks.append(path(" ".join(tuft(tp[-1][0], tp[-1][1], along + k * 25, tr[-1] * 0.9, tr[-1] * 0.7)
                               for k in (-1, 0, 1)), look.tip))
    for p, r, near, angle in pose_def["legs"]:
        if near and len(p) >= 3 and not pose_def.get("tail_front"):
            x, y = p[-1]
            a = math.radians(-angle)
            fx, fy = x + math.cos(a) * r[-1] * 1.5, y + math.sin(a) * r[-1] * 1.5 + 2
            toes = []
            for k in (-0.5, 0.3):
                tx, ty = fx + math.cos(a) * k * r[-1] * 1.2, fy + math.sin(a) * k * r[-1] * 1.2
                toes.append("M %s,%s l %s,%s" % (num(tx), num(ty), num(-math.sin(a) * 5), num(math.cos(a) * 5)))
            marks.append(path(" ".join(toes), "none", stroke=look.shade, stroke_width="2.2", stroke_linecap="round"))
    if pose_def.get("ruff"):
        cx, cy, r, a0, a1 = pose_def["ruff"]
        marks.append(path(closed_curve([(cx + r * 0.9 * math.cos(math.radians(a)),
                                         cy + r * 0.9 * math.sin(math.radians(a)))
                                        for a in range(int(a0) - 40, int(a1) + 40, 30)]), look.cream))
        marks.append(path(ruff(cx, cy, r * 0.8, a0, a1, 9, 15, 13), look.cream))
    if pose_def.get("haunch"):
        cx, cy, r, a0, a1 = pose_def["haunch"]
        p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
        p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
        marks.append(path("M %s,%s A %s %s 0 0 1 %s,%s" % (num(p0[0]), num(p0[1]), num(r), num(r), num(p1[0]),
                                                          num(p1[1])), "none", stroke=look.shade, stroke_width="3.5",
                          stroke_linecap="round", opacity="0.75"))
    out.append(group(marks))
    out.append(detail_markup(hdet, look, ht))
    if pose_def.get("extra"):
        out.append(pose_def["extra"])
    return out


def shake_spray(look):
    """Spiky wet fur and drops flung off in arcs around a shaking cub (in its own coordinates)."""
    out = []
    spikes = []
    for i in range(6):
        x = -66 + i * 20
        spikes.append(tuft(x, -106 - (i % 3) * 3, -100 + (i - 3) * 14, 14 + (i % 2) * 8, 14))
        spikes.append(tuft(x + 8, -50, 100 + (i - 3) * 12, 12 + (i % 3) * 5, 12))
    out.append(path(" ".join(spikes), look.fur))
    drops = []
    for arc, (r, a0, a1, n) in enumerate([(140, 200, 330, 10), (175, 215, 320, 8), (120, -20, 40, 4)]):
        for k in range(n):
            a = math.radians(a0 + (a1 - a0) * k / max(n - 1, 1))
            x, y = -10 + r * math.cos(a), -80 + r * 0.8 * math.sin(a)
            s = 4.5 + ((k + arc) % 3) * 1.6
            drops.append(ellipse(x, y, s * 0.7, s, "#dfeaff", opacity="0.85",
                                 transform="rotate(%s %s %s)" % (num(math.degrees(a) + 90), num(x), num(y))))
    out.append(group(drops))
    out.append(path("M -150,-150 Q -10,-250 130,-150 M -160,-110 Q -170,-60 -150,-20 M 130,-110 Q 150,-60 136,-20",
                    "none", stroke="#dfeaff", stroke_width="3", stroke_linecap="round", stroke_dasharray="14 12",
                    opacity="0.5"))
    return "".join(out)


def cub(picture, pose, x, y, scale=1.0, face=None, flip=False, head_turn=0.0, tilt=0.0, light=(0.6, -0.8),
        rim="#e4ecff", look=None, ears=None, shadow=0.45, tremble=False):
    """Lou in a pose standing on (x, y), facing right (left when flipped), lit from the light direction."""
    pose_def = dict(POSES[pose], tremble=True) if tremble else POSES[pose]
    look = look or Look(rim=rim)
    face = face or pose_def.get("face", "open")
    ears = ears or pose_def.get("ears", "up")
    parts = []
    if shadow:
        parts.append(ground_shadow(picture, pose, shadow))
    parts += draw_wolf(pose_def, look, face, ears, 1.0, head_turn, light, flip, tilt)
    if pose == "shake":
        parts.append(shake_spray(look))
    transform = "translate(%s %s)" % (num(x), num(y))
    if tilt:
        transform += " rotate(%s)" % num(tilt)
    transform += " scale(%s %s)" % (num(-scale if flip else scale), num(scale))
    return group(parts, transform)


def ground_shadow(picture, pose, strength):
    """A soft contact shadow under the character, on the ground line (far below him when he leaps)."""
    fill = picture.radial([(0, "#050818", strength), (60, "#050818", strength * 0.5), (100, "#050818", 0)])
    if pose == "leap":
        return ellipse(-20, 4, 110, 14, fill)
    width = {"curl": 120, "sit": 100, "shiver": 100, "howl": 100}.get(pose, 130)
    return ellipse(-16, 2, width, 16, fill)


def head_point(pose, x, y, scale=1.0, flip=False, head_turn=0.0, tilt=0.0, hx=24.0, hy=-92.0):
    """Where a point of Lou's head (default: between his ears) lands in the picture, for placing Pim on him."""
    nx, ny, na = POSES[pose]["head"]
    lx, ly = rotate((hx, hy), na + head_turn)
    lx, ly = nx + lx, ny + ly
    lx, ly = lx * (-scale if flip else scale), ly * scale
    px, py = rotate((lx, ly), tilt)
    return x + px, y + py


ADULT = {
    "grandmother": Look(fur="#b9bfcc", shade="#7f8698", far="#989fb0", saddle="#8b92a6", cream="#f4efe6",
                        tip="#6a7186"),
    "mother": Look(fur="#7c8196", shade="#4f546a", far="#62677c", saddle="#474c62", cream="#d9d2c6", tip="#2f3348"),
}


def sleeping_adult(picture, x, y, scale, who, flip=False, light=(0.6, -0.8), rim="#ffd9a0"):
    """A grown wolf of the pack asleep, curled nose to tail: longer in the body and muzzle, smaller ears."""
    look = ADULT[who]
    look = Look(look.fur, look.shade, look.far, look.saddle, look.cream, rim, look.tip)
    pose_def = {
        "torso": ([(-96, -34), (-60, -66), (0, -76), (56, -60), (84, -38)], [34, 40, 42, 38, 30]),
        "head": (86, -40, 50),
        "head_scale": 0.92,
        "legs": [([(-80, -52), (-54, -28), (-20, -14)], [28, 26, 14], True, 0)],
        "tail": ([(-120, -28), (-110, -8), (-40, -8), (40, -10), (112, -14)], [16, 22, 24, 22, 14]),
        "tail_front": True,
        "ruff": None,
        "saddle": ([(-100, -52), (-60, -92), (0, -104), (50, -92)], [10, 14, 14, 10]),
        "belly": None,
    }
    parts = [ground_shadow(picture, "curl", 0.5)]
    parts.append(ellipse(-10, 2, 160, 18, picture.radial([(0, "#050818", 0.4), (100, "#050818", 0)])))
    parts += draw_wolf(pose_def, look, "closed", "up", 1.45, 0.0, light, flip, 0.0)
    transform = "translate(%s %s) scale(%s %s)" % (num(x), num(y), num(-scale if flip else scale), num(scale))
    return group(parts, transform)
