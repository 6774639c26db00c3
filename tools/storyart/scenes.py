# The twelve story pictures, one function a page, each showing the place, weather and characters of its text.
import math

import characters as ch
from scenery import (NIGHT, bare_tree, cloud, crystal, fireflies, hills, log, moon, mountain, paw_print, pine, rain,
                     reeds, ridge, ripples, rock, snow, sparkle, stars, thorn_bush)
from svgkit import Picture, circle, ellipse, group, num, path, rect, smooth_path

W, H = 1080, 1440


def bezier(seg, t):
    """A point of a cubic Bezier segment."""
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = seg
    u = 1 - t
    return (u ** 3 * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t ** 3 * x3,
            u ** 3 * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t ** 3 * y3)


def night_sky(p, stops, star_count, star_bottom, *moon_args, **moon_kw):
    """A full-height gradient sky with stars down to star_bottom and the moon."""
    p.add(rect(0, 0, W, H, p.linear(stops)))
    stars(p, star_count, 0, star_bottom)
    moon(p, *moon_args, **moon_kw)


def page(index, comment):
    """A new portrait story picture."""
    return Picture("Page %d, %s" % (index, comment), W, H, seed=100 + index)


def shiver(x, y, h, colour="#dfe6ff"):
    """Little curved marks beside a trembling figure."""
    return path("M %s,%s q -12,%s 0,%s M %s,%s q -12,%s 0,%s" % (
        num(x), num(y), num(h / 2), num(h), num(x - 18), num(y + h * 0.15), num(h / 2.4), num(h * 0.8)), "none",
        stroke=colour, stroke_width="5", stroke_linecap="round", opacity="0.7")


def page0():
    """Home hills: the pack asleep in a heap by the den; Lou sets off under the round silver moon."""
    p = page(0, "towards the moon: the pack sleeps by the den while Lou sets off towards the round silver moon")
    p.add(rect(0, 0, W, H, p.linear(NIGHT)))
    stars(p, 90, 0, 900)
    moon(p, 760, 300, 150)
    hills(p, 930, 40, [(0, "#33457f"), (100, "#1f2c5c")])
    hills(p, 1060, 55, [(0, "#2a3a72"), (100, "#17224a")])
    ridge(p, [(-20, 1010), (200, 980), (420, 1040), (700, 1130), (1100, 1190)], [(0, "#24336a"), (100, "#0f1836")])
    # the den: a hollow under a rock with the pack curled up in a warm heap
    p.add(path("M 40,1110 C 40,960 170,900 300,930 C 400,955 440,1040 430,1120 Z", "#141d40"))
    p.add(path("M 90,1110 C 100,1020 170,985 250,995 C 330,1010 370,1060 372,1112 Z", "#0a1029"))
    p.add(ch.cub(p, "curl", 170, 1112, 0.95, "closed"))
    p.add(ch.cub(p, "curl", 290, 1114, 0.85, "closed", flip=True))
    p.add(ch.cub(p, "curl", 230, 1080, 0.8, "closed"))
    p.add(path("M 60,1112 C 200,1100 380,1100 460,1116 L 460,1140 L 40,1140 Z", "#0f1836"))
    p.add(path("M 420,1440 C 520,1300 640,1250 760,1150 C 800,1120 860,1090 930,1070", "none", stroke="#3a4c8a",
               stroke_width="46", stroke_linecap="round", opacity="0.7"))
    p.add(ch.cub(p, "walk", 640, 1250, 1.55, "open", head_turn=-22))
    for x in (80, 980, 1040):
        p.add(pine(x, 1200 + (x % 7) * 10, 260, "#0c1433"))
    return p


