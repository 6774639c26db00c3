# Scenery of the story pictures: skies, the silver moon, stars, hills, trees, water, rain, snow, rocks and caves.
import math

from shapes import closed_curve
from svgkit import circle, ellipse, group, num, path, polyline_path, rect, smooth_path, wavy_band

NIGHT = [(0, "#0b1433"), (55, "#1f3070"), (100, "#4a5fa8")]
SILVER = "#eef1f8"


def sky(p, stops=NIGHT, height=None):
    """Fills the picture with a vertical gradient sky."""
    p.add(rect(0, 0, p.width, height or p.height, p.linear(stops)))


def stars(p, count, top=0, bottom=None, colour="#fff4dc", sizes=(1.6, 2, 2.4, 3, 3.6)):
    """Scatters small stars in a band of the sky, a few of them with a four-point twinkle."""
    bottom = bottom if bottom is not None else p.height * 0.6
    out = []
    for i in range(count):
        x, y = p.rng.uniform(0, p.width), p.rng.uniform(top, bottom)
        r = p.rng.choice(sizes) * p.width / 1080
        out.append(circle(x, y, r, colour, opacity=p.rng.choice(["0.45", "0.6", "0.8", "1"])))
        if i % 17 == 0:
            s = r * 4
            out.append(path("M %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z" % (
                num(x), num(y - s), num(x), num(y), num(x + s), num(y), num(x), num(y), num(x), num(y + s),
                num(x), num(y), num(x - s), num(y), num(x), num(y), num(x), num(y - s)), colour, opacity="0.9"))
    p.add(group(out))


def moon(p, cx, cy, r, glow=1.0, phase=1.0, waxing=True, veil=0.0, tint="#dfe6ff", day=False):
    """The silver moon: a soft glow, the lit part (phase is the lit fraction, 0.5-1; the terminator on the dark side)
    over a faint earthlit disc, and seas and craters turned a little differently on each page."""
    if glow > 0:
        halo = p.radial([(0, tint, 0.5 * glow), (30, tint, 0.22 * glow), (60, tint, 0.08 * glow), (100, tint, 0)])
        p.add(circle(cx, cy, r * 3.2, halo))
    face = p.radial([(0, "#ffffff"), (60, SILVER), (100, "#aab3cc")], cx="42%", cy="38%", r="70%")
    if day:
        face = p.radial([(0, "#ffffff", 0.85), (100, "#dfe4f2", 0.7)], cx="42%", cy="38%", r="70%")
    k = max(0.0, min(1.0, 2 * phase - 1))
    if phase < 1.0:
        p.add(circle(cx, cy, r, "#2c3866", opacity="0.35" if not day else "0.08"))
        side = 1 if waxing else 0
        d = "M %s,%s A %s %s 0 0 %d %s,%s A %s %s 0 0 %d %s,%s Z" % (
            num(cx), num(cy - r), num(r), num(r), side, num(cx), num(cy + r), num(k * r), num(r), side, num(cx),
            num(cy - r))
        p.add(path(d, face))
    else:
        p.add(circle(cx, cy, r, face))
    turn = p.rng.uniform(0, math.tau)
    dark_edge = -k if waxing else k
    seas = []
    for dx, dy, s, op in [(-0.32, -0.18, 0.26, 0.3), (0.22, 0.12, 0.2, 0.26), (-0.06, 0.38, 0.14, 0.22),
                          (0.34, -0.34, 0.1, 0.24), (-0.44, 0.22, 0.1, 0.2), (0.05, -0.05, 0.12, 0.16)]:
        x = dx * math.cos(turn) - dy * math.sin(turn)
        y = dx * math.sin(turn) + dy * math.cos(turn)
        if phase < 1.0 and ((waxing and x - s < dark_edge) or (not waxing and x + s > dark_edge)):
            continue
        blob = [(cx + x * r + s * r * rng_r * math.cos(a), cy + y * r + s * r * 0.8 * rng_r * math.sin(a))
                for a, rng_r in [(k * math.tau / 7, p.rng.uniform(0.6, 1.15)) for k in range(7)]]
        seas.append(path(closed_curve(blob), "#8f9ab8", opacity=num(op * 0.5 * (0.5 if day else 1))))
    for i in range(7):
        a = p.rng.uniform(0, math.tau)
        dist = p.rng.uniform(0.15, 0.78)
        x, y = dist * math.cos(a), dist * math.sin(a)
        if phase < 1.0 and ((waxing and x - 0.05 < dark_edge) or (not waxing and x + 0.05 > dark_edge)):
            continue
        cr = r * p.rng.uniform(0.025, 0.06)
        seas.append(circle(cx + x * r, cy + y * r, cr, "#9aa4c0", opacity="0.35"))
        seas.append(circle(cx + x * r - cr * 0.3, cy + y * r - cr * 0.3, cr * 0.6, "#ffffff", opacity="0.35"))
    p.add(group(seas))
    if veil > 0:
        p.add(circle(cx, cy, r + 1, "#2b3a6e", opacity=num(veil)))


