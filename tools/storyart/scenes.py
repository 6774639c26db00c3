# The twelve story pictures, one function a page, each showing the place, weather, mood and characters of its text.
import math

import beasts
import characters as ch
import lou
from scenery import (bare_tree, cloud, crystal, fireflies, hills, log, moon, mountain, paw_print, pine, rain, reeds,
                     ridge, rock, snow, sparkle, stars, thorn_bush)
from svgkit import Picture, circle, ellipse, group, num, path, rect, smooth_path

W, H = 1080, 1440

# The moon night by night: the journey starts two nights before the full moon, which rises over the great mountain
# on the fifth night and stays full to the summit. (page, lit fraction or None when hidden)
MOON_PHASES = {0: 0.86, 1: 0.86, 2: 0.86, 3: None, 4: 0.93, 5: 1.0, 6: 1.0, 7: 1.0, 8: 1.0, 9: None, 10: 1.0,
               11: 1.0}

# The colour script: the mood of each page in a few words and its key colours (sky top, sky bottom, accent).
MOODS = {
    0: ("a warm den in a blue night", "#0d1538", "#2f4690", "#ffb25c"),
    1: ("the cold silver lake", "#081a30", "#2a5a86", "#e8f4ff"),
    2: ("a first warm light in the cold", "#0b1a36", "#24406e", "#e8ff8a"),
    3: ("grey rain", "#3a3f50", "#6b7080", "#e8ff8a"),
    4: ("a pink dawn over white water", "#6f7fc0", "#ffc7b0", "#ffffff"),
    5: ("a vast rising moon, blue-violet", "#0c0f33", "#3a3f8e", "#f2f4ff"),
    6: ("the blue fear of the forest", "#050d1e", "#12304a", "#d9c27a"),
    7: ("a purple threat from below", "#120a26", "#3d2a5c", "#d6defa"),
    8: ("relief by the teal river", "#0b1a33", "#23506a", "#e6f4ff"),
    9: ("the green-gold cave", "#04070c", "#1c2a18", "#f0ff9a"),
    10: ("icy silver wind", "#101c44", "#6c80b8", "#ffffff"),
    11: ("the warm gold summit", "#1a1f5a", "#ffb860", "#fff0b8"),
}


def bezier(seg, t):
    """A point of a cubic Bezier segment."""
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = seg
    u = 1 - t
    return (u ** 3 * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t ** 3 * x3,
            u ** 3 * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t ** 3 * y3)


def page(index, comment):
    """A new portrait story picture."""
    return Picture("Page %d, %s" % (index, comment), W, H, seed=100 + index)


def sky(p, stops):
    """The whole frame filled first (nothing of the picture is see-through), then the sky's gradient."""
    p.add(rect(-20, -20, W + 40, H + 40, stops[-1][1]))
    p.add(rect(-20, -20, W + 40, H + 40, p.linear(stops)))


def the_moon(p, index, cx, cy, r, **kw):
    """The moon of this page's night, in its phase."""
    phase = MOON_PHASES[index]
    if phase is not None:
        moon(p, cx, cy, r, phase=phase, **kw)


def haze(p, y0, y1, colour, strength=0.5):
    """Atmospheric depth: a band of the sky's colour laid over the far land, thickest at its bottom."""
    p.add(rect(-20, y0, W + 40, y1 - y0, p.linear([(0, colour, 0), (100, colour, strength)])))


def finish(p, warm="#000000", vignette=0.45, grain=160):
    """The paper: a soft vignette round the edges and a sparse grain of light and dark specks."""
    p.add(rect(-20, -20, W + 40, H + 40, p.radial([(0, warm, 0), (62, warm, 0), (100, "#02030c", vignette)],
                                                  r="72%")))
    specks = []
    for i in range(grain):
        x, y = p.rng.uniform(0, W), p.rng.uniform(0, H)
        specks.append(circle(x, y, p.rng.uniform(1.2, 3.2), "#ffffff" if i % 2 else "#000000",
                             opacity=p.rng.choice(["0.04", "0.06", "0.08"])))
    p.add(group(specks))


def shimmer(p, cx, y0, y1, width, colour, count=40):
    """Broken, trembling highlights of light on water: short dashes that thin out and widen away from the light."""
    d = []
    for i in range(count):
        f = i / count
        y = y0 + (y1 - y0) * f + p.rng.uniform(-6, 6)
        spread = width * (0.3 + f * 0.9)
        x = cx + p.rng.gauss(0, spread * 0.45)
        ln = p.rng.uniform(14, 60) * (1.2 - f * 0.5)
        d.append((x, y, ln, 3 + (1 - f) * 5))
    out = []
    for x, y, ln, w in d:
        out.append(path("M %s,%s q %s,-3 %s,0" % (num(x - ln / 2), num(y), num(ln / 2), num(ln)), "none",
                        stroke=colour, stroke_width=num(w), stroke_linecap="round",
                        opacity=p.rng.choice(["0.45", "0.65", "0.85"])))
    p.add(group(out))


