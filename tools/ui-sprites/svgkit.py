"""Small helpers for drawing the interface sprites as plain SVG 1.1.

Every sprite is one Doc: a fixed size in reference pixels, its own gradient
definitions and a list of elements. Nothing here uses text, images, scripts,
filters or external references, so librsvg renders every file the same way
the game's atlas does.
"""

import math

# Palette: the only colours the set uses (README.md lists them with their roles).
INK = "#0B1322"
NAVY = "#14213A"
NAVY_LIGHT = "#1F3358"
STEEL = "#2D4573"
SLATE = "#5B6C8E"
MIST = "#A8B5CB"
CLOUD = "#E8EEF6"
WHITE = "#FFFFFF"
ORANGE = "#FF9124"
ORANGE_DARK = "#E2560C"
BLUE = "#3491FF"
BLUE_DARK = "#1B55C7"
CYAN = "#48D8FF"
GREEN = "#34D67E"
GREEN_DARK = "#12934F"
RED = "#FF4F4F"
RED_DARK = "#BE1B29"
GOLD = "#FFD23F"
GOLD_DARK = "#E08A00"
PURPLE = "#A566FF"
PURPLE_DARK = "#6228C9"
SILVER = "#D3DEEC"
SILVER_DARK = "#7A8DA8"
AMBER = "#FFB31F"
GLASS = "#9FDBFF"
GLASS_DARK = "#27467A"

PALETTE = [
    ("ink", INK, "outlines, shadows, the darkest panel tone"),
    ("navy", NAVY, "panel and HUD button base"),
    ("navy-light", NAVY_LIGHT, "panel gradient top, list tiles"),
    ("steel", STEEL, "borders on dark, tracks, plain tabs"),
    ("slate", SLATE, "disabled glyphs, grey buttons"),
    ("mist", MIST, "glyphs of switched-off states"),
    ("cloud", CLOUD, "light cards, glyph highlights"),
    ("white", WHITE, "glyphs, tint bases, gloss"),
    ("orange", ORANGE, "primary action top"),
    ("orange-dark", ORANGE_DARK, "primary action bottom and lip"),
    ("blue", BLUE, "selected, switched on, secondary action top"),
    ("blue-dark", BLUE_DARK, "selected bottom and lip"),
    ("cyan", CYAN, "HUD highlights, markers, speed bar"),
    ("green", GREEN, "go, lamps on, collect, green box"),
    ("green-dark", GREEN_DARK, "green shading"),
    ("red", RED, "brake, warning, badges"),
    ("red-dark", RED_DARK, "red shading"),
    ("gold", GOLD, "gold currency, gold box, selected frames"),
    ("gold-dark", GOLD_DARK, "gold shading"),
    ("purple", PURPLE, "purple box and its map marker"),
    ("purple-dark", PURPLE_DARK, "purple shading"),
    ("silver", SILVER, "silver box, chrome, locks"),
    ("silver-dark", SILVER_DARK, "chrome shading"),
    ("amber", AMBER, "dashboard amber, lamp glow"),
    ("glass", GLASS, "car windows, water, diamonds (light)"),
    ("glass-dark", GLASS_DARK, "car windows, diamonds (dark)"),
]

# Stroke widths in reference pixels (README.md explains where each is used).
STROKE_GLYPH = 4      # main strokes of glyphs on the 32 px grid
STROKE_DETAIL = 2     # details, letters, outlines of small art
STROKE_OUTLINE = 2    # ink outline of full-colour art
SHADOW_OPACITY = 0.35
SHADOW_DY = 2


def f(v):
    """Number formatting without trailing zeros."""
    if isinstance(v, int):
        return str(v)
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{f(v) if isinstance(v, (int, float)) else v}"')
    return " ".join(out)