def page1():
    """A wide still lake: the moon whole in the sky and in the water; Lou shakes himself dry on the shore."""
    p = page(1, "the moon on the lake: the moon hangs in the sky and floats on the still lake; Lou, soaked, "
                "shakes himself on the shore")
    p.add(rect(0, 0, W, 860, p.linear([(0, "#0b1433"), (70, "#213274"), (100, "#3b52a0")])))
    stars(p, 70, 0, 700)
    moon(p, 560, 250, 110)
    p.add(pine(40, 880, 380, "#0e1638"))
    p.add(pine(150, 880, 300, "#111a40"))
    p.add(pine(980, 880, 360, "#0e1638"))
    p.add(pine(1070, 880, 300, "#111a40"))
    hills(p, 840, 18, [(0, "#23336b"), (100, "#1a2758")], bottom=880)
    p.add(rect(0, 860, W, 580, p.linear([(0, "#2a3f86"), (50, "#1b2a62"), (100, "#0e1838")])))
    glow = p.radial([(0, "#dfe6ff", 0.35), (100, "#dfe6ff", 0)])
    p.add(ellipse(560, 1010, 300, 80, glow))
    p.add(ellipse(560, 1000, 100, 42, "#eef1f8", opacity="0.85"))
    ripples(p, 560, 1060, 260, 8, "#dfe6ff", 1.0)
    p.add(path("M 0,1260 C 200,1230 420,1250 600,1300 C 760,1340 900,1330 1080,1300 L 1080,1440 L 0,1440 Z",
               "#162046"))
    p.add(reeds(p, 880, 1070, 1300, 220, "#0c1433"))
    p.add(group([circle(230 + dx, 1200 + dy, r, "#dfe6ff", opacity="0.8") for dx, dy, r in
                 [(-90, -40, 7), (-120, 10, 5), (100, -60, 6), (130, -10, 5), (-60, -90, 5), (60, -100, 6)]]))
    p.add(path("M 90,1300 q 30,-40 60,0 M 330,1300 q 30,-40 60,0", "none", stroke="#dfe6ff", stroke_width="5",
               stroke_linecap="round", opacity="0.6"))
    p.add(ch.cub(p, "stand", 220, 1340, 1.4, "closed", head_turn=-6))
    p.add(group([ellipse(200 + dx, 1300 + dy, 4, 7, "#dfe6ff", opacity="0.8") for dx, dy in
                 [(-40, 10), (10, 20), (60, 5), (-80, -10)]]))
    return p


def page2():
    """The reedy shore: Lou, shivering, meets Pim, a firefly no bigger than a berry, blinking in the reeds."""
    p = page(2, "a small new friend: on the reedy shore the shivering cub meets Pim, a tiny firefly glowing in the reeds")
    p.add(rect(0, 0, W, 900, p.linear([(0, "#0b1433"), (70, "#1d2d6a"), (100, "#33478f")])))
    stars(p, 80, 0, 760)
    moon(p, 210, 230, 80, phase=0.3)
    hills(p, 880, 20, [(0, "#22326a"), (100, "#1a2758")], bottom=910)
    p.add(rect(0, 900, W, 540, p.linear([(0, "#273b80"), (100, "#121d45")])))
    ripples(p, 210, 950, 90, 4, "#dfe6ff", 0.8)
    p.add(path("M 0,1180 C 240,1150 520,1170 760,1210 C 900,1230 1000,1220 1080,1200 L 1080,1440 L 0,1440 Z",
               "#182350"))
    p.add(reeds(p, 620, 1080, 1230, 420, "#0f1838", count=16))
    p.add(ch.pim_light(p, 700, 1010, 330, 0.4))
    p.add(ch.cub(p, "sit", 330, 1330, 1.9, "open", head_turn=-4))
    p.add(shiver(150, 1060, 120))
    p.add(shiver(600, 1000, 110))
    p.add(reeds(p, 560, 820, 1340, 300, "#131c40", count=8))
    p.add(ch.pim(p, 700, 1010, 2.2, halo=1.6, flip=True))
    p.add(group([sparkle(700 + dx, 1010 + dy, 12, "#f4ff9c", opacity="0.8") for dx, dy in
                 [(-60, -70), (70, -40), (40, 80)]]))
    return p