def page0():
    """Home hills: the pack asleep in a warm heap in the den; Lou sets off under the round silver moon."""
    p = page(0, "towards the moon: the pack sleeps in a warm heap in the glowing den while Lou sets off up the hill "
                "towards the round silver moon")
    sky(p, [(0, "#0b1232"), (55, "#1d2e6c"), (100, "#3a5298")])
    stars(p, 110, 0, 820)
    the_moon(p, 0, 790, 270, 128)
    hills(p, 880, 40, [(0, "#2f4382"), (100, "#22336c")])
    haze(p, 760, 980, "#3a5298", 0.45)
    hills(p, 1000, 50, [(0, "#24356e"), (100, "#152150")])
    # the home hill, moonlit along its crest
    p.add(path(smooth_path([(-20, 1120), (260, 1060), (560, 1030), (860, 960), (1100, 900)]) +
               " L 1100,1460 L -20,1460 Z", p.linear([(0, "#22336c"), (100, "#0c1332")])))
    p.add(path(smooth_path([(-20, 1120), (260, 1060), (560, 1030), (860, 960), (1100, 900)]), "none",
               stroke="#9fb2e8", stroke_width="5", opacity="0.45", stroke_linecap="round"))
    # the den: a hollow under a rock with an overhanging lip, warm light spilling out
    p.add(path("M -40,1300 C -40,1080 60,960 230,950 C 380,940 500,1010 520,1120 C 530,1180 500,1260 470,1300 Z",
               "#2a2c48"))
    p.add(path("M -20,1000 C 60,940 200,920 320,940 C 430,960 510,1030 526,1100 C 470,1050 380,1020 300,1018 "
               "C 200,1016 100,1030 -20,1080 Z", "#3c3f62"))
    p.add(path("M 0,1024 C 120,992 300,990 420,1040 C 404,1048 380,1050 360,1052 C 260,1030 120,1036 0,1060 Z",
               "#8f96c4", opacity="0.5"))
    p.add(path("M 20,1300 C 30,1160 120,1070 240,1066 C 360,1062 440,1140 456,1300 Z", "#120d18"))
    p.add(path("M 20,1300 C 30,1160 120,1070 240,1066 C 360,1062 440,1140 456,1300 Z",
               p.radial([(0, "#ffcf7a", 0.95), (45, "#f08a3c", 0.65), (100, "#6a2a20", 0.1)], cy="75%", r="65%")))
    p.add(lou.sleeping_adult(p, 300, 1290, 0.95, "mother", light=(-0.3, -1), rim="#ffd58a"))
    p.add(lou.sleeping_adult(p, 130, 1296, 0.9, "grandmother", flip=True, light=(0.3, -1), rim="#ffd58a"))
    p.add(ch.cub(p, "curl", 228, 1230, 0.55, "closed", rim="#ffd58a", light=(0, -1)))
    p.add(beasts.glow(p, 240, 1200, 420, 0.22, "#ffb25c"))
    # warm light falling out of the den onto the grass
    p.add(ellipse(320, 1330, 260, 40, p.radial([(0, "#ffb25c", 0.4), (100, "#ffb25c", 0)])))
    # the path up the hill
    p.add(path("M 430,1460 C 520,1330 640,1260 760,1170 C 820,1120 900,1060 1000,1010", "none", stroke="#41559a",
               stroke_width="54", stroke_linecap="round", opacity="0.6"))
    for x, y, h in [(980, 1150, 280), (1050, 1120, 340), (40, 1000, 200)]:
        p.add(pine(x, y, h, "#0b1230"))
    p.add(ch.cub(p, "walk", 700, 1262, 1.5, "open", head_turn=-24, light=(0.5, -0.85)))
    finish(p, vignette=0.5)
    return p


def page1():
    """A wide still lake: the moon whole in the sky and in trembling pieces on the water; Lou shakes himself dry."""
    p = page(1, "the moon on the lake: the moon high in the sky and its reflection trembling on the still lake; "
                "Lou, soaked, shakes the water from his fur on the shore")
    sky(p, [(0, "#061326"), (60, "#163a5e"), (100, "#2c6488")])
    stars(p, 80, 0, 640)
    the_moon(p, 1, 600, 230, 96, tint="#e4f2ff")
    hills(p, 760, 16, [(0, "#1e4664"), (100, "#183a56")], bottom=820)
    for x, h in [(30, 420), (140, 320), (230, 240), (860, 260), (960, 360), (1060, 300)]:
        p.add(pine(x, 830, h, "#08182c"))
    # the lake: dark teal with a silver path of broken light
    p.add(rect(-20, 810, W + 40, 640, p.linear([(0, "#2a5f84"), (40, "#163d5c"), (100, "#0a2034")])))
    p.add(ellipse(600, 840, 360, 40, p.radial([(0, "#cfe6ff", 0.35), (100, "#cfe6ff", 0)])))
    shimmer(p, 600, 832, 1180, 120, "#e8f4ff", 70)
    p.add(path("M 560,860 q 40,-8 80,0 M 540,900 q 60,-10 120,0", "none", stroke="#ffffff", stroke_width="7",
               stroke_linecap="round", opacity="0.9"))
    # splash rings where he climbed out
    for cx, cy, rx in [(420, 1180, 150), (420, 1180, 90), (760, 1120, 70)]:
        p.add(ellipse(cx, cy, rx, rx * 0.16, "none", stroke="#bfe0ff", stroke_width="4", opacity="0.45"))
    # the shore in front
    p.add(path("M -20,1230 C 200,1190 430,1220 600,1270 C 760,1310 900,1300 1100,1260 L 1100,1460 L -20,1460 Z",
               p.linear([(0, "#1b3048"), (100, "#0a1424")])))
    p.add(path("M -20,1230 C 200,1190 430,1220 600,1270 C 760,1310 900,1300 1100,1260", "none", stroke="#8fb6d8",
               stroke_width="4", opacity="0.4"))
    p.add(reeds(p, 860, 1090, 1290, 240, "#07131f"))
    p.add(ch.cub(p, "shake", 330, 1360, 2.0, light=(0.6, -0.8), rim="#e8f4ff"))
    finish(p)
    return p