def band(p, points, bottom, fill, **kw):
    """Closes a skyline down to the bottom of the picture."""
    pts = list(points) + [(p.width + 20, bottom), (-20, bottom)]
    p.add(path(smooth_path(points) + " L %s,%s L %s,%s Z" % (num(p.width + 20), num(bottom), num(-20),
                                                                num(bottom)), fill, **kw))
    return pts


def hills(p, base_y, amp, colours, waves=((260, 1.0), (120, 0.35)), bottom=None):
    """A rolling band of hills with a vertical gradient."""
    fill = p.linear(colours)
    pts = wavy_band(p.width, base_y, amp, waves, p.rng)
    band(p, pts, bottom or p.height, fill)
    return pts


def ridge(p, points, colours, bottom=None):
    """A band of land through given points (smooth), filled with a gradient."""
    band(p, points, bottom or p.height, p.linear(colours))


def pine(x, base, h, colour, snow=None):
    """A layered pine tree standing on (x, base)."""
    w = h * 0.42
    tiers = []
    for i in range(4):
        top = base - h + i * h * 0.2
        half = w * (0.35 + i * 0.2)
        tiers.append(path("M %s,%s L %s,%s Q %s,%s %s,%s Z" % (
            num(x), num(top), num(x + half), num(top + h * 0.32), num(x), num(top + h * 0.27), num(x - half),
            num(top + h * 0.32)), colour))
        if snow:
            tiers.append(path("M %s,%s L %s,%s Q %s,%s %s,%s Z" % (
                num(x), num(top), num(x + half * 0.5), num(top + h * 0.14), num(x), num(top + h * 0.1),
                num(x - half * 0.5), num(top + h * 0.14)), snow, opacity="0.85"))
    trunk = rect(x - h * 0.03, base - h * 0.1, h * 0.06, h * 0.1, colour)
    return group([trunk] + tiers)


def bare_tree(x, base, h, colour, width=None):
    """A leafless tree with a few forked branches."""
    w = width or h * 0.05
    d = ["M %s,%s L %s,%s" % (num(x), num(base), num(x), num(base - h))]
    for i, (t, dx) in enumerate([(0.45, -0.3), (0.55, 0.32), (0.72, -0.22), (0.8, 0.2), (0.92, -0.1)]):
        y = base - h * t
        d.append("M %s,%s Q %s,%s %s,%s" % (num(x), num(y), num(x + dx * h * 0.5), num(y - h * 0.05),
                                           num(x + dx * h), num(y - h * 0.18)))
    return path(" ".join(d), "none", stroke=colour, stroke_width=num(w), stroke_linecap="round")


def rock(x, base, w, h, colour, light=None):
    """A rounded boulder sitting on (x, base)."""
    d = "M %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s Z" % (
        num(x - w / 2), num(base), num(x - w / 2), num(base - h * 1.1), num(x + w * 0.3), num(base - h * 1.2),
        num(x + w / 2), num(base - h * 0.4), num(x + w * 0.55), num(base - h * 0.1), num(x + w * 0.4), num(base),
        num(x), num(base))
    out = [path(d, colour)]
    if light:
        out.append(path("M %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s Z" % (
            num(x - w * 0.38), num(base - h * 0.55), num(x - w * 0.3), num(base - h * 0.95), num(x + w * 0.1),
            num(base - h), num(x + w * 0.3), num(base - h * 0.75), num(x), num(base - h * 0.8), num(x - w * 0.25),
            num(base - h * 0.75), num(x - w * 0.38), num(base - h * 0.55)), light, opacity="0.6"))
    return group(out)