def page3():
    """Cold rain in an empty valley, the mountain far away: Lou cries, curled up, with Pim glowing on his nose."""
    p = page(3, "the crying wolf: in cold rain in an empty valley, far from the mountain, Lou cries curled up "
                "beside Pim, who glows on his nose")
    p.add(rect(0, 0, W, H, p.linear([(0, "#1a2142"), (55, "#2c3660"), (100, "#3d4a78")])))
    moon(p, 820, 210, 70, glow=0.4, veil=0.55)
    p.add(cloud(300, 260, 760, "#3a4470"))
    p.add(cloud(820, 200, 640, "#333d68"))
    p.add(cloud(560, 360, 900, "#2a3358", opacity="0.9"))
    mountain(p, (600, 570), (340, 910), (880, 910), "#323d6c", cap="#6f7aa6")
    hills(p, 900, 30, [(0, "#2e3a6a"), (100, "#222c56")])
    ridge(p, [(-20, 1030), (300, 1000), (700, 1040), (1100, 1010)], [(0, "#26315e"), (100, "#151c3c")])
    rain(p, 260, top=0, bottom=1440, length=80)
    p.add(ellipse(540, 1330, 420, 40, "#0e1430", opacity="0.5"))
    p.add(ellipse(230, 1380, 120, 14, "#8f9ac0", opacity="0.35"))
    p.add(ellipse(880, 1300, 90, 10, "#8f9ac0", opacity="0.35"))
    p.add(ch.cub(p, "curl", 470, 1330, 2.7, "crying"))
    nose = ch.cub_head_point("curl", 470, 1330, 2.7, hx=100, hy=-40)
    p.add(ch.pim_light(p, nose[0], nose[1], 300, 0.45))
    p.add(ch.pim(p, nose[0] - 6, nose[1] - 8, 2.0, halo=1.5))
    rain(p, 60, top=0, bottom=1440, length=110, opacity="0.7")
    return p


def page4():
    """Morning: a rushing river with slippery stones; Lou leaps from stone to stone; fallen trees and thorns beyond."""
    p = page(4, "the cub's struggle: in the morning Lou leaps across a rushing river on slippery stones, with "
                "fallen trees and thorny bushes on the far bank")
    p.add(rect(0, 0, W, 760, p.linear([(0, "#5b6fb0"), (55, "#a9b6de"), (100, "#f2d6c4")])))
    moon(p, 860, 170, 55, glow=0.3)
    p.add(cloud(250, 200, 380, "#ffffff", opacity="0.5"))
    mountain(p, (650, 300), (400, 720), (960, 720), "#7d8cc4", cap="#f4f6ff", shade="#5a68a6")
    hills(p, 690, 25, [(0, "#6a7bb8"), (100, "#4a5a99")], bottom=800)
    # far bank: thorny bushes and fallen trees
    p.add(path("M -20,740 C 200,720 500,730 760,760 C 900,775 1000,770 1100,760 L 1100,860 L -20,860 Z",
               "#3c4d86"))
    p.add(pine(90, 760, 260, "#2a3a72"))
    p.add(pine(980, 770, 300, "#2a3a72"))
    p.add(log(160, 800, 420, 44, -8, "#5a4650", "#c9a98a"))
    p.add(log(600, 790, 360, 38, 12, "#4e3d48", "#c9a98a"))
    p.add(thorn_bush(p, 420, 830, 260, 120, "#2c2438"))
    p.add(thorn_bush(p, 850, 840, 240, 110, "#2c2438"))
    # the rushing river
    p.add(rect(0, 850, W, 440, p.linear([(0, "#4d66b0"), (100, "#2b3f86")])))
    foam = []
    for i in range(26):
        x, y = p.rng.uniform(-60, W), p.rng.uniform(880, 1260)
        ln = p.rng.uniform(60, 160)
        foam.append("M %s,%s q %s,-12 %s,0" % (num(x), num(y), num(ln / 2), num(ln)))
    p.add(path(" ".join(foam), "none", stroke="#e6eeff", stroke_width="6", stroke_linecap="round", opacity="0.7"))
    for x, y, w in [(130, 1200, 170), (420, 1120, 150), (720, 1040, 150), (960, 960, 130)]:
        p.add(ellipse(x, y + 8, w * 0.6, 18, "#e6eeff", opacity="0.6"))
        p.add(rock(x, y, w, 60, "#3b4466", light="#9aa6d0"))
        p.add(ellipse(x - w * 0.12, y - 44, w * 0.22, 8, "#ffffff", opacity="0.6"))
    p.add(path("M -20,1280 C 200,1250 500,1270 760,1300 C 900,1320 1000,1310 1100,1300 L 1100,1440 L -20,1440 Z",
               "#24305e"))
    p.add(rock(160, 1330, 240, 80, "#1c2650"))
    p.add(ch.cub(p, "leap", 560, 990, 1.45, "open", tilt=-10))
    head = ch.cub_head_point("leap", 560, 990, 1.45, tilt=-10)
    p.add(ch.pim(p, head[0], head[1] + 6, 1.4, halo=0.7))
    p.add(group([circle(540 + dx, 1110 + dy, r, "#e6eeff", opacity="0.85") for dx, dy, r in
                 [(-150, 10, 8), (-120, -30, 6), (-180, -20, 5), (-90, 20, 6)]]))
    p.add(ellipse(560, 1070, 140, 16, "#e6eeff", opacity="0.35"))
    return p