def page2():
    """Close-up on the reedy shore: the shivering cub, nose to nose with Pim glowing among the reeds."""
    p = page(2, "a small new friend: close up on the reedy shore, the shivering cub meets Pim, a tiny firefly whose "
                "light warms his face")
    sky(p, [(0, "#081530"), (60, "#183460"), (100, "#27487a")])
    stars(p, 60, 0, 560)
    the_moon(p, 2, 170, 170, 58)
    p.add(rect(-20, 700, W + 40, 760, p.linear([(0, "#24466e"), (100, "#0c1a30")])))
    shimmer(p, 170, 712, 900, 60, "#dfeaff", 24)
    p.add(reeds(p, 640, 1100, 1000, 520, "#0a1628", count=14))
    p.add(path("M -20,1150 C 240,1110 520,1130 760,1170 C 900,1190 1000,1180 1100,1160 L 1100,1460 L -20,1460 Z",
               "#101d34"))
    p.add(ch.cub(p, "shiver", 380, 1500, 3.6, head_turn=-4, light=(1, -0.3), rim="#eaff9a"))
    # Pim's light on his face and the reeds, falling off with distance
    p.add(beasts.glow(p, 760, 930, 520, 0.42))
    p.add(reeds(p, 700, 1090, 1180, 360, "#13233c", count=8))
    p.add(ch.pim(p, 760, 930, 2.6, halo=1.6, flip=True))
    p.add(group([sparkle(760 + dx, 930 + dy, 10, "#f4ff9c", opacity="0.8") for dx, dy in
                 [(-70, -80), (80, -50), (50, 90), (-40, 110)]]))
    finish(p)
    return p


def page3():
    """Cold rain in an empty valley, the mountain far away: close on Lou, curled up crying, Pim glowing on his nose."""
    p = page(3, "the crying wolf: close up in cold grey rain, far from the mountain, Lou cries curled up while Pim "
                "glows on his nose")
    sky(p, [(0, "#2e3242"), (50, "#4a4f62"), (100, "#5d6274")])
    p.add(circle(820, 200, 180, p.radial([(0, "#c7cad8", 0.35), (100, "#c7cad8", 0)])))
    for cx, cy, w, c in [(260, 210, 800, "#3c4052"), (840, 170, 700, "#363a4c"), (560, 330, 1000, "#444858")]:
        p.add(cloud(cx, cy, w, c, opacity="0.9"))
    mountain(p, (640, 560), (380, 860), (900, 860), "#5a5f72", cap="#8a8fa0", shade="#4a4e60", cap_depth=0.2)
    haze(p, 520, 900, "#5d6274", 0.7)
    hills(p, 860, 24, [(0, "#4a4f60"), (100, "#3c4050")])
    rain(p, 220, colour="#c9cedc", top=0, bottom=1000, length=70, opacity="0.45")
    p.add(rect(-20, 960, W + 40, 500, p.linear([(0, "#3a3e4e"), (100, "#1c1e28")])))
    for cx, cy, rx in [(200, 1060, 150), (880, 1010, 110), (560, 1400, 260)]:
        p.add(ellipse(cx, cy, rx, rx * 0.14, "#8a90a6", opacity="0.35"))
        p.add(ellipse(cx + 20, cy, rx * 0.3, rx * 0.05, "none", stroke="#c9cedc", stroke_width="3", opacity="0.5"))
    p.add(ch.cub(p, "curl", 440, 1330, 3.3, "crying", light=(0.9, -0.4), rim="#eaff9a",
                 look=lou.Look(fur="#8c93a6", shade="#5a6074", far="#6e7488", saddle="#535a6e", cream="#dcd6ca",
                               rim="#eaff9a")))
    nose = ch.cub_head_point("curl", 440, 1330, 3.3, hx=86, hy=-48)
    p.add(beasts.glow(p, nose[0], nose[1], 480, 0.5))
    p.add(ch.pim(p, nose[0] - 4, nose[1] - 14, 2.4, halo=1.4))
    rain(p, 70, colour="#dfe3ee", top=0, bottom=1440, length=120, opacity="0.55")
    finish(p, vignette=0.55)
    return p