def reeds(p, x0, x1, base, h, colour, count=14):
    """A clump of reeds and cattails along a shore."""
    out = []
    for i in range(count):
        x = x0 + (x1 - x0) * (i + p.rng.uniform(0, 0.8)) / count
        hh = h * p.rng.uniform(0.6, 1.0)
        bend = p.rng.uniform(-0.2, 0.2) * hh
        out.append(path("M %s,%s Q %s,%s %s,%s" % (num(x), num(base), num(x + bend * 0.3), num(base - hh * 0.6),
                                                  num(x + bend), num(base - hh)), "none", stroke=colour,
                        stroke_width=num(h * 0.035), stroke_linecap="round"))
        if i % 3 == 0:
            out.append(ellipse(x + bend * 0.8, base - hh * 0.85, h * 0.03, h * 0.09, "#3a2f3f",
                               transform="rotate(%s %s %s)" % (num(bend / hh * 40), num(x + bend * 0.8),
                                                               num(base - hh * 0.85))))
    return group(out)


def cloud(cx, cy, w, colour, opacity="1"):
    """A soft flat-bottomed cloud of overlapping puffs."""
    h = w * 0.32
    d = "M %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s Z" % (
        num(cx - w / 2), num(cy), num(cx - w / 2), num(cy - h * 0.8), num(cx - w * 0.2), num(cy - h * 0.9),
        num(cx - w * 0.12), num(cy - h * 0.6), num(cx - w * 0.05), num(cy - h * 1.4), num(cx + w * 0.3),
        num(cy - h * 1.3), num(cx + w * 0.28), num(cy - h * 0.6), num(cx + w * 0.4), num(cy - h * 0.9),
        num(cx + w * 0.55), num(cy - h * 0.4), num(cx + w / 2), num(cy), num(cx + w * 0.1), num(cy + h * 0.08),
        num(cx - w * 0.2), num(cy + h * 0.08), num(cx - w / 2), num(cy))
    return path(d, colour, opacity=opacity)


def rain(p, count, colour="#b8c8ee", slant=0.28, length=70, top=0, bottom=None, opacity="0.55"):
    """Slanted streaks of cold rain."""
    bottom = bottom or p.height
    d = []
    for _ in range(count):
        x, y = p.rng.uniform(-100, p.width), p.rng.uniform(top, bottom)
        ln = length * p.rng.uniform(0.6, 1.2)
        d.append("M %s,%s L %s,%s" % (num(x), num(y), num(x + ln * slant), num(y + ln)))
    p.add(path(" ".join(d), "none", stroke=colour, stroke_width="3.5", stroke_linecap="round", opacity=opacity))


def snow(p, count, top=0, bottom=None, wind=0.0, colour="#ffffff"):
    """Falling snow; with wind the flakes become short streaks."""
    bottom = bottom or p.height
    out = []
    for _ in range(count):
        x, y = p.rng.uniform(-40, p.width + 40), p.rng.uniform(top, bottom)
        r = p.rng.uniform(2.5, 6)
        if wind:
            out.append(path("M %s,%s L %s,%s" % (num(x), num(y), num(x + wind * r * 6), num(y + r * 2)), "none",
                            stroke=colour, stroke_width=num(r), stroke_linecap="round",
                            opacity=p.rng.choice(["0.5", "0.7", "0.9"])))
        else:
            out.append(circle(x, y, r, colour, opacity=p.rng.choice(["0.5", "0.7", "0.9"])))
    p.add(group(out))