def page5():
    """The foot of the great mountain: the moon rises over its peak, bigger than ever; Pim flies ahead with her light."""
    p = page(5, "together towards the moon: at the foot of the great mountain the moon rises above the peak, "
                "bigger than ever; Pim flies ahead lighting the way for Lou")
    night_sky(p, [(0, "#0b1433"), (60, "#24357a"), (100, "#3e56a6")], 90, 700, 560, 520, 240)
    mountain(p, (540, 560), (100, 1010), (1000, 1010), "#2a3a78", cap="#dfe6f5", shade="#1c2a60", cap_depth=0.18)
    hills(p, 980, 40, [(0, "#22326c"), (100, "#162250")])
    for x, h in [(60, 300), (150, 240), (930, 280), (1030, 330)]:
        p.add(pine(x, 1130, h, "#0e1638"))
    ridge(p, [(-20, 1150), (300, 1120), (700, 1140), (1100, 1110)], [(0, "#1d2a5c"), (100, "#0d1533")])
    p.add(path("M 300,1440 C 420,1320 520,1260 600,1200 C 660,1160 700,1130 760,1110", "none", stroke="#3d4f92",
               stroke_width="60", stroke_linecap="round"))
    p.add(ch.pim_light(p, 820, 1060, 260, 0.35))
    p.add(ch.cub(p, "walk", 470, 1340, 1.5, "open", head_turn=-14))
    p.add(ch.pim(p, 820, 1060, 2.0, halo=1.5))
    p.add(path("M 800,1070 C 760,1110 720,1100 690,1150", "none", stroke="#f4ff9c", stroke_width="4",
               stroke_dasharray="2 14", stroke_linecap="round", opacity="0.8"))
    return p


def page6():
    """Halfway up, a silent snowy forest: huge paw prints and broken branches; Pim's light flickers; something follows."""
    p = page(6, "an ominous feeling: in a silent snowy forest halfway up the mountain Lou finds huge paw prints "
                "and broken branches, Pim's light flickers, and a shadow follows between the trees")
    night_sky(p, [(0, "#070c22"), (60, "#141f4a"), (100, "#1f2d60")], 40, 400, 820, 200, 80, glow=0.5, phase=0.35, waxing=False)
    p.add(cloud(720, 230, 460, "#1c2550"))
    p.add(cloud(300, 180, 420, "#1a2249", opacity="0.9"))
    for x, h in [(40, 760), (200, 640), (880, 700), (1040, 800), (330, 560), (760, 600)]:
        p.add(pine(x, 1020, h, "#0a1230", snow="#7f8cbc"))
    # a big shape among the far trees: the one who follows
    p.add(path("M 720,1010 C 700,900 760,840 840,850 C 900,858 930,900 940,1010 Z", "#05081a", opacity="0.9"))
    p.add(circle(770, 900, 9, "#d9c27a", opacity="0.7"))
    p.add(circle(800, 902, 9, "#d9c27a", opacity="0.7"))
    ridge(p, [(-20, 1000), (300, 990), (700, 1010), (1100, 990)], [(0, "#b9c4e6"), (100, "#8a97c4")])
    for i, (x, y) in enumerate([(130, 1390), (260, 1300), (380, 1225), (500, 1160), (610, 1105), (700, 1060)]):
        s = 70 * (1.1 - i * 0.12)
        p.add(paw_print(x, y, s, "#6f7db0", opacity="0.9"))
    p.add(bare_tree(170, 1020, 200, "#0a1230", width=10))
    p.add(path("M 300,1290 l 90,-30 M 330,1284 l 20,-30 M 560,1200 l -80,-20 M 520,1190 l 10,-26",
               "none", stroke="#3a2f3f", stroke_width="12", stroke_linecap="round"))
    p.add(ch.cub(p, "brace", 760, 1330, 1.5, "sad", flip=True, head_turn=10))
    head = ch.cub_head_point("brace", 760, 1330, 1.5, flip=True, head_turn=10)
    p.add(ch.pim_light(p, head[0], head[1], 160, 0.22))
    p.add(ch.pim(p, head[0], head[1] + 4, 1.4, halo=0.6, flip=True))
    snow(p, 40, 0, 1440)
    return p