def page4():
    """Morning: a rushing river of white water; Lou leaps from one slippery stone to the next; fallen trees beyond."""
    p = page(4, "the cub's struggle: in a pink dawn Lou leaps from stone to stone over rushing white water, with "
                "fallen trees and thorny bushes on the far bank")
    sky(p, [(0, "#6a78bc"), (45, "#c7a7cf"), (80, "#ffc3ae"), (100, "#ffd9b8")])
    the_moon(p, 4, 200, 190, 52, glow=0.35, day=True, tint="#ffffff")
    p.add(cloud(760, 210, 420, "#ffe2d6", opacity="0.7"))
    p.add(cloud(300, 330, 300, "#f4c8cc", opacity="0.6"))
    mountain(p, (700, 250), (380, 700), (1040, 700), "#9c8fc8", cap="#fff4f0", shade="#7a6fae", rim="#ffe6d8",
             light_side=1, gullies=4)
    haze(p, 400, 720, "#ffc3ae", 0.55)
    hills(p, 690, 22, [(0, "#8a7fba"), (100, "#6a64a4")], bottom=820)
    p.add(path("M -20,720 C 200,700 500,712 760,740 C 900,756 1000,750 1100,740 L 1100,860 L -20,860 Z", "#514a86"))
    p.add(pine(80, 750, 250, "#3a3470"))
    p.add(pine(990, 760, 290, "#3a3470"))
    p.add(log(150, 790, 420, 44, -8, "#5a4258", "#f0c4a0"))
    p.add(log(620, 784, 360, 38, 12, "#4e3a50", "#f0c4a0"))
    p.add(thorn_bush(p, 420, 830, 260, 120, "#3a2a44"))
    p.add(thorn_bush(p, 860, 840, 240, 110, "#3a2a44"))
    # the rushing river runs down to the bottom of the frame; the near bank lies over it
    p.add(rect(-20, 830, W + 40, 640, p.linear([(0, "#7c8cc8"), (50, "#4a62a6"), (100, "#2c3f7c")])))
    foam = []
    for i in range(60):
        y = p.rng.uniform(850, 1420)
        x = p.rng.uniform(-80, W)
        ln = p.rng.uniform(60, 200) * (0.6 + (y - 850) / 700)
        foam.append("M %s,%s q %s,%s %s,%s" % (num(x), num(y), num(ln / 2), num(-10 - p.rng.uniform(0, 10)),
                                               num(ln), num(p.rng.uniform(-6, 6))))
    p.add(path(" ".join(foam), "none", stroke="#f4f6ff", stroke_width="7", stroke_linecap="round", opacity="0.75"))
    stones = [(150, 1290, 230), (470, 1130, 170), (790, 1010, 160), (990, 920, 120)]
    for x, y, w in stones:
        p.add(ellipse(x - w * 0.2, y + 6, w * 0.8, 26, "#ffffff", opacity="0.85"))
        p.add(path("M %s,%s q %s,-40 %s,-8 q %s,-30 %s,6" % (num(x - w * 0.8), num(y + 4), num(w * 0.3),
                                                            num(w * 0.5), num(w * 0.4), num(w * 0.6)), "#ffffff",
                   opacity="0.7"))
        p.add(rock(x, y, w, w * 0.4, "#3a3a5c", light="#c9b8dc"))
        p.add(ellipse(x - w * 0.1, y - w * 0.3, w * 0.2, 6, "#ffffff", opacity="0.8"))
    p.add(group([circle(p.rng.uniform(0, W), p.rng.uniform(880, 1300), p.rng.uniform(3, 8), "#ffffff",
                        opacity="0.8") for _ in range(40)]))
    p.add(path("M -20,1340 C 200,1310 420,1340 560,1380 C 700,1420 900,1400 1100,1370 L 1100,1460 L -20,1460 Z",
               "#2a2a50"))
    p.add(ellipse(640, 1090, 130, 14, "#1a2450", opacity="0.35"))
    p.add(ch.cub(p, "leap", 610, 1030, 1.45, "wide", tilt=-14, light=(0.8, -0.6), rim="#ffe0cc", shadow=0))
    head = ch.cub_head_point("leap", 610, 1030, 1.45, tilt=-14)
    p.add(ch.pim(p, head[0], head[1] + 8, 1.3, halo=0.6))
    p.add(group([circle(430 + dx, 1110 + dy, r, "#ffffff", opacity="0.85") for dx, dy, r in
                 [(-30, -20, 7), (10, -50, 6), (-60, -40, 5), (30, -10, 6), (-10, -80, 4)]]))
    finish(p, warm="#ffb0a0", vignette=0.3)
    return p