def ripples(p, cx, cy, w, count, colour, spread=1.0):
    """Broken horizontal strokes of light on water (a reflection)."""
    d = []
    for i in range(count):
        y = cy + i * 26 * spread
        half = w * (1 - i / (count + 2)) * p.rng.uniform(0.4, 0.6)
        off = p.rng.uniform(-0.15, 0.15) * w
        d.append("M %s,%s L %s,%s" % (num(cx + off - half), num(y), num(cx + off + half), num(y)))
    p.add(path(" ".join(d), "none", stroke=colour, stroke_width="9", stroke_linecap="round", opacity="0.75"))


def fireflies(p, points, scale, halo_scale=1.0):
    """Small firefly lights (Pim's family) with their halos."""
    import characters as ch
    for x, y, s in points:
        p.add(ch.pim(p, x, y, scale * s, halo=halo_scale, flip=(int(x) % 2 == 0)))


def sparkle(x, y, s, colour, opacity="1"):
    """A four-point sparkle."""
    return path("M %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z" % (
        num(x), num(y - s), num(x + s * 0.15), num(y - s * 0.15), num(x + s), num(y), num(x + s * 0.15),
        num(y + s * 0.15), num(x), num(y + s), num(x - s * 0.15), num(y + s * 0.15), num(x - s), num(y),
        num(x - s * 0.15), num(y - s * 0.15), num(x), num(y - s)), colour, opacity=opacity)


def crystal(x, base, h, colour, light, tilt=0.0):
    """A cave crystal: a tall pointed prism with a lit facet."""
    w = h * 0.28
    body = polyline_path([(x - w / 2, base), (x - w / 2, base - h * 0.7), (x, base - h), (x + w / 2, base - h * 0.7),
                          (x + w / 2, base)])
    facet = polyline_path([(x - w / 2, base), (x - w / 2, base - h * 0.7), (x, base - h), (x, base)])
    return group([path(body, colour), path(facet, light, opacity="0.7")],
                 "rotate(%s %s %s)" % (num(tilt), num(x), num(base)) if tilt else None)


def paw_print(x, y, s, colour, opacity="0.8"):
    """A big paw print pressed into snow."""
    out = [ellipse(x, y, s * 0.5, s * 0.42, colour, opacity=opacity)]
    for dx, dy in [(-0.52, -0.55), (-0.2, -0.78), (0.18, -0.78), (0.5, -0.55)]:
        out.append(ellipse(x + dx * s, y + dy * s, s * 0.16, s * 0.2, colour, opacity=opacity))
    return group(out)


def thorn_bush(p, x, base, w, h, colour):
    """A low tangle of thorny branches."""
    d = []
    for i in range(9):
        sx = x - w / 2 + w * i / 8
        ex = x + p.rng.uniform(-w / 2, w / 2)
        ey = base - h * p.rng.uniform(0.5, 1.0)
        d.append("M %s,%s Q %s,%s %s,%s" % (num(sx), num(base), num((sx + ex) / 2 + p.rng.uniform(-30, 30)),
                                           num(base - h * 0.8), num(ex), num(ey)))
        for t in (0.4, 0.7):
            tx, ty = sx + (ex - sx) * t, base + (ey - base) * t
            d.append("M %s,%s L %s,%s" % (num(tx), num(ty), num(tx + 14), num(ty - 12)))
            d.append("M %s,%s L %s,%s" % (num(tx), num(ty), num(tx - 13), num(ty - 10)))
    return path(" ".join(d), "none", stroke=colour, stroke_width="7", stroke_linecap="round")


def log(x, y, length, thick, angle, colour, end):
    """A fallen tree trunk with a pale cut end and a broken branch."""
    rad = math.radians(angle)
    ex, ey = x + length * math.cos(rad), y + length * math.sin(rad)
    out = [path("M %s,%s L %s,%s" % (num(x), num(y), num(ex), num(ey)), "none", stroke=colour,
                stroke_width=num(thick), stroke_linecap="round"),
           path("M %s,%s L %s,%s" % (num(x + length * 0.4 * math.cos(rad)), num(y + length * 0.4 * math.sin(rad)),
                                     num(x + length * 0.5 * math.cos(rad)), num(y + length * 0.4 * math.sin(rad) - 70)),
                "none", stroke=colour, stroke_width=num(thick * 0.3), stroke_linecap="round"),
           ellipse(ex, ey, thick * 0.22, thick * 0.48, end, transform="rotate(%s %s %s)" % (num(angle), num(ex),
                                                                                          num(ey)))]
    return group(out)