def page7():
    """A narrow path on a steep slope: the starving bear steps out from the rocks; Lou trembles; Pim hides."""
    p = page(7, "the starving bear: on a narrow path above a steep slope a huge, thin bear with showing ribs "
                "steps out from behind the rocks; Lou trembles and Pim hides behind his ear")
    night_sky(p, [(0, "#0b1433"), (60, "#1e2e6c"), (100, "#33478f")], 60, 600, 220, 220, 95)
    p.add(path("M 560,1000 C 640,700 800,560 1100,480 L 1100,1440 L 560,1440 Z", "#1a2452"))
    p.add(rock(930, 720, 340, 280, "#222c5a", light="#4a5a99"))
    p.add(rock(700, 880, 260, 200, "#1d2755", light="#4a5a99"))
    # the steep slope falls away behind Lou
    p.add(path("M -20,1100 C 120,1120 260,1200 300,1440 L -20,1440 Z", "#0c1434"))
    p.add(path("M -20,1080 C 300,1060 700,1080 1100,1060 L 1100,1200 C 700,1220 400,1210 240,1200 C 120,1190 40,1170 "
               "-20,1160 Z", "#3b4a86"))
    p.add(path("M -20,1160 C 40,1170 120,1190 240,1200 C 280,1260 300,1360 300,1440 L -20,1440 Z", "#111a40"))
    p.add(path("M 300,1440 C 300,1360 280,1260 240,1200 C 400,1210 700,1220 1100,1200 L 1100,1440 Z", "#1a2452"))
    snow(p, 30, 0, 1000)
    p.add(ch.bear(p, 790, 1170, 1.4, flip=True, head_drop=26, step=10))
    p.add(ch.cub(p, "brace", 190, 1160, 1.05, "sad", head_turn=6))
    p.add(shiver(80, 1010, 80))
    ear = ch.cub_head_point("brace", 190, 1160, 1.05, head_turn=6, hx=-4, hy=-70)
    p.add(ch.pim(p, ear[0] - 14, ear[1], 1.1, halo=0.5, flip=True))
    return p


def page8():
    """The river below: the bear eats his fill of fish; Lou and Pim watch; the twin pines and the cave beyond."""
    p = page(8, "the cub's courage: Lou has led the bear down to the river, where it eats its fill of fish; beyond "
                "rise the twin pines and the cave")
    night_sky(p, [(0, "#0b1433"), (55, "#213274"), (100, "#3b52a0")], 70, 600, 160, 190, 85)
    p.add(path("M 380,860 C 520,600 760,420 1100,360 L 1100,900 Z", "#24336e"))
    p.add(path("M 820,700 C 820,640 870,610 910,610 C 960,610 990,650 990,700 Z", "#070b1f"))
    p.add(pine(560, 760, 340, "#0e1638", snow="#c9d3ee"))
    p.add(pine(730, 730, 340, "#0e1638", snow="#c9d3ee"))
    hills(p, 880, 25, [(0, "#2d3f80"), (100, "#1f2d64")], bottom=960)
    p.add(rect(0, 940, W, 340, p.linear([(0, "#3b56a6"), (100, "#233780")])))
    ripples(p, 560, 990, 400, 6, "#e6eeff", 0.9)
    p.add(ch.bear(p, 620, 1180, 0.95, flip=True, head_drop=34))
    p.add(rect(0, 1110, W, 170, p.linear([(0, "#334c99", 0.75), (100, "#233780", 0.95)])))
    ripples(p, 520, 1112, 300, 3, "#e6eeff", 0.9)
    fish = "M 0,0 C 10,-16 44,-18 64,-4 L 84,-18 L 82,18 L 64,6 C 44,20 10,16 0,0 Z"
    p.add(path(fish, "#b9c4e6", transform="translate(360 1060) rotate(100)"))
    p.add(circle(356, 1074, 4, "#1b2238"))
    p.add(path("M 700,1210 C 720,1190 760,1185 780,1200 L 800,1185 L 798,1222 L 780,1210 C 760,1222 722,1224 700,1210 Z",
               "#b9c4e6", opacity="0.8"))
    p.add(path("M 0,1250 C 300,1230 600,1250 1080,1280 L 1080,1440 L 0,1440 Z", "#cfd8f0"))
    p.add(path("M 0,1250 C 300,1230 600,1250 1080,1280 L 1080,1300 C 600,1270 300,1256 0,1270 Z", "#9eabd4"))
    p.add(ch.cub(p, "sit", 880, 1410, 1.25, "open", flip=True, head_turn=-8))
    head = ch.cub_head_point("sit", 880, 1410, 1.25, flip=True, head_turn=-8)
    p.add(ch.pim(p, head[0], head[1] - 30, 1.3, halo=0.9, flip=True))
    return p