def page5():
    """The foot of the great mountain: a vast full moon rising over its peak; Pim flies ahead lighting the way."""
    p = page(5, "together towards the moon: a wide view of the great mountain, the full moon rising over its peak "
                "bigger than ever, Pim flying ahead of Lou with her light")
    sky(p, [(0, "#0a0c30"), (50, "#262a78"), (100, "#4a4f9e")])
    stars(p, 120, 0, 700)
    the_moon(p, 5, 540, 460, 250, glow=1.1)
    mountain(p, (540, 470), (-120, 1120), (1200, 1120), "#2c2f74", cap="#e6e9fb", shade="#191c50", rim="#f2f4ff",
             light_side=-1, gullies=7, cap_depth=0.3)
    haze(p, 900, 1140, "#4a4f9e", 0.5)
    hills(p, 1100, 30, [(0, "#232766"), (100, "#151848")])
    for x, h in [(50, 300), (150, 230), (940, 270), (1040, 330)]:
        p.add(pine(x, 1240, h, "#0b0d2c"))
    p.add(path(smooth_path([(-20, 1290), (300, 1240), (600, 1260), (1100, 1220)]) + " L 1100,1460 L -20,1460 Z",
               p.linear([(0, "#1e225c"), (100, "#0a0c28")])))
    p.add(path("M 340,1460 C 420,1380 480,1330 560,1290 C 620,1260 680,1240 760,1230", "none", stroke="#3c4290",
               stroke_width="44", stroke_linecap="round"))
    p.add(beasts.glow(p, 720, 1140, 300, 0.4))
    p.add(ch.cub(p, "stand", 430, 1370, 1.15, "open", head_turn=-30, light=(0.5, -1), rim="#f2f4ff"))
    p.add(ch.pim(p, 720, 1140, 1.8, halo=1.4))
    p.add(path("M 700,1150 C 640,1180 600,1200 540,1250", "none", stroke="#f4ff9c", stroke_width="4",
               stroke_dasharray="2 14", stroke_linecap="round", opacity="0.8"))
    finish(p)
    return p


def page6():
    """A silent snowy forest: a trail of huge paw prints on the ground; Pim's light flickers; someone follows."""
    p = page(6, "an ominous feeling: in a silent blue snowy forest a trail of huge paw prints runs past Lou, who "
                "crouches low with flattened ears; Pim's light is dim and two eyes watch from the dark")
    sky(p, [(0, "#040a18"), (60, "#0c2236"), (100, "#153650")])
    the_moon(p, 6, 820, 190, 74, glow=0.5, veil=0.35)
    p.add(cloud(720, 230, 460, "#0e2236"))
    p.add(cloud(300, 170, 420, "#0c1e32", opacity="0.9"))
    for x, h, c in [(330, 560, "#10293e"), (760, 600, "#10293e"), (40, 760, "#081624"), (200, 640, "#081624"),
                    (880, 700, "#081624"), (1040, 800, "#081624")]:
        p.add(pine(x, 900, h, c, snow="#6f94b4"))
    haze(p, 500, 900, "#153650", 0.5)
    # the one who follows: a huge shape between the trees and two eyes
    p.add(path("M 520,900 C 500,760 560,690 640,700 C 720,708 750,770 760,900 Z", "#02060e", opacity="0.95"))
    p.add(circle(598, 766, 8, "#e0c870", opacity="0.85"))
    p.add(circle(630, 768, 8, "#e0c870", opacity="0.85"))
    p.add(rect(-20, 880, W + 40, 580, p.linear([(0, "#5f86a8"), (100, "#24405a")])))
    p.add(path("M -20,880 C 300,870 700,900 1100,880 L 1100,910 C 700,930 300,900 -20,910 Z", "#8fb2cf",
               opacity="0.6"))
    # the trail in perspective: huge near, small far, running off between the trees
    for i, (x, y) in enumerate([(760, 1380), (560, 1250), (690, 1140), (540, 1060), (630, 990), (560, 940)]):
        s = 190 * (0.58 ** (i * 0.6))
        p.add(group(paw_print(0, 0, s, "#1c3650", opacity="0.8"),
                    transform="translate(%s %s) scale(1 0.45) rotate(%s)" % (num(x), num(y),
                                                                             num(-10 if i % 2 else 10))))
    p.add(bare_tree(190, 900, 180, "#081624", width=10))
    p.add(path("M 300,1160 l 110,-30 M 340,1152 l 24,-34 M 860,1050 l -90,-20 M 820,1040 l 10,-28",
               "none", stroke="#2c1f2a", stroke_width="12", stroke_linecap="round"))
    p.add(ch.cub(p, "wary", 300, 1330, 1.5, flip=True, light=(-0.3, -1), rim="#a9c8e8",
                 look=lou.Look(fur="#8f9cb4", shade="#5a6882", far="#6c7a94", saddle="#4e5c78", cream="#dfe2e4",
                               rim="#a9c8e8")))
    head = ch.cub_head_point("wary", 300, 1330, 1.5, flip=True, hx=-10, hy=-90)
    p.add(beasts.glow(p, head[0], head[1], 170, 0.2, "#d9e890"))
    p.add(ch.pim(p, head[0], head[1], 1.2, halo=0.5, lit=0.4, flip=True))
    snow(p, 50, 0, 1440)
    finish(p, vignette=0.6)
    return p