def mountain(p, peak, left, right, colour, cap="#eef1f8", cap_depth=0.24, shade=None, rim=None, light_side=-1,
             gullies=0):
    """A mountain from its peak down to two base points: a jagged ridge line, a lit and a shaded face, snow gullies
    running down from a ragged snowcap, and a rim of light along the ridge facing the light (light_side -1 left)."""
    (px, py), (lx, ly), (rx, ry) = peak, left, right
    rng = p.rng

    def ridge_points(ax, ay, bx, by, steps, jag):
        pts = []
        for i in range(1, steps):
            f = i / steps
            pts.append((ax + (bx - ax) * f + rng.uniform(-jag, jag) * 0.4, ay + (by - ay) * f + rng.uniform(-jag, jag)))
        return pts

    span = abs(rx - lx)
    lpts = ridge_points(px, py, lx, ly, 7, span * 0.02)
    rpts = ridge_points(px, py, rx, ry, 7, span * 0.02)
    outline = [(lx, ly)] + list(reversed(lpts)) + [(px, py)] + rpts + [(rx, ry)]
    if rim:
        # the light behind the ridge: a stroke under the mountain whose outer half shows along the whole ridge
        p.add(path(polyline_path(outline, closed=False), "none", stroke=rim, stroke_width=num(max(4, span * 0.005)),
                   stroke_linejoin="round", opacity="0.75"))
    p.add(path(polyline_path(outline), colour))
    # the face away from the light, split at a spur running down from the peak
    spur = [(px, py)]
    for i in range(1, 6):
        f = i / 6
        spur.append((px + (rx - px) * 0.18 * f + (lx - px) * 0.05 * f + rng.uniform(-8, 8),
                     py + ((ly + ry) / 2 - py) * f))
    dark = spur + [((lx + rx) / 2 + (rx - lx) * 0.12, (ly + ry) / 2)]
    if light_side < 0:
        p.add(path(polyline_path(dark + [(rx, ry)] + list(reversed(rpts))), shade or colour, opacity="0.55"))
    else:
        p.add(path(polyline_path(dark + [(lx, ly)] + list(reversed(lpts))), shade or colour, opacity="0.55"))
    if cap:
        t = cap_depth
        ax, ay = px + (lx - px) * t, py + (ly - py) * t
        bx, by = px + (rx - px) * t, py + (ry - py) * t
        pts = [(px, py), (bx, by)]
        for i in range(1, 7):
            f = i / 7
            x = bx + (ax - bx) * f
            y = by + (ay - by) * f + (-1 if i % 2 else 1) * abs(by - py) * rng.uniform(0.12, 0.3)
            pts.append((x, y))
        pts.append((ax, ay))
        p.add(path(polyline_path(pts), cap))
        if shade:
            # the snow on the face away from the light lies in shadow too
            sx = px + (spur[2][0] - px) * 0.9
            sy = py + (by - py) * 1.1
            far = (bx, by) if light_side < 0 else (ax, ay)
            p.add(path(polyline_path([(px, py), far, (sx, sy)]), shade, opacity="0.3"))
    for g in range(gullies):
        f = (g + 0.5) / gullies
        sx = px + (lx - px) * cap_depth * (1 - f) + (rx - px) * cap_depth * f
        sy = py + (ly - py) * cap_depth * 0.9
        length = abs(ly - py) * cap_depth * rng.uniform(0.35, 0.8)
        bend = rng.uniform(-0.25, 0.25) * length
        w = span * 0.004 * rng.uniform(0.7, 1.3)
        p.add(path("M %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z" % (
            num(sx - w), num(sy), num(sx + bend - w * 0.4), num(sy + length * 0.5), num(sx + bend * 1.6),
            num(sy + length), num(sx + bend + w * 0.4), num(sy + length * 0.5), num(sx + w), num(sy)), cap,
            opacity="0.75"))