def page9():
    """Inside the dark cave: Pim shines with all her might and thousands of crystals scatter her light like stars."""
    p = page(9, "into the dark cave: in the dripping cave Pim glows with all her might and the crystals scatter "
                "her light like a sky full of stars; a fresh wind comes from the far opening")
    p.add(rect(0, 0, W, H, "#05081a"))
    p.add(path("M 770,780 C 770,660 810,590 860,590 C 910,590 950,660 950,780 Z",
               p.radial([(0, "#8ea2dc"), (70, "#4a5fa8"), (100, "#2a3a78")], cy="70%")))
    p.add(group([circle(830 + dx, 640 + dy, 2.5, "#fff4dc") for dx, dy in [(0, 0), (40, 30), (70, -10), (20, 70)]]))
    p.add(path("M 760,700 q -40,-14 -90,0 M 770,740 q -50,-16 -120,4 M 760,660 q -30,-10 -70,2", "none",
               stroke="#c9d4f5", stroke_width="5", stroke_linecap="round", opacity="0.55"))
    p.add(ch.pim_light(p, 520, 900, 620, 0.42))
    walls = [((80, 1300), (40, 900), (120, 420), (420, 300)), ((420, 300), (640, 220), (900, 330), (980, 560)),
             ((980, 560), (1040, 760), (1030, 1060), (1000, 1300))]
    cave = ("M -20,-20 L 1100,-20 L 1100,1440 L -20,1440 Z M 80,1300 C 40,900 120,420 420,300 C 640,220 900,330 "
            "980,560 C 1040,760 1030,1060 1000,1300 Z")
    p.add(path(cave, "#0c1230", fill_rule="evenodd"))
    p.add(path("M 80,1300 C 300,1250 700,1240 1000,1300 L 1000,1440 L 80,1440 Z", "#141c44"))
    light = [("#7fd6ff", "#e8fbff"), ("#b99cff", "#f1e9ff"), ("#8ff0d8", "#ecfff9")]
    k = 0
    for seg, ts in zip(walls, [(0.15, 0.2, 0.45, 0.52, 0.8), (0.15, 0.4, 0.46, 0.75), (0.3, 0.36, 0.6, 0.85, 0.9)]):
        for t in ts:
            x, y = bezier(seg, t)
            angle = math.degrees(math.atan2(540 - x, y - 820))
            c, l = light[k % 3]
            p.add(crystal(x, y, 70 + (k * 37) % 90, c, l, angle))
            k += 1
    for x, h in [(150, 150), (200, 100), (930, 170), (880, 110), (600, 80)]:
        c, l = light[k % 3]
        p.add(crystal(x, 1300, h, c, l, (k * 13) % 30 - 15))
        k += 1
    p.add(group([sparkle(p.rng.uniform(120, 960), p.rng.uniform(320, 1200), p.rng.uniform(6, 16), "#ffffff",
                         opacity=p.rng.choice(["0.5", "0.8", "1"])) for _ in range(70)]))
    p.add(path("M 380,330 l 0,40 M 600,300 l 0,60 M 760,360 l 0,36", "none", stroke="#9fc4ff", stroke_width="5",
               stroke_linecap="round", stroke_dasharray="10 16", opacity="0.7"))
    p.add(ellipse(600, 1310, 60, 10, "#9fc4ff", opacity="0.4"))
    p.add(ch.cub(p, "walk", 470, 1300, 1.5, "open", head_turn=-10))
    p.add(ch.pim(p, 520, 900, 2.0, halo=2.2))
    return p