def page7():
    """Seen from low on the narrow path: the starving bear reared up, as tall as a tree; Lou trembles; Pim hides."""
    p = page(7, "the starving bear: seen from low on the narrow path, a huge thin bear rears up as tall as a tree "
                "with the moon behind him; Lou trembles on the edge of the steep slope and Pim hides behind his ear")
    sky(p, [(0, "#0e0822"), (55, "#2c1f4e"), (100, "#4a3470")])
    stars(p, 60, 0, 700)
    the_moon(p, 7, 420, 300, 170, glow=1.0, tint="#d6defa")
    p.add(rock(60, 1260, 420, 700, "#1a1230", light="#3c2f5e"))
    p.add(rock(1020, 1200, 300, 380, "#1a1230", light="#3c2f5e"))
    p.add(pine(120, 1000, 760, "#0c081a", snow="#6a6a9a"))
    p.add(beasts.reared_bear(420, 1280, 1.62, rim="#e0e6ff", light=(0.1, -1)))
    # the narrow path and the drop behind Lou
    p.add(path("M -20,1250 C 300,1230 600,1240 860,1260 C 940,1280 980,1330 1000,1460 L -20,1460 Z", "#2c2448"))
    p.add(path("M -20,1250 C 300,1230 600,1240 860,1260", "none", stroke="#9a90c8", stroke_width="5", opacity="0.5"))
    p.add(path("M 860,1260 C 940,1280 980,1330 1000,1460 L 1100,1460 L 1100,1260 Z", "#0a0616"))
    snow(p, 40, 0, 1300)
    p.add(ch.cub(p, "brace", 800, 1330, 1.15, "sad", flip=True, light=(-0.3, -1), rim="#d6defa", tremble=True))
    ear = ch.cub_head_point("brace", 800, 1330, 1.15, flip=True, hx=-12, hy=-74)
    p.add(ch.pim(p, ear[0], ear[1], 1.0, halo=0.35, lit=0.3))
    finish(p, vignette=0.55)
    return p


def page8():
    """Down at the river the bear eats his fill of fish; Lou stands his ground on the bank; twin pines and the cave."""
    p = page(8, "the cub's courage: down at the river the bear eats his fill of fish, the water round his legs; "
                "Lou stands on the snowy bank with Pim; the twin pines and the cave mouth on the slope beyond")
    sky(p, [(0, "#08152c"), (55, "#1a3e5e"), (100, "#2c6a88")])
    stars(p, 70, 0, 560)
    the_moon(p, 8, 170, 180, 80)
    p.add(path("M 300,760 C 480,560 740,420 1100,360 L 1100,800 Z", p.linear([(0, "#2c5474"), (100, "#1c3c58")])))
    p.add(path("M 300,760 C 480,560 740,420 1100,360", "none", stroke="#bfe0ff", stroke_width="5", opacity="0.5"))
    p.add(path("M 820,610 C 820,550 870,520 910,520 C 960,520 990,560 990,610 Z", "#020814"))
    p.add(pine(620, 660, 300, "#0a1a2c", snow="#c9e0ee"))
    p.add(pine(730, 630, 300, "#0a1a2c", snow="#c9e0ee"))
    haze(p, 500, 800, "#2c6a88", 0.4)
    hills(p, 790, 20, [(0, "#2a5a78"), (100, "#1c4260")], bottom=900)
    p.add(rect(-20, 860, W + 40, 420, p.linear([(0, "#3a7a9a"), (100, "#1c4a6a")])))
    shimmer(p, 170, 870, 1100, 80, "#e6f4ff", 30)
    p.add(beasts.fishing_bear(430, 1090, 0.95, light=(-0.6, -0.8), rim="#d6eeff"))
    # water round the bear's legs only: a band over his paws with rings round each leg
    p.add(rect(-20, 1050, W + 40, 230, p.linear([(0, "#2f6a8c", 0.85), (100, "#1c4a6a", 0.95)])))
    for lx in (250, 290, 540, 580):
        p.add(ellipse(lx, 1052, 44, 9, "none", stroke="#e6f4ff", stroke_width="4", opacity="0.6"))
    shimmer(p, 600, 1080, 1230, 200, "#e6f4ff", 26)
    p.add(path("M -20,1260 C 300,1236 600,1250 1100,1280 L 1100,1460 L -20,1460 Z", "#d2e4ee"))
    p.add(path("M -20,1260 C 300,1236 600,1250 1100,1280 L 1100,1300 C 600,1270 300,1256 -20,1280 Z", "#9cbcd0"))
    p.add(ch.cub(p, "brace", 860, 1400, 1.3, "wide", flip=True, light=(-0.6, -0.8), rim="#e6f4ff"))
    head = ch.cub_head_point("brace", 860, 1400, 1.3, flip=True)
    p.add(ch.pim(p, head[0] + 10, head[1] - 20, 1.2, halo=0.9, flip=True))
    finish(p)
    return p


