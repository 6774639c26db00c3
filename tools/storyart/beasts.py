# The starving bear (reared up, or on all fours with a fish) and Pim's kind, the fireflies, drawn as soft shapes.
import math

from shapes import chain, closed_curve, ruff
from svgkit import circle, ellipse, group, num, path

BEAR = "#4d3c42"
BEAR_FAR = "#33282f"
BEAR_SHADE = "#2a2027"
BEAR_MUZZLE = "#9a857a"
CLAW = "#efe6d6"


def bear_head(look_down=0.0):
    """The bear's head facing right, neck at 0,0: a broad skull, small round ears, a deep blunt muzzle."""
    sil = [closed_curve([(-60, -10), (-62, -60), (-30, -96), (20, -100), (58, -80), (80, -58), (124, -50), (140, -34),
                         (138, -8), (116, 6), (70, 12), (20, 20), (-30, 14)]),
           "M -44,-78 C -62,-96 -44,-122 -24,-112 C -14,-106 -14,-92 -22,-84 Z",
           "M 6,-96 C 0,-122 28,-132 40,-114 C 46,-104 40,-92 30,-88 Z",
           ruff(-30, -20, 44, 100, 220, 7, 20, 18)]
    det = [(path("M 70,-50 C 100,-46 124,-44 136,-32 C 142,-14 130,2 110,6 C 90,8 72,4 60,-8 Z", BEAR_MUZZLE)),
           path("M 122,-44 C 132,-46 144,-40 142,-30 C 140,-22 128,-22 120,-28 C 116,-34 116,-42 122,-44 Z", "#15101a"),
           ellipse(132, -40, 4, 2, "#ffffff", opacity="0.4"),
           path("M 128,-22 C 124,-12 114,-6 100,-6 C 94,-6 88,-2 86,4", "none", stroke="#15101a",
                stroke_width="4", stroke_linecap="round"),
           path("M -34,-92 C -40,-100 -32,-108 -26,-102 Z", "#261d24"),
           path("M 14,-104 C 12,-116 26,-120 30,-110 Z", "#261d24"),
           ellipse(50, -62, 7, 6, "#1a1419"), circle(52, -64, 2.2, "#f2d48a"),
           path("M 36,-74 L 64,-70", "none", stroke="#261d24", stroke_width="6", stroke_linecap="round")]
    return sil, det, look_down


def rim_layers(pieces, fill, rim, shade, light, dist):
    """Rim light, shadow side and fill of a set of (d, transform) pieces, as three layers."""
    lx, ly = light
    ln = math.hypot(lx, ly) or 1.0
    rx, ry = lx / ln * dist, ly / ln * dist

    def layer(colour, dx, dy):
        return group([path(d, colour, transform=t) for d, t in pieces], "translate(%s %s)" % (num(dx), num(dy)))

    return [layer(rim, rx, ry), layer(shade, -rx * 1.3, -ry * 1.3), group([path(d, fill, transform=t)
                                                                           for d, t in pieces])]


def reared_bear(x, y, scale=1.0, flip=False, rim="#d6defa", light=(-0.5, -0.85)):
    """The bear reared up on his hind legs, as tall as a tree: thin, ribs showing, claws out, head low and wide."""
    if flip:
        light = (-light[0], light[1])
    far = [(chain([(-50, -430), (-120, -400), (-150, -330)], [42, 34, 30]), None),
           (chain([(-40, -210), (-56, -110), (-50, -20)], [58, 46, 40]), None)]
    body = [(chain([(0, -200), (-6, -320), (8, -450)], [96, 84, 100]), None),
            (chain([(50, -210), (64, -110), (60, -20)], [62, 48, 42]), None),
            (closed_curve([(-10, -20), (30, -34), (110, -30), (120, -4), (20, 6), (-20, 2)]), None),
            (chain([(60, -440), (130, -400), (176, -340)], [44, 36, 32]), None),
            (ruff(0, -330, 86, 140, 230, 7, 10, 18), None)]
    hs, hd, _ = bear_head()
    ht = "translate(40 -540) rotate(18) scale(1.15)"
    head = [(d, ht) for d in hs]
    out = [group([path(d, BEAR_FAR, transform=t) for d, t in far])]
    out += rim_layers(body + head, BEAR, rim, BEAR_SHADE, light, 7)
    out.append(group([path(d, BEAR_SHADE, transform="translate(-6 8)", opacity="0.5") for d, _ in body[3:4]]))
    out.append(path(body[3][0], BEAR))
    ribs = " ".join("M %s,%s C %s,%s %s,%s %s,%s" % (num(-50 + i * 4), num(-400 + i * 34), num(-10 + i * 3),
                                                     num(-410 + i * 34), num(40), num(-400 + i * 34), num(66),
                                                     num(-372 + i * 34)) for i in range(5))
    out.append(path(ribs, "none", stroke="#8f7b80", stroke_width="8", stroke_linecap="round", opacity="0.7"))
    out.append(path("M -40,-250 C -20,-230 20,-232 40,-250", "none", stroke=BEAR_SHADE, stroke_width="8",
                    stroke_linecap="round", opacity="0.8"))
    claws = []
    for i in range(4):
        cx, cy = 180 + i * 6, -330 + i * 10
        claws.append("M %s,%s q 14,8 20,26" % (num(cx), num(cy)))
        claws.append("M %s,%s q 12,4 22,18" % (num(100 + i * 8), num(-2)))
    out.append(path(" ".join(claws), "none", stroke=CLAW, stroke_width="6", stroke_linecap="round"))
    out.append(group(hd, ht))
    return group(out, "translate(%s %s) scale(%s %s)" % (num(x), num(y), num(-scale if flip else scale), num(scale)))