class Doc:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._n = 0
        self._known = {}  # gradient definition -> its id, so equal gradients are defined once

    def _id(self, prefix):
        self._n += 1
        return f"{prefix}{self._n}"

    def lin(self, *stops, x1=0, y1=0, x2=0, y2=1):
        """Linear gradient over the shape's box; stops are colours or (offset, colour[, opacity])."""
        gid = self._id("g")
        parts = []
        n = len(stops)
        for i, s in enumerate(stops):
            if isinstance(s, str):
                off, col, op = (i / (n - 1) if n > 1 else 0), s, 1
            else:
                off, col, op = (s + (1,))[:3] if len(s) == 2 else s
            parts.append(f'<stop offset="{f(off)}" stop-color="{col}" stop-opacity="{f(op)}"/>')
        return self._define(gid, f'<linearGradient id="{{id}}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}">'
                            + "".join(parts) + "</linearGradient>")

    def rad(self, *stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self._id("r")
        parts = []
        n = len(stops)
        for i, s in enumerate(stops):
            if isinstance(s, str):
                off, col, op = (i / (n - 1) if n > 1 else 0), s, 1
            else:
                off, col, op = (s + (1,))[:3] if len(s) == 2 else s
            parts.append(f'<stop offset="{f(off)}" stop-color="{col}" stop-opacity="{f(op)}"/>')
        fxy = ""
        if fx is not None:
            fxy = f' fx="{f(fx)}" fy="{f(fy)}"'
        return self._define(gid, f'<radialGradient id="{{id}}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{fxy}>'
                            + "".join(parts) + "</radialGradient>")

    def _define(self, gid, template):
        if template in self._known:
            self._n -= 1
            return f"url(#{self._known[template]})"
        self._known[template] = gid
        self.defs.append(template.replace("{id}", gid, 1))
        return f"url(#{gid})"

    def add(self, s):
        self.body.append(s)
        return self

    def group(self, content, transform=None, opacity=None):
        self.body.append(f'<g {attrs(transform=transform, opacity=opacity)}>' + content + "</g>")
        return self

    def svg(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" '
                f'width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">')
        defs = ("<defs>" + "".join(self.defs) + "</defs>") if self.defs else ""
        return head + "\n" + defs + ("\n" if defs else "") + "\n".join(self.body) + "\n</svg>\n"


# Element builders: each returns an SVG string.

def rect(x, y, w, h, r=0, **kw):
    return f'<rect {attrs(x=x, y=y, width=w, height=h, rx=r or None, ry=r or None, **kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle {attrs(cx=cx, cy=cy, r=r, **kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw)}/>'


def path(d, **kw):
    return f'<path {attrs(d=d, **kw)}/>'


def stroke(d, color, width, **kw):
    """An open stroked path with round caps and joins."""
    kw.setdefault("stroke_linecap", "round")
    kw.setdefault("stroke_linejoin", "round")
    return path(d, fill="none", stroke=color, stroke_width=width, **kw)


def poly(points, **kw):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return f'<polygon {attrs(points=pts, **kw)}/>'


def smooth_path(points, radius):
    """A closed path through the polygon's points with each corner rounded by radius."""
    n = len(points)
    d = []
    for i in range(n):
        p0 = points[i - 1]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        r = radius[i] if isinstance(radius, (list, tuple)) else radius
        a = _toward(p1, p0, r)
        b = _toward(p1, p2, r)
        d.append(("M" if i == 0 else "L") + f"{f(a[0])},{f(a[1])}")
        d.append(f"Q{f(p1[0])},{f(p1[1])} {f(b[0])},{f(b[1])}")
    return " ".join(d) + " Z"


def _toward(p, q, r):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy) or 1
    r = min(r, length / 2)
    return (p[0] + dx / length * r, p[1] + dy / length * r)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arc_point(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def arc(cx, cy, r, a0, a1):
    """Path data of a circular arc from angle a0 to a1 (degrees, clockwise on screen)."""
    x0, y0 = arc_point(cx, cy, r, a0)
    x1, y1 = arc_point(cx, cy, r, a1)
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return f"M{f(x0)},{f(y0)} A{f(r)},{f(r)} 0 {large} 1 {f(x1)},{f(y1)}"


def gear_path(cx, cy, r_out, r_in, teeth, hole):
    pts = []
    step = 360 / teeth
    for i in range(teeth):
        a = i * step
        for da, r in ((-step * 0.22, r_out), (step * 0.22, r_out), (step * 0.32, r_in), (step * 0.68, r_in)):
            pts.append(arc_point(cx, cy, r, a + da - 90))
    d = smooth_path(pts, 1.0)
    d += f" M{f(cx + hole)},{f(cy)} A{f(hole)},{f(hole)} 0 1 0 {f(cx - hole)},{f(cy)} A{f(hole)},{f(hole)} 0 1 0 {f(cx + hole)},{f(cy)} Z"
    return d
