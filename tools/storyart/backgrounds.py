# Full-screen backgrounds drawn wide for cropping (portrait to landscape windows) and the window icon.
import characters as ch
import lou
from scenery import cloud, hills, moon, mountain, pine, ridge, stars
from svgkit import Picture, circle, path, rect

# Backgrounds are 4:3 and are cropped to the window, never stretched. Centred crops from 9:20 (portrait phone) to
# 21:9 (wide desktop) all keep the middle SAFE box, as fractions of the picture: x 0.33-0.67, y 0.21-0.79.
BW, BH = 2560, 1920


def night(with_moon=True):
    """Calm night: stars, a small silver moon right of the top middle (or none), the far mountain and low hills."""
    if with_moon:
        p = Picture("Night background for the main, terms and loading screens: stars, a small silver moon to the "
                    "right of the logo's place, the far mountain and low hills; 4:3, cropped to the window around "
                    "the middle", BW, BH, seed=7)
    else:
        p = Picture("Night background for the story viewer: stars, the far mountain and low hills, and no moon (each "
                    "page's picture shows its own); 4:3, cropped to the window around the middle", BW, BH, seed=7)
    p.add(rect(0, 0, BW, BH, p.linear([(0, "#0b1433"), (50, "#182868"), (100, "#34498f")])))
    stars(p, 260, 0, 1500)
    if with_moon:
        moon(p, 1650, 468, 55, glow=0.9)
    mountain(p, (1280, 1080), (880, 1580), (1700, 1580), "#22336e", cap="#6f7fb4", cap_depth=0.16)
    hills(p, 1520, 50, [(0, "#263876"), (100, "#18245a")], waves=((420, 1.0), (170, 0.4)))
    hills(p, 1650, 60, [(0, "#1b2a62"), (100, "#101a40")], waves=((380, 1.0), (150, 0.3)))
    for x, h in [(140, 240), (260, 190), (2300, 220), (2440, 260)]:
        p.add(pine(x, 1700, h, "#0d1536"))
    return p


def title():
    """Title: a huge silver moon, Lou sitting on the hilltop before it with Pim, hills below."""
    p = Picture("Title background: a huge silver moon with Lou and Pim on the hilltop before it, the logo's sky "
                "above and the buttons' hills below; 4:3, cropped to the window around the middle", BW, BH, seed=11)
    p.add(rect(0, 0, BW, BH, p.linear([(0, "#0b1433"), (45, "#1f3070"), (100, "#4a5fa8")])))
    stars(p, 300, 0, 1300)
    moon(p, 1280, 890, 290, glow=1.1)
    p.add(cloud(700, 1060, 600, "#2e4486", opacity="0.6"))
    p.add(cloud(1900, 1020, 560, "#2e4486", opacity="0.6"))
    hills(p, 1240, 40, [(0, "#2b3d7c"), (100, "#1c2851")], waves=((380, 1.0), (160, 0.3)))
    ridge(p, [(-20, 1290), (500, 1230), (900, 1190), (1180, 1072), (1280, 1056), (1380, 1072), (1660, 1180),
              (2100, 1240), (2580, 1220)], [(0, "#1c2b5e"), (100, "#0d1633")])
    hills(p, 1560, 50, [(0, "#121d45"), (100, "#080e21")], waves=((420, 1.0), (140, 0.3)))
    for x, h in [(180, 300), (330, 240), (2230, 260), (2400, 320)]:
        p.add(pine(x, 1640, h, "#070c1e"))
    p.add(ch.cub(p, "sit", 1272, 1064, 0.78, "open", head_turn=-12))
    head = ch.cub_head_point("sit", 1272, 1064, 0.78, head_turn=-12)
    p.add(ch.pim(p, head[0] + 64, head[1] - 10, 0.95, halo=1.2, flip=True))
    return p


def window_icon():
    """Window icon: Lou sitting on a hill before a big silver moon, on a night-blue rounded square."""
    p = Picture("Window icon: Lou the wolf cub sitting on a hill before a big silver moon, Pim glowing beside him, "
                "on a night-blue rounded square", 256, 256, seed=3)
    p.add(rect(8, 8, 240, 240, p.linear([(0, "#0f1a3c"), (100, "#2e4486")]), rx="56"))
    moon(p, 150, 100, 62, glow=0.6)
    p.add(path("M 8,196 C 70,178 180,178 248,196 L 248,192 A 56 56 0 0 1 192,248 L 64,248 A 56 56 0 0 1 8,192 Z",
               "#0f1a3c"))
    p.add(ch.cub(p, "sit", 112, 200, 0.62, "open", head_turn=-10))
    p.add(ch.pim(p, 192, 150, 0.9, halo=0.6, flip=True))
    return p


def window_icon_small():
    """The icon for 16-32 px: a dark cub's head with pointed ears against a big pale moon, bold enough to read."""
    p = Picture("Small window icon (16-32 px): the dark silhouette of Lou's head, ears up, against a big pale moon "
                "on a night-blue rounded square, with Pim's dot of light", 64, 64, seed=4)
    p.add(rect(1, 1, 62, 62, p.linear([(0, "#16224c"), (100, "#2e4486")]), rx="13"))
    p.add(circle(37, 27, 22, p.radial([(0, "#ffffff"), (70, "#eef1f8"), (100, "#c9d1e6")])))
    head = ("M 6,58 C 6,46 10,40 15,37 L 13,22 L 22,32 C 25,31 28,31 31,32 L 38,21 L 38,36 C 42,39 47,41 51,43 "
            "C 54,45 53,49 49,50 C 45,51 41,51 38,52 C 36,56 34,60 32,63 L 6,63 Z")
    p.add(path(head, "#111832"))
    p.add(circle(30, 41, 2.4, "#eef1f8"))
    p.add(circle(52, 15, 3.2, "#f4ff9c"))
    p.add(circle(52, 15, 6, p.radial([(0, "#f4ff9c", 0.6), (100, "#f4ff9c", 0)])))
    return p


def character_sheet():
    """The character sheet's reference poses side by side, flat, for docs/character-sheet.png."""
    p = Picture("Character sheet: Lou walking, shaking, shivering, curled up crying, leaping, standing his ground, "
                "sitting, howling and wary; the grandmother and mother of the pack asleep; Pim the firefly; the bear",
                2300, 1100, seed=5)
    p.add(rect(0, 0, 2300, 1100, p.linear([(0, "#16224c"), (100, "#2a3b78")])))
    p.add(rect(0, 360, 2300, 740, "#1f2d62", opacity="0.6"))
    poses = [("walk", None, 0), ("shake", None, 0), ("shiver", None, 0), ("curl", "crying", 0), ("leap", None, 0),
             ("brace", None, 0), ("sit", None, 0), ("howl", None, 0), ("wary", None, 0)]
    for i, (pose, face, turn) in enumerate(poses):
        x = 180 + (i % 5) * 470
        y = 320 if i < 5 else 700
        p.add(ch.cub(p, pose, x + (30 if pose == "leap" else 0), y + (90 if pose == "leap" else 0), 1.15, face,
                     head_turn=turn))
    p.add(lou.sleeping_adult(p, 2060, 700, 0.95, "grandmother"))
    p.add(lou.sleeping_adult(p, 300, 1060, 0.95, "mother", flip=True))
    p.add(ch.pim(p, 760, 960, 3.0, halo=1.4))
    p.add(ch.pim(p, 960, 1000, 1.5, halo=1.0, flip=True))
    p.add(ch.bear(p, 1700, 1090, 0.9, flip=True))
    return p
