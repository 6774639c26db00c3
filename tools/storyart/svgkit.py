# Small SVG writer for the story art: a picture collects gradients and shapes and writes one flat file.
import math
import random
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG_NS)


def num(v):
    """Formats a coordinate with at most one decimal."""
    r = round(v, 1)
    return str(int(r)) if r == int(r) else str(r)


class Picture:
    """One SVG file under construction: a describing comment, a viewBox, gradients and drawn elements."""

    def __init__(self, comment, width, height, seed):
        self.comment = comment
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self.ids = 0
        self.copied = set()
        self.rng = random.Random(seed)

    def gradient_id(self):
        """Returns a fresh gradient id."""
        self.ids += 1
        return "g%d" % self.ids

    def linear(self, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
        """Adds a linear gradient (bounding-box units, percentages) and returns its fill reference."""
        gid = self.gradient_id()
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, x1, y1, x2, y2, stop_list(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx="50%", cy="50%", r="50%"):
        """Adds a radial gradient (bounding-box units, percentages) and returns its fill reference."""
        gid = self.gradient_id()
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, cx, cy, r, stop_list(stops)))
        return "url(#%s)" % gid

    def add(self, text):
        """Appends raw SVG markup."""
        self.body.append(text)

    def text(self):
        """Returns the whole file."""
        out = ["<!-- %s -->" % self.comment,
               '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
               % (self.width, self.height, self.width, self.height)]
        if self.defs:
            out.append("<defs>")
            out.extend(self.defs)
            out.append("</defs>")
        out.extend(self.body)
        out.append("</svg>")
        return "\n".join(out) + "\n"


def stop_list(stops):
    """Writes gradient stops from (offset %, colour[, opacity]) tuples."""
    parts = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = ' stop-opacity="%s"' % stop[2] if len(stop) > 2 else ""
        parts.append('<stop offset="%s%%" stop-color="%s"%s/>' % (num(offset), colour, opacity))
    return "".join(parts)


def attrs(**kw):
    """Writes keyword attributes, turning underscores into dashes."""
    return "".join(' %s="%s"' % (k.replace("_", "-"), v) for k, v in kw.items() if v is not None)


def rect(x, y, w, h, fill, **kw):
    """A rectangle."""
    return '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"%s/>' % (num(x), num(y), num(w), num(h), fill,
                                                                          attrs(**kw))


def circle(cx, cy, r, fill, **kw):
    """A circle."""
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (num(cx), num(cy), num(r), fill, attrs(**kw))


def ellipse(cx, cy, rx, ry, fill, **kw):
    """An ellipse."""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s/>' % (num(cx), num(cy), num(rx), num(ry), fill,
                                                                        attrs(**kw))


def path(d, fill, **kw):
    """A path."""
    return '<path d="%s" fill="%s"%s/>' % (d, fill, attrs(**kw))


def polyline_path(points, closed=True):
    """Path data through points with straight segments."""
    d = "M " + " L ".join("%s,%s" % (num(x), num(y)) for x, y in points)
    return d + (" Z" if closed else "")


def smooth_path(points, closed=False):
    """Path data through points with smooth (Catmull-Rom) curves."""
    pts = list(points)
    d = ["M %s,%s" % (num(pts[0][0]), num(pts[0][1]))]
    n = len(pts)
    for i in range(n - 1):
        p0 = pts[i - 1] if i > 0 else pts[i]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < n else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append("C %s,%s %s,%s %s,%s" % (num(c1[0]), num(c1[1]), num(c2[0]), num(c2[1]), num(p2[0]), num(p2[1])))
    if closed:
        d.append("Z")
    return " ".join(d)


def group(content, transform=None, **kw):
    """Wraps markup in a group with an optional transform."""
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s%s>%s</g>" % (t, attrs(**kw), "".join(content) if isinstance(content, list) else content)


def wavy_band(width, base_y, amp, waves, rng, step=60):
    """Points along a gently rolling skyline from x = -20 to width + 20."""
    phases = [rng.uniform(0, math.tau) for _ in waves]
    pts = []
    x = -20.0
    while x <= width + 20:
        y = base_y
        for (length, a), ph in zip(waves, phases):
            y += amp * a * math.sin(x / length + ph)
        pts.append((x, y))
        x += step
    return pts
