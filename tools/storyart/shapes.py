# Soft organic outlines for the characters: closed smooth curves, tapered limbs and fur tufts.
import math

from svgkit import num


def closed_curve(points):
    """Path data of a closed smooth (Catmull-Rom) curve through points."""
    pts = list(points)
    n = len(pts)
    d = ["M %s,%s" % (num(pts[0][0]), num(pts[0][1]))]
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append("C %s,%s %s,%s %s,%s" % (num(c1[0]), num(c1[1]), num(c2[0]), num(c2[1]), num(p2[0]), num(p2[1])))
    return " ".join(d) + " Z"


def chain(points, radii, cap_steps=4):
    """Outline of a tapered limb along a polyline: each joint has its own half-width, the ends are round."""
    pts = list(points)
    n = len(pts)
    left, right = [], []
    for i in range(n):
        a = pts[max(i - 1, 0)]
        b = pts[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ln, dx / ln
        left.append((pts[i][0] + nx * radii[i], pts[i][1] + ny * radii[i]))
        right.append((pts[i][0] - nx * radii[i], pts[i][1] - ny * radii[i]))
    outline = list(left)
    outline += end_cap(pts[-1], pts[-2], radii[-1], cap_steps)
    outline += list(reversed(right))
    outline += end_cap(pts[0], pts[1], radii[0], cap_steps)
    return closed_curve(outline)


def end_cap(tip, before, r, steps):
    """Points round the end of a limb, from its left side to its right side."""
    dx, dy = tip[0] - before[0], tip[1] - before[1]
    base = math.atan2(dy, dx)
    out = []
    for k in range(1, steps):
        a = base + math.pi / 2 - math.pi * k / steps
        out.append((tip[0] + r * math.cos(a), tip[1] + r * math.sin(a)))
    return out


def tuft(x, y, angle, length, width):
    """A pointed lock of fur growing from (x, y) towards angle (degrees): a curved spike."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    bx1, by1 = x + nx * width / 2, y + ny * width / 2
    bx2, by2 = x - nx * width / 2, y - ny * width / 2
    tx, ty = x + ux * length + nx * width * 0.3, y + uy * length + ny * width * 0.3
    m1 = (x + ux * length * 0.55 + nx * width * 0.55, y + uy * length * 0.55 + ny * width * 0.55)
    m2 = (x + ux * length * 0.5 - nx * width * 0.1, y + uy * length * 0.5 - ny * width * 0.1)
    return "M %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z" % (num(bx1), num(by1), num(m1[0]), num(m1[1]), num(tx), num(ty),
                                                     num(m2[0]), num(m2[1]), num(bx2), num(by2))


def ruff(cx, cy, radius, start, end, count, length, width):
    """A fringe of tufts on an arc (degrees, clockwise from +x), pointing outwards: a fluffy chest or cheek."""
    out = []
    for i in range(count):
        a = start + (end - start) * (i + 0.5) / count
        r = math.radians(a)
        out.append(tuft(cx + radius * math.cos(r), cy + radius * math.sin(r), a, length * (0.8 + 0.4 * ((i * 7) % 3) / 2),
                        width))
    return " ".join(out)


def rotate(point, angle, about=(0.0, 0.0)):
    """A point turned about another by angle degrees."""
    a = math.radians(angle)
    x, y = point[0] - about[0], point[1] - about[1]
    return (about[0] + x * math.cos(a) - y * math.sin(a), about[1] + x * math.sin(a) + y * math.cos(a))