def page10():
    """A narrow path winding up to the peak in wind and snow; Pim clings to Lou's fur; the top shines silver."""
    p = page(10, "the path to the top: in wind and snow Lou climbs the narrow path towards the peak shining "
                 "silver under the moon, Pim clinging to his fur")
    night_sky(p, [(0, "#0b1433"), (60, "#22337a"), (100, "#3b52a0")], 90, 600, 740, 240, 160)
    p.add(path("M 1100,1200 L 1100,1440 L 900,1440 Z", "#3a4c8e"))
    mountain(p, (560, 420), (-200, 1700), (1300, 1600), "#3a4c8e", cap="#eef1f8", shade="#2a3a78", cap_depth=0.14)
    p.add(ellipse(560, 470, 190, 110, p.radial([(0, "#ffffff", 0.6), (100, "#ffffff", 0)])))
    p.add(path(smooth_path([(260, 1440), (430, 1240), (700, 1130), (480, 960), (650, 800), (560, 640), (590, 520)]),
               "none", stroke="#cfd8f0", stroke_width="34", stroke_linecap="round", opacity="0.85"))
    snow(p, 90, 0, 1440, wind=-2.5)
    p.add(ch.cub(p, "walk", 560, 1190, 1.35, "closed", tilt=-20, head_turn=8))
    back = ch.cub_head_point("walk", 560, 1190, 1.35, tilt=-20, head_turn=8, hx=-40, hy=-40)
    p.add(ch.pim(p, back[0], back[1], 1.3, halo=0.9))
    snow(p, 40, 0, 1440, wind=-3)
    return p


def page11():
    """The summit: the moon so close Lou could touch it, Pim's family dancing all around; Lou howls with all his heart."""
    p = page(11, "an ending of your own: on the summit the moon hangs close enough to touch, Pim's family of "
                 "fireflies dances all around, and Lou howls with all his heart")
    night_sky(p, [(0, "#0b1433"), (55, "#26397e"), (100, "#5a6fba")], 100, 800, 560, 560, 360, glow=1.2)
    p.add(path("M -20,1180 C 200,1140 420,1170 560,1150 C 760,1120 900,1160 1100,1140 L 1100,1440 L -20,1440 Z",
               "#c9d3ee", opacity="0.6"))
    for cx, cy, w in [(160, 1180, 420), (560, 1210, 520), (960, 1190, 460)]:
        p.add(cloud(cx, cy, w, "#dfe6ff", opacity="0.7"))
    p.add(path("M 120,1200 C 130,1160 170,1150 200,1170 M 900,1210 C 920,1180 960,1170 990,1190", "none",
               stroke="#9eabd4", stroke_width="6", stroke_linecap="round"))
    p.add(path("M 240,1440 L 420,1160 L 480,1130 L 560,1100 L 640,1130 L 720,1170 L 880,1440 Z", "#2a3a78"))
    p.add(path("M 420,1160 L 480,1130 L 560,1100 L 640,1130 L 720,1170 L 640,1160 L 560,1150 L 480,1170 Z",
               "#eef1f8"))
    p.add(ch.cub(p, "sit", 560, 1125, 1.55, "howl", head_turn=-48))
    fireflies(p, [(180, 520, 1.0), (300, 360, 0.8), (420, 800, 1.1), (880, 420, 0.9), (960, 700, 1.0),
                  (760, 900, 0.8), (220, 960, 0.9), (980, 1000, 0.7), (660, 260, 0.7), (120, 720, 0.8),
                  (820, 620, 0.6), (360, 620, 0.6), (520, 200, 0.6), (1010, 300, 0.6)], 1.2, halo_scale=1.3)
    p.add(ch.pim(p, 700, 980, 1.6, halo=1.6, flip=True))
    p.add(path("M 670,880 q 40,-30 80,0 M 660,840 q 60,-45 120,0", "none", stroke="#eef1f8", stroke_width="6",
               stroke_linecap="round", opacity="0.6"))
    return p


PAGES = [page0, page1, page2, page3, page4, page5, page6, page7, page8, page9, page10, page11]