def page9():
    """Inside the dark cave: Pim shines with all her might and crystals growing from walls and floor scatter it."""
    p = page(9, "into the dark cave: in the dripping cave Pim glows with all her might and the crystals growing "
                "from the walls and floor catch her light; a pale opening far ahead")
    sky(p, [(0, "#0a0f08"), (100, "#1a2214")])
    pim_x, pim_y = 500, 840
    # the far wall with the pale opening, then the glow, then the nearer rock framing the cave
    p.add(path(smooth_path([(-20, 520), (200, 470), (420, 500), (640, 460), (860, 500), (1100, 470)]) +
               " L 1100,1300 L -20,1300 Z", "#26301e"))
    p.add(path("M 690,900 C 690,800 720,740 760,740 C 800,740 830,800 830,900 Z",
               p.radial([(0, "#d8ecff"), (60, "#7f9cc8"), (100, "#3a4a6a")], cy="75%")))
    p.add(path("M 700,850 q -50,-10 -110,4 M 700,880 q -60,-12 -150,6", "none", stroke="#c9d8f0", stroke_width="4",
               stroke_linecap="round", opacity="0.45"))
    p.add(beasts.glow(p, pim_x, pim_y, 1000, 0.5, "#d8f08a"))

    def jagged(points, amp):
        return [(x + p.rng.uniform(-amp, amp), y + p.rng.uniform(-amp, amp)) for x, y in points]

    left = jagged([(-20, -20), (220, 80), (180, 300), (240, 520), (160, 760), (210, 1000), (140, 1240), (190, 1460)],
                  20)
    right = jagged([(1100, -20), (880, 100), (930, 330), (860, 560), (950, 800), (890, 1040), (960, 1260),
                    (920, 1460)], 20)
    ceiling = jagged([(-20, 200), (200, 260), (380, 220), (560, 300), (760, 240), (940, 280), (1100, 220)], 16)
    floor = jagged([(-20, 1300), (200, 1270), (420, 1290), (640, 1262), (860, 1290), (1100, 1270)], 10)
    p.add(path(smooth_path(ceiling) + " L 1100,-20 L -20,-20 Z", "#10150c"))
    p.add(path(smooth_path(floor) + " L 1100,1460 L -20,1460 Z", "#2e3824"))
    p.add(path(smooth_path(floor), "none", stroke="#a8bc6a", stroke_width="4", opacity="0.45"))
    for wall, edge_x in ((left, -20), (right, 1100)):
        p.add(path(smooth_path(wall) + " L %d,1460 L %d,-20 Z" % (edge_x, edge_x), "#141a0e"))
        p.add(path(smooth_path(wall[1:-1]), "none", stroke="#8fa456", stroke_width="5", opacity="0.4"))
    # the glow again, softly, over the near rock: Pim lights what is near her
    p.add(beasts.glow(p, pim_x, pim_y, 760, 0.22, "#d8f08a"))
    colours = [("#7fd6ff", "#e8fbff"), ("#b99cff", "#f1e9ff"), ("#8ff0d8", "#ecfff9")]
    clusters = [(120, 1290, 1.5, 12), (270, 1276, 0.8, -6), (400, 1290, 0.45, 4), (620, 1266, 0.5, -4),
                (800, 1280, 0.7, 8), (960, 1284, 1.6, -14), (200, 1040, 0.9, 55), (180, 780, 0.7, 60),
                (230, 540, 0.55, 70), (900, 1060, 0.9, -55), (930, 820, 0.75, -62), (880, 580, 0.55, -70),
                (300, 250, 0.5, 175), (560, 300, 0.45, 185), (760, 250, 0.55, 170)]
    for k, (x, y, size, angle) in enumerate(clusters):
        dist = math.hypot(x - pim_x, y - pim_y)
        light = max(0.35, 1.0 - dist / 1100)
        c, l = colours[k % 3]
        spikes = [(0, 1.0), (-24, 0.62), (22, 0.7), (-44, 0.42), (42, 0.48)]
        for da, sc in spikes[: 3 + k % 3]:
            p.add(group(crystal(x, y + 10, 150 * size * sc, c, l, angle + da), opacity=num(light)))
    # glints: the crystals scatter her light like stars, most of them near her
    glints = []
    for _ in range(90):
        a = p.rng.uniform(0, math.tau)
        d = abs(p.rng.gauss(0, 320)) + 60
        x, y = pim_x + d * math.cos(a), pim_y + d * math.sin(a) * 0.9
        if 60 < x < 1020 and 230 < y < 1300:
            glints.append(sparkle(x, y, p.rng.uniform(6, 16) * (1.2 - min(d, 800) / 800), "#ffffff",
                                  opacity=p.rng.choice(["0.5", "0.8", "1"])))
    p.add(group(glints))
    # drips from the ceiling
    p.add(path("M 380,300 l 0,40 M 600,330 l 0,60 M 700,300 l 0,36", "none", stroke="#cfe8c0", stroke_width="5",
               stroke_linecap="round", stroke_dasharray="10 16", opacity="0.6"))
    p.add(ellipse(640, 1300, 80, 12, "#cfe8c0", opacity="0.35"))
    p.add(ch.cub(p, "stand", 420, 1300, 1.5, "wide", head_turn=-18, light=(0.4, -1), rim="#eaff9a",
                 look=lou.Look(fur="#a3ab9c", shade="#5e6a5a", far="#7c8676", saddle="#5a6656", cream="#f2f0d0",
                               rim="#eaff9a")))
    p.add(ch.pim(p, pim_x, pim_y, 2.0, halo=2.4))
    finish(p, vignette=0.6)
    return p