def fishing_bear(x, y, scale=1.0, flip=False, rim="#d6defa", light=(0.5, -0.85), water_line=-70):
    """The bear on all fours in the river, head down with a fish in his jaws; water to just above his paws."""
    if flip:
        light = (-light[0], light[1])
    far = [(chain([(-150, -190), (-160, -100), (-150, -10)], [40, 32, 30]), None),
           (chain([(110, -200), (120, -100), (128, -10)], [40, 32, 30]), None)]
    body = [(chain([(-170, -210), (-80, -240), (40, -262), (130, -236)], [74, 84, 96, 80]), None),
            (chain([(-190, -200), (-200, -100), (-190, -10)], [48, 36, 32]), None),
            (chain([(150, -200), (168, -100), (176, -10)], [44, 34, 32]), None),
            (ruff(-40, -190, 60, 50, 130, 7, 12, 16), None)]
    hs, hd, _ = bear_head()
    ht = "translate(190 -220) rotate(46) scale(0.95)"
    head = [(d, ht) for d in hs]
    out = [group([path(d, BEAR_FAR, transform=t) for d, t in far])]
    out += rim_layers(body + head, BEAR, rim, BEAR_SHADE, light, 6)
    ribs = " ".join("M %s,%s C %s,%s %s,%s %s,%s" % (num(-100 + i * 34), num(-300), num(-110 + i * 34), num(-260),
                                                     num(-104 + i * 34), num(-220), num(-96 + i * 34), num(-190))
                    for i in range(5))
    out.append(path(ribs, "none", stroke="#8f7b80", stroke_width="8", stroke_linecap="round", opacity="0.7"))
    out.append(group(hd, ht))
    fish = "M 0,0 C 14,-20 58,-22 84,-4 L 110,-22 L 106,22 L 84,6 C 58,24 14,20 0,0 Z"
    out.append(group([path(fish, "#c9d2ea"), path("M 20,-6 C 40,-12 64,-8 80,-2", "none", stroke="#eef3ff",
                                                  stroke_width="5", stroke_linecap="round"),
                      circle(14, -4, 4, "#1b2238")], "translate(262 -150) rotate(84)"))
    return group(out, "translate(%s %s) scale(%s %s)" % (num(x), num(y), num(-scale if flip else scale), num(scale)))


def glow(picture, x, y, radius, strength=0.5, colour="#f6ffa8"):
    """A soft pool of firefly light with a long falloff (brightest at the heart, about a quarter left at half the
    radius)."""
    fill = picture.radial([(0, "#ffffff", strength), (8, colour, strength * 0.8), (25, colour, strength * 0.42),
                           (50, colour, strength * 0.16), (75, colour, strength * 0.05), (100, colour, 0)])
    return circle(x, y, radius, fill)


def firefly(picture, x, y, scale=1.0, halo=1.0, flip=False, lit=1.0):
    """A firefly facing right: a glowing lantern tail, dark wing cases held open, glassy wings, an orange shield."""
    out = []
    if halo > 0:
        out.append(glow(picture, x, y, 70 * scale * halo, 0.75 * lit))
    body = [ellipse(12, -13, 14, 6, "#eaf2ff", opacity="0.5", transform="rotate(-40 12 -13)"),
            ellipse(4, -12, 13, 5.5, "#eaf2ff", opacity="0.4", transform="rotate(-70 4 -12)"),
            path("M -8,0 C -10,-6 -2,-10 6,-8 C 12,-6 14,0 10,4 C 4,8 -6,6 -8,0 Z", "#3a2a2e"),
            path("M 4,-7 C 0,-14 -8,-16 -16,-14 C -10,-10 -4,-7 4,-7 Z", "#2b2128"),
            ellipse(-6, 2, 8, 5.5, "#f8ffb0"),
            ellipse(-7, 2.5, 4.8, 3.4, "#ffffff"),
            path("M -2,-3 L -2,7 M 2,-4 L 2,6", "none", stroke="#d8e66a", stroke_width="1", opacity="0.8"),
            path("M 10,-6 C 16,-8 20,-4 19,1 C 18,4 12,5 10,2 Z", "#f0a060"),
            circle(15, -2, 1.8, "#5a2f30"),
            circle(20, 1, 3, "#241b22"),
            path("M 21,-1 Q 26,-9 31,-10 M 20,-2 Q 22,-10 26,-14", "none", stroke="#241b22", stroke_width="1.3",
                 stroke_linecap="round"),
            path("M 2,6 l -2,6 M 8,6 l 1,6 M 13,4 l 3,5", "none", stroke="#241b22", stroke_width="1.2",
                 stroke_linecap="round")]
    out.append(group(body, "translate(%s %s) scale(%s %s)" % (num(x), num(y), num(-scale if flip else scale),
                                                              num(scale))))
    return "".join(out)