def page10():
    """An epic wide view: tiny Lou on the narrow path winding up to the silver peak, in wind and snow."""
    p = page(10, "the path to the top: a wide view of the mountain, its peak shining silver under the moon and "
                 "a tiny Lou climbing the winding path in driving snow, Pim clinging to his fur")
    sky(p, [(0, "#0c163c"), (55, "#2a3c7e"), (100, "#5a70b0")])
    stars(p, 80, 0, 500)
    the_moon(p, 10, 820, 210, 130)
    mountain(p, (470, 330), (-300, 1700), (1400, 1600), "#3a4c8e", cap="#eef1fb", shade="#24326a", rim="#ffffff",
             light_side=1, gullies=9, cap_depth=0.22)
    p.add(ellipse(470, 380, 220, 120, p.radial([(0, "#ffffff", 0.5), (100, "#ffffff", 0)])))
    path_points = [(240, 1460), (430, 1300), (700, 1200), (520, 1040), (640, 900), (540, 760), (560, 600),
                   (500, 470)]
    p.add(path(smooth_path(path_points), "none", stroke="#cfd8f0", stroke_width="22", stroke_linecap="round",
               opacity="0.8"))
    p.add(path(smooth_path(path_points), "none", stroke="#7f90c4", stroke_width="6", stroke_linecap="round",
               opacity="0.6", transform="translate(0 10)"))
    snow(p, 90, 0, 1440, wind=-2.5)
    p.add(ch.cub(p, "walk", 610, 1206, 0.62, "closed", tilt=-14, head_turn=10, light=(0.6, -0.8)))
    back = ch.cub_head_point("walk", 610, 1206, 0.62, tilt=-14, head_turn=10, hx=-40, hy=-40)
    p.add(ch.pim(p, back[0], back[1], 0.8, halo=0.9))
    snow(p, 50, 0, 1440, wind=-3.5)
    finish(p)
    return p


def page11():
    """The summit in gold: the vast moon close enough to touch, Pim's family dancing; Lou howls with all his heart."""
    p = page(11, "an ending of your own: on the rocky point of the summit above a golden sea of clouds, the vast "
                 "moon close enough to touch, Pim's family of fireflies dancing all around, Lou howls")
    sky(p, [(0, "#1a1c58"), (40, "#6a4a8a"), (75, "#f29a6a"), (100, "#ffd488")])
    stars(p, 50, 0, 360)
    the_moon(p, 11, 540, 560, 380, glow=1.1, tint="#fff0c8")
    # a sea of clouds lit gold from below, in soft overlapping banks
    for y, c, op in [(1040, "#ffcf8a", "0.7"), (1110, "#f6b07a", "0.8"), (1190, "#e8966c", "0.9")]:
        p.add(path(smooth_path([(-20, y), (180, y - 40), (400, y - 10), (620, y - 50), (860, y - 20), (1100, y - 40)])
                   + " L 1100,1460 L -20,1460 Z", c, opacity=op))
    p.add(rect(-20, 1250, W + 40, 220, p.linear([(0, "#c8786a", 0.6), (100, "#8a4a60")])))
    # the rocky point
    p.add(path("M 200,1460 L 330,1250 L 400,1230 L 450,1150 L 520,1120 L 560,1080 L 610,1120 L 660,1130 L 720,1210 "
               "L 800,1260 L 900,1460 Z", "#3a2a4a"))
    p.add(path("M 330,1250 L 400,1230 L 450,1150 L 520,1120 L 560,1080 L 540,1150 L 470,1190 L 420,1260 Z",
               "#8a5a6a"))
    p.add(path("M 450,1150 L 520,1120 L 560,1080 L 610,1120 L 660,1130", "none", stroke="#ffd488",
               stroke_width="6", stroke_linecap="round", stroke_linejoin="round"))
    p.add(ch.cub(p, "howl", 560, 1096, 1.5, light=(0, -1), rim="#fff0c8",
                 look=lou.Look(fur="#a7a4b8", shade="#6a6480", far="#86809c", saddle="#625c78", cream="#fff0dc",
                               rim="#fff0c8")))
    fireflies(p, [(180, 520, 1.0), (300, 360, 0.8), (420, 800, 1.1), (880, 420, 0.9), (960, 700, 1.0),
                  (760, 900, 0.8), (220, 960, 0.9), (980, 1000, 0.7), (660, 260, 0.7), (120, 720, 0.8),
                  (820, 620, 0.6), (360, 620, 0.6), (520, 200, 0.6), (1010, 300, 0.6)], 1.2, halo_scale=1.3)
    p.add(ch.pim(p, 720, 960, 1.6, halo=1.6, flip=True))
    p.add(path("M 680,860 q 40,-30 80,0 M 670,820 q 60,-45 120,0", "none", stroke="#fff0c8", stroke_width="6",
               stroke_linecap="round", opacity="0.6"))
    finish(p, warm="#ffb060", vignette=0.35)
    return p


PAGES = [page0, page1, page2, page3, page4, page5, page6, page7, page8, page9, page10, page11]
